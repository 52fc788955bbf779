// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_panel.h"

#include "check_list.h"
#include "kept_row_delegate.h"
#include "profile_view.h"
#include "steady_scroll_bar.h"

#include <QKeyEvent>
#include <QLabel>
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
    m_rows = new CheckList(this);
    m_rows->setObjectName("routeCheck");
    m_rows->setAccessibleName(QStringLiteral("Check"));
    m_rows->setAccessibleDescription(QStringLiteral("The findings of the route, one a row"));
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a row, placed by arithmetic: a Plot that inserts a row moves the rows below it
    // rather than laying out hundreds of rows again.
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
    connect(m_rows, &CheckList::clicked, this,
        [this](const QModelIndex &index) { m_check.choose(index.row()); });
    connect(m_rows, &CheckList::activated, this,
        [this](const QModelIndex &index) { m_check.choose(index.row()); });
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
    // As in a list built anew, nothing is chosen.
    m_rows->clearSelection();
    // Only the rows that changed are touched; a row's index is the same before and after.
    m_rows->follow(m_check);
    m_profile->profileChanged();
}

} // namespace orvanel
