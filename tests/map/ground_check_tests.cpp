// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/ground_check.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvanel {
namespace {

// The left post stands in cell (10, 20), the right post in cell (14, 20).
constexpr GatePosts posts(double elevation)
{
    // Half coordinates keep each post in the middle of its cell, away from the borders where the
    // neighbouring cell begins.
    return { 10.5, 20.5, 14.5, 20.5, elevation };
}

// Sets just the two cells that posts() stands on, so the coordinates in both helpers have to
// change together. The rest of the map stays at grey level 0.
HeightMap ground(std::uint8_t left, std::uint8_t right)
{
    HeightMap map;
    map.setGrey(10, 20, left);
    map.setGrey(14, 20, right);
    return map;
}

// A post's distance is the elevation times 16 less the grey level under it, and it is flagged only
// when that is more than 1 in either direction. Elevation 10.0625 over grey 160 is 161 - 160 = 1
// and passes; 10.0626 gives 1.0016 and is flagged. Two decimals would show that as 1, so the text
// says "just over 1" instead. Likewise 6.32 over 100 is 101.12 - 100 = 1.12.
TEST(GroundCheck, FlagsAPostMoreThanOneGreyLevelAway)
{
    const struct
    {
        const char *name;
        std::uint8_t leftGrey, rightGrey;
        double elevation;
        bool leftOff, rightOff;
        // Empty when neither post is off. A post within the limit is left out, and whichever post
        // comes first starts with a capital letter.
        const char *text;
    } cases[] = {
        { "on the ground", 160, 160, 10, false, false, "" },
        { "exactly 1/16 above at both posts", 160, 160, 10.0625, false, false, "" },
        { "exactly 1/16 below at both posts", 160, 160, 9.9375, false, false, "" },
        { "just above 1/16 at both posts", 160, 160, 10.0626, true, true,
            "Left post just over 1 grey level above the ground, right post just over 1 grey level "
            "above the ground" },
        { "exactly 1/16 at the left post, 2/16 at the right", 160, 159, 10.0625, false, true,
            "Right post 2 grey levels above the ground" },
        { "exactly 1/16 at the right post, 2/16 at the left", 159, 160, 10.0625, true, false,
            "Left post 2 grey levels above the ground" },
        { "just above 1/16 at the left post only", 160, 161, 10.0626, true, false,
            "Left post just over 1 grey level above the ground" },
        { "exactly 1/16 below at the right post", 160, 161, 10, false, false, "" },
        { "just below 1/16 at the right post only", 160, 161, 9.9999, false, true,
            "Right post just over 1 grey level below the ground" },
        { "sunk at the right post", 160, 162, 10, false, true,
            "Right post 2 grey levels below the ground" },
        { "sunk at both posts", 200, 100, 5, true, true,
            "Left post 120 grey levels below the ground, right post 20 grey levels below the "
            "ground" },
        // Elevations from a typed grey level are rounded to two decimals: never flagged.
        { "grey level 101 typed over ground 101", 101, 101, 6.31, false, false, "" },
        { "grey level 101 typed over ground 100", 100, 100, 6.31, false, false, "" },
        { "two decimals more than a level away", 100, 100, 6.32, true, true,
            "Left post 1.12 grey levels above the ground, right post 1.12 grey levels above the "
            "ground" },
        { "infinite elevation", 0, 0, std::numeric_limits<double>::infinity(), true, true,
            "Left post more than a million grey levels above the ground, right post more than a "
            "million grey levels above the ground" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const GroundCheck check(ground(c.leftGrey, c.rightGrey), posts(c.elevation));
        // Both posts are on the map in these rows, so both results must exist before they are
        // dereferenced.
        ASSERT_TRUE(check.left() && check.right());
        EXPECT_EQ(check.left()->grey, c.leftGrey);
        EXPECT_EQ(check.right()->grey, c.rightGrey);
        EXPECT_EQ(check.left()->off(), c.leftOff);
        EXPECT_EQ(check.right()->off(), c.rightOff);
        // One post off the ground is enough to flag the gate.
        EXPECT_EQ(check.off(), c.leftOff || c.rightOff);
        EXPECT_EQ(check.text(), c.text);
    }
}

// Positive means above the ground, negative below: elevation 7 is grey level 112, which is 12
// above 100 and 8 below 120.
TEST(GroundCheck, LevelsAreSignedGreyLevels)
{
    const GroundCheck check(ground(100, 120), posts(7));
    EXPECT_DOUBLE_EQ(check.left()->levels, 12);
    EXPECT_DOUBLE_EQ(check.right()->levels, -8);
}

// With x 300 the right post has no cell under it, so its result is empty and the text passes over
// it. The left post is still judged alone: 0 × 16 - 160 = -160, which is enough to flag the gate.
TEST(GroundCheck, APostOffTheMapIsNotCompared)
{
    GatePosts gate = posts(0);
    gate.rightX = 300;
    const GroundCheck check(ground(160, 160), gate);
    ASSERT_TRUE(check.left().has_value());
    EXPECT_FALSE(check.right().has_value());
    EXPECT_TRUE(check.off());
    EXPECT_EQ(check.text(), "Left post 160 grey levels below the ground");
}

// The noun is singular for a count of 1 and plural for 3.
TEST(GroundCheck, CountText)
{
    EXPECT_EQ(offGroundCountText(1), "1 gate off the ground");
    EXPECT_EQ(offGroundCountText(3), "3 gates off the ground");
}

} // namespace
} // namespace orvanel
