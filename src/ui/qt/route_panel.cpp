// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_panel.h"

#include "kept_row_delegate.h"
#include "latin1.h"
#include "profile_view.h"
#include "steady_scroll_bar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace orvanel {

RoutePanel::RoutePanel(RouteCheck &check, QWidget *parent)
    : QWidget(parent)
    , m_check(check)
{
    setObjectName("routePanel");
    setAccessibleName(QStringLiteral("Route"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *checkLabel = new QLabel(QStringLiteral("Check"), this);
    checkLabel->setObjectName("routeCheckLabel");
    checkLabel->setAccessibleName(QStringLiteral("Check"));
    m_rows = new QListWidget(this);
    m_rows->setObjectName("routeCheck");
    m_rows->setAccessibleName(QStringLiteral("Check"));
    m_rows->setAccessibleDescription(QStringLiteral("The findings of the route, one a row"));
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a row: laying out only the first row keeps a rebuild of hundreds of rows cheap.
    m_rows->setUniformItemSizes(true);
    m_rows->setItemDelegate(new KeptRowDelegate(KeptRowDelegate::Width::View, m_rows));
    m_rows->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, m_rows));
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkLabel->setBuddy(m_rows);
    auto *profileLabel = new QLabel(QStringLiteral("Profile"), this);
    profileLabel->setObjectName("routeProfileLabel");
    profileLabel->setAccessibleName(QStringLiteral("Profile"));
    m_profile = new ProfileView(check.model(), this);
    profileLabel->setBuddy(m_profile);
    layout->addWidget(checkLabel);
    layout->addWidget(m_rows, 1);
    layout->addWidget(profileLabel);
    layout->addWidget(m_profile, 1);

    // A click, or Enter on the current row, chooses it.
    connect(m_rows, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { m_check.choose(m_rows->row(item)); });
    connect(m_rows, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { m_check.choose(m_rows->row(item)); });
    connect(m_profile, &ProfileView::gateClicked, this, [this](int index) {
        m_check.choose(GateRef { MapList::Race, index });
    });
    m_subscription = m_check.changed.connect([this] { checkChanged(); });
}

void RoutePanel::checkChanged()
{
    // One refresh for all the changes of one user action, and none while hidden.
    if (!isVisible() || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            if (isVisible())
                refresh();
        },
        Qt::QueuedConnection);
}

void RoutePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void RoutePanel::keyPressEvent(QKeyEvent *event)
{
    // The keys that act on the map's gates (Enter plots, Delete deletes, the arrows move) end
    // here when the check or the profile lets them by: Enter on a row has chosen it, and an
    // arrow past the last row has nowhere to go.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void RoutePanel::refresh()
{
    if (!m_check.update())
        return;
    const std::vector<RouteCheck::Row> &rows = m_check.rows();
    const Qt::ItemFlags choosable = QListWidgetItem().flags();
    const auto describe = [choosable](QListWidgetItem &item, const RouteCheck::Row &row) {
        item.setToolTip(toQString(row.tip()));
        const Qt::ItemFlags flags = row.choosable() ? choosable : Qt::ItemFlags(Qt::ItemIsEnabled);
        if (item.flags() != flags)
            item.setFlags(flags);
    };
    // As in a list built anew, nothing is chosen.
    m_rows->clearSelection();
    // Only the rows that changed are touched; a row's index is the same before and after.
    int at = 0;
    for (const EditRun &run : m_check.runs()) {
        const auto count = static_cast<int>(run.count);
        switch (run.kind) {
        case EditRun::Kind::Keep:
            break;
        case EditRun::Kind::Replace:
            for (int i = at; i < at + count; ++i) {
                const RouteCheck::Row &row = rows[static_cast<std::size_t>(i)];
                QListWidgetItem &item = *m_rows->item(i);
                item.setText(toQString(row.text));
                describe(item, row);
            }
            break;
        case EditRun::Kind::Remove:
            for (int i = 0; i < count; ++i)
                delete m_rows->takeItem(at);
            continue;
        case EditRun::Kind::Insert: {
            QStringList texts;
            texts.reserve(count);
            for (int i = at; i < at + count; ++i)
                texts.append(toQString(rows[static_cast<std::size_t>(i)].text));
            // One insertion for the run: the view lays its rows out once.
            m_rows->insertItems(at, texts);
            for (int i = at; i < at + count; ++i)
                describe(*m_rows->item(i), rows[static_cast<std::size_t>(i)]);
            break;
        }
        }
        at += count;
    }
    m_profile->profileChanged();
}

} // namespace orvanel
