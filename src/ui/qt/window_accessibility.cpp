// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace orvanel {

namespace {

QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    static constexpr const char *windows[] = { "orvanel::MainWindow", "orvanel::MapWindow",
        "orvanel::HelpWindow", "orvanel::DriverView" };
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A tool bar's separator is a line between its buttons, not a control.
    if (className == QLatin1String("QToolBarSeparator"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (!widget->isWindow())
        return nullptr;
    for (const char *name : windows) {
        if (className == QLatin1String(name))
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

} // namespace orvanel
