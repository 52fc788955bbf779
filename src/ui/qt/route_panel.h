// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/route_check.h"

#include <QWidget>

namespace orvanel {

class CheckList;
class ProfileView;

// The route panel: the rows of the route check over the elevation profile. A click or Enter on a
// row, or a click on a gate's dot in the profile, is handed to the check, which decides what it
// chooses. The rows follow the check while the panel is shown; a hidden panel analyses nothing.
class RoutePanel final : public QWidget
{
    Q_OBJECT

public:
    explicit RoutePanel(RouteCheck &check, QWidget *parent = nullptr);

    CheckList &check() const { return *m_rows; }
    ProfileView &profile() const { return *m_profile; }

    // Brings the rows and the profile up to date with the check now.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void checkChanged();

    RouteCheck &m_check;
    CheckList *m_rows = nullptr;
    ProfileView *m_profile = nullptr;
    bool m_refreshQueued = false;
    Connection m_subscription;
};

} // namespace orvanel
