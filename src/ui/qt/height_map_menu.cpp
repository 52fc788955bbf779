// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "height_map_menu.h"

#include "ui/map_editor.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace orvanel {

namespace {

// Keeps the entries' enabled state in step with the map editor for as long as the menu lives.
class EntryStates final : public QObject
{
public:
    EntryStates(QMenu &menu, MapEditor &map, QAction *clear, QAction *put)
        : QObject(&menu)
        , m_map(map)
        , m_clear(clear)
        , m_put(put)
    {
        update();
        m_subscription = map.changed.connect([this](MapUpdate u) {
            if (has(u, ~mapOverlay))
                update();
        });
    }

private:
    void update()
    {
        // The menu deletes its children one by one, so an action may be gone before this object;
        // put is also null when its entry was not asked for.
        if (m_clear)
            m_clear->setEnabled(m_map.canClearHeightMap());
        if (m_put)
            m_put->setEnabled(m_map.canPutGatesOnGround());
    }

    MapEditor &m_map;
    QPointer<QAction> m_clear;
    QPointer<QAction> m_put;
    Connection m_subscription;
};

} // namespace

void addHeightMapEntries(
    QMenu &menu, MapEditor &map, bool putGatesEntry, std::function<void()> afterLoad)
{
    QAction *load = menu.addAction(QStringLiteral("Load height map…"));
    load->setObjectName("mnuLoadHeightMap");
    // The map editor is captured by reference and must outlive the menu. A load that returns false
    // skips afterLoad, and so does an empty function.
    QObject::connect(load, &QAction::triggered, &menu, [&map, afterLoad = std::move(afterLoad)] {
        if (map.loadHeightMapFromDialog() && afterLoad)
            afterLoad();
    });
    QAction *clear = menu.addAction(QStringLiteral("Clear height map"));
    clear->setObjectName("mnuClearHeightMap");
    QObject::connect(clear, &QAction::triggered, &menu, [&map] { map.clearHeightMap(); });
    QAction *put = nullptr;
    if (putGatesEntry) {
        menu.addSeparator();
        put = menu.addAction(QStringLiteral("Put gates on the ground"));
        put->setObjectName("mnuPutGatesOnGround");
        QObject::connect(put, &QAction::triggered, &menu, [&map] { map.putGatesOnGround(); });
    }
    // Made last, once both actions exist, because its constructor sets their state at once.
    new EntryStates(menu, map, clear, put);
}

} // namespace orvanel
