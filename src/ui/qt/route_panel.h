// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/route_model.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace orvanel {

class Editor;
class ProfileView;

// The route panel: the check, one row per finding of the route model ("No findings" when there
// is none), over the elevation profile. Choosing a row, or a gate's dot in the profile, selects
// that gate in its list when the list takes input, and tells the map which gate to highlight.
// The rows follow the model while the panel is shown; a hidden panel analyses nothing.
class RoutePanel final : public QWidget
{
    Q_OBJECT

public:
    RoutePanel(Editor &editor, RouteModel &model, QWidget *parent = nullptr);

    QListWidget &check() const { return *m_check; }
    ProfileView &profile() const { return *m_profile; }

    // What choosing a row of the check does; a row without a gate does nothing.
    void chooseRow(int row);
    // Brings the rows and the profile up to date with the model now.
    void refresh();

Q_SIGNALS:
    // A gate was chosen from the check or the profile: the map highlights it.
    void gateChosen(orvanel::MapList list, int index);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void modelChanged();
    void chooseGate(const GateRef &gate);

    Editor &m_editor;
    RouteModel &m_model;
    QListWidget *m_check = nullptr;
    ProfileView *m_profile = nullptr;
    // The rows as shown, with the gates each chooses: none for the "No findings" row or a
    // kind's note.
    struct Row
    {
        std::string text;
        std::optional<FindingKind> kind;
        std::vector<GateRef> gates;
    };
    std::vector<Row> m_rows;
    std::uint64_t m_shownGeneration = 0;
    bool m_stale = true;
    bool m_refreshQueued = false;
    Connection m_subscription;
};

} // namespace orvanel
