// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/height_map.h"

#include <cstdint>

namespace orvanel::testing {

// A grey level per cell that tells rows from columns and both from their mirror images.
inline std::uint8_t pattern(int x, int y)
{
    return static_cast<std::uint8_t>(x * 3 + y * 7 + (x * y) % 5);
}

// The whole grid filled with the pattern: what a reader of a file or image of it must give.
inline HeightMap patternMap()
{
    HeightMap map;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            map.setGrey(x, y, pattern(x, y));
    return map;
}

} // namespace orvanel::testing
