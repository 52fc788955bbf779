// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/ground_marks.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// The elevation is the number straight after the four posts; if a label stands there or the entry
// ends, there is none. An entry whose posts are not all on the map gives none either, even if an
// elevation follows, as in the row with 300.
TEST(GroundMarks, ElevationFromEntry)
{
    const struct
    {
        const char *entry;
        std::optional<double> elevation;
    } cases[] = {
        { "010.000 020.000  015.000 020.000  06.25 BANNERS STRPOLE", 6.25 },
        { "10 20 15 20 1e1 BANNER1", 10 },
        { "010.000 020.000  015.000 020.000  BANNER1 CHKPOLE", std::nullopt },
        { "010.000 020.000  015.000 020.000", std::nullopt },
        { "010.000 020.000  015.000", std::nullopt },
        { "300 020.000  015.000 020.000  06.25 BANNER1", std::nullopt }, // not drawn
        { "", std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // Compared exactly, which works because 6.25 and 10 have exact binary values.
        EXPECT_EQ(elevationFromEntry(c.entry), c.elevation);
    }
}

TEST(GroundMarks, FlagsTheDrawnGatesOffTheGroundInBothLists)
{
    EditorState state;
    // Ground 100 everywhere but under the right post of the second race gate.
    HeightMap ground;
    // A new height map is 0 throughout, which would leave every gate in this test floating.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ground.setGrey(x, y, 100);
    // Has to follow the loop, which would otherwise set the cell back to 100. It lies under the
    // right post at (35, 20).
    ground.setGrey(35, 20, 130);
    state.lstRace.assign({
        "010.000 020.000  015.000 020.000  06.25 BANNERS STRPOLE", // on the ground
        "030.000 020.000  035.000 020.000  06.25 BANNER3 CHKPOLE", // right post sunk by 30
        "not an entry", // not drawn
        "050.000 020.000  055.000 020.000  BANNER3 CHKPOLE", // no elevation: not compared
        "070.000 020.000  075.000 020.000  07.00 BANNER3 CHKPOLE", // floats by 12 at both
    });
    state.lstOther.assign({ "090.000 020.000  095.000 020.000  05.00 BANNER1 CHKPOLE" });
    // Built after both lists are filled, so the test does not depend on when the map reads them.
    const TrackMap map(state);

    const std::vector<GroundMark> marks = gatesOffGround(ground, map);
    // Fatal, because the checks below index up to marks[2].
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].list, MapList::Other);
    EXPECT_EQ(marks[0].index, 0);
    EXPECT_EQ(marks[0].check.text(),
        "Left post 20 grey levels below the ground, right post 20 grey levels below the ground");
    EXPECT_EQ(marks[1].list, MapList::Race);
    EXPECT_EQ(marks[1].index, 1);
    EXPECT_EQ(marks[1].check.text(), "Right post 30 grey levels below the ground");
    EXPECT_EQ(marks[2].index, 4);

    // A gate on the ground still gets a result, just one that is not off. No result is kept for
    // entries that cannot be compared: undrawn (2), without elevation (3), or outside the list (5
    // and -1).
    EXPECT_FALSE(gateGround(ground, map, MapList::Race, 0)->off());
    EXPECT_EQ(gateGround(ground, map, MapList::Race, 2), std::nullopt);
    EXPECT_EQ(gateGround(ground, map, MapList::Race, 3), std::nullopt);
    EXPECT_EQ(gateGround(ground, map, MapList::Race, 5), std::nullopt);
    EXPECT_EQ(gateGround(ground, map, MapList::Race, -1), std::nullopt);
}

// Elevation 5 is grey level 80, equal to the cell at x 253, so the right post counts as standing
// on the ground. Had the unwrapped x of -3 been used, the post would be off the map and have no
// result.
TEST(GroundMarks, TheWrappedRightPostIsComparedWhereTheEntryPutsIt)
{
    EditorState state;
    HeightMap ground;
    ground.setGrey(253, 20, 80); // where the wrap put the right post of 002.000 heading 270
    state.lstRace.assign({ "002.000 020.000  253.000 020.000  05.00 BANNER1 CHKPOLE" });
    const TrackMap map(state);
    const auto check = gateGround(ground, map, MapList::Race, 0);
    ASSERT_TRUE(check.has_value());
    EXPECT_TRUE(check->left()->off()); // ground 0 there
    EXPECT_FALSE(check->right()->off());
    EXPECT_EQ(check->right()->grey, 80);
}

} // namespace
} // namespace orvanel
