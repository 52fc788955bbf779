// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace orvanel {

// A control the window is built from. A missing one, or one of another kind, is a fault in the
// layout table: stop at once with its name, in every build type.
template <typename T> T &findControl(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("The window has no %s control named \"%s\"", T::staticMetaObject.className(), name);
    return *found;
}

template <typename T> T &controlAs(QObject &control, const char *name)
{
    auto *typed = qobject_cast<T *>(&control);
    if (!typed)
        qFatal("The window's control \"%s\" is no %s", name, T::staticMetaObject.className());
    return *typed;
}

} // namespace orvanel
