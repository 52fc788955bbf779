// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/height_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanel {
namespace {

// The cell (3, 1) must land at 1 × 256 + 3 = 259 in the data. Reading (1, 3) afterwards shows that
// x and y are not swapped, as that cell is still 0.
TEST(HeightMap, StartsFlatAndKeepsRowsInOrder)
{
    HeightMap map;
    EXPECT_EQ(map.grey(17, 200), 0);
    map.setGrey(3, 1, 42);
    // Row by row: row 1 starts one full row in.
    EXPECT_EQ(map.data()[1 * 256 + 3], 42);
    EXPECT_EQ(map.grey(1, 3), 0);
}

// A position belongs to the cell of its whole part, so 0.999 is still cell 0 and 255.999 is cell
// 255. Exactly 256 would be cell 256, which does not exist, and counts as 255; anything beyond has
// no grey level. Every marked cell has its own grey, so a mixed-up axis shows.
TEST(HeightMap, GreyAtTheCorners)
{
    HeightMap map;
    map.setGrey(0, 0, 10); // top left
    map.setGrey(255, 0, 20); // top right
    map.setGrey(0, 255, 30); // bottom left
    map.setGrey(255, 255, 40); // bottom right
    map.setGrey(1, 1, 50);
    // Every ordered comparison with NaN is false, so a check that only asks whether a value is too
    // small or too large would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        double x, y;
        std::optional<std::uint8_t> grey;
    } cases[] = {
        { "top left", 0, 0, 10 },
        { "just inside the top left cell", 0.999, 0.999, 10 },
        { "the next cell begins at 1", 1, 1, 50 },
        { "top right", 255.5, 0, 20 },
        { "bottom left", 0, 255.999, 30 },
        { "bottom right", 255, 255, 40 },
        { "the far edge belongs to the last cell", 256, 256, 40 },
        { "far edge in x only", 256, 0, 20 },
        { "far edge in y only", 0, 256, 30 },
        { "left of the map", -0.001, 0, std::nullopt },
        { "above the map", 0, -0.001, std::nullopt },
        { "right of the map", 256.001, 0, std::nullopt },
        { "below the map", 0, 256.001, std::nullopt },
        { "not a number", nan, 0, std::nullopt },
        { "infinite", 0, std::numeric_limits<double>::infinity(), std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(map.greyAt(c.x, c.y), c.grey);
    }
}

} // namespace
} // namespace orvanel
