// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace orvanel::bench {

// Lets the windows handle what an action posted (layout, update requests) and paint, until
// they are idle again: a list view lays its rows out on a zero timer after a change and asks
// for its repaint only then, so one round would leave that paint to the next iteration's clock.
inline void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace orvanel::bench
