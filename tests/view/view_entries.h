// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"

#include <string>

namespace orvanel::testing {

// An entry line in the program's layout, its posts where they are given.
inline std::string viewEntry(double x1, double y1, double x2, double y2, double elevation,
    const char *label = "BANNER3 CHKPOLE")
{
    return formatPattern(x1, "000.000") + ' ' + formatPattern(y1, "000.000") + "  "
        + formatPattern(x2, "000.000") + ' ' + formatPattern(y2, "000.000") + "  "
        + formatPattern(elevation, "00.00") + ' ' + label;
}

// A gate five cells wide across the way north, its middle at (x, y): left post to the west, so
// its driver faces north (towards smaller y).
inline std::string northGate(
    double x, double y, double elevation = 0, const char *label = "BANNER3 CHKPOLE")
{
    return viewEntry(x - 2.5, y, x + 2.5, y, elevation, label);
}

} // namespace orvanel::testing
