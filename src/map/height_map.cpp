// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "height_map.h"

#include <cmath>

namespace orvanel {

namespace {

// The cell column or row of one map coordinate; the comparisons are false for NaN too.
std::optional<int> cellOf(double coordinate)
{
    if (!(coordinate >= 0 && coordinate <= HeightMap::side))
        return std::nullopt;
    return coordinate == HeightMap::side ? HeightMap::side - 1
                                         : static_cast<int>(std::floor(coordinate));
}

} // namespace

std::optional<std::uint8_t> HeightMap::greyAt(double x, double y) const
{
    const auto column = cellOf(x);
    const auto row = cellOf(y);
    if (!column || !row)
        return std::nullopt;
    return grey(*column, *row);
}

} // namespace orvanel
