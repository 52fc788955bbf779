// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/entry_rewrite.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using Line = std::optional<std::string>;

// Each row adds dx and dy to both posts and compares the whole entry text, so the zero padding and
// the double blanks count too. A right post beyond the edge moves as if it were unwrapped and then
// wrapped again: 253 beside a left post at 2 stands for -3, so a move by 5 gives 2, and a move by
// -1 gives -4, stored as 252. The left post never wraps: below 0 or exactly at 256 there is no
// moved entry.
TEST(EntryRewrite, MovedEntryRoundsAndWrapsTheRightPostAsPlotDoes)
{
    const struct
    {
        const char *name;
        const char *entry;
        double dx;
        double dy;
        // std::nullopt stands for an entry that cannot be moved: a left post that leaves the map,
        // a missing elevation, or a text without posts.
        Line moved;
    } cases[] = {
        { "plain", "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE", 2, -3,
            "012.000 017.000  017.000 017.000  06.25 BANNER3 CHKPOLE" },
        { "third of a cell", "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE", 1.0 / 3,
            2.0 / 3, "010.333 020.667  015.333 020.667  06.25 BANNER3 CHKPOLE" },
        { "right post to 256 wraps to 0", "250.000 020.000  255.000 020.000  06.25 BANNER3 CHKPOLE",
            1, 0, "251.000 020.000  000.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "right post past 256", "250.000 020.000  255.000 020.000  06.25 BANNER3 CHKPOLE", 3.5, 0,
            "253.500 020.000  002.500 020.000  06.25 BANNER3 CHKPOLE" },
        // Heading 270 from x 2: the right post stood at -3 and was wrapped to 253.
        { "wrapped post moves back on", "002.000 020.000  253.000 020.000  06.25 BANNER3 CHKPOLE",
            5, 0, "007.000 020.000  002.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "wrapped post stays wrapped", "002.000 020.000  253.000 020.000  06.25 BANNER3 CHKPOLE",
            -1, 0, "001.000 020.000  252.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "below 0 on Y", "010.000 001.000  010.000 253.000  06.25 BANNER2 CHKPOLE", 0, 1,
            "010.000 002.000  010.000 254.000  06.25 BANNER2 CHKPOLE" },
        { "start pole", "010.000 020.000  010.000 025.000  00.00 BANNERS STRPOLE", 1, 1,
            "011.000 021.000  011.000 026.000  00.00 BANNERS STRPOLE" },
        // A loaded entry keeps its elevation's and its label's own text.
        { "loaded texts kept", "10 20 15 20 6 my  label ", 1, 0,
            "011.000 020.000  016.000 020.000  6 my  label " },
        { "left post off the left", "000.500 020.000  005.500 020.000  06.25 BANNER3 CHKPOLE", -1,
            0, std::nullopt },
        { "left post onto 256", "255.500 020.000  004.500 020.000  06.25 BANNER3 CHKPOLE", 0.5, 0,
            std::nullopt },
        { "no elevation", "010.000 020.000  015.000 020.000  BANNER3 CHKPOLE", 1, 0, std::nullopt },
        { "not drawn", "junk", 1, 0, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movedEntry(c.entry, c.dx, c.dy), c.moved);
    }
}

// The left post stays, and the right post is set again at the old distance in the new heading,
// where 0 points to +Y and 90 to +X. Radius 5 at 45 degrees adds 5 × 0.70711 = 3.536 to both axes.
// The distance has to come from the unwrapped post: 2 to 253 is a gate of radius 5 (2 to -3), not
// 251. The new post wraps in its turn, as 1 - 4 = -3 becomes 253.
TEST(EntryRewrite, TurnedEntryKeepsTheRadiusAndTakesWholeDegrees)
{
    const struct
    {
        const char *name;
        const char *entry;
        int heading;
        Line turned;
    } cases[] = {
        { "to 0", "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE", 0,
            "010.000 020.000  010.000 025.000  06.25 BANNER3 CHKPOLE" },
        { "to 45", "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE", 45,
            "010.000 020.000  013.536 023.536  06.25 BANNER3 CHKPOLE" },
        { "radius 4 to 180 over the top edge",
            "010.000 001.000  014.000 001.000  03.00 BANNER2 CHKPOLE", 180,
            "010.000 001.000  010.000 253.000  03.00 BANNER2 CHKPOLE" },
        { "radius of a wrapped gate", "002.000 020.000  253.000 020.000  06.25 BANNER3 CHKPOLE", 90,
            "002.000 020.000  007.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "corner", "000.000 000.000  005.000 000.000  00.00 BANNERS STRPOLE", 225,
            "000.000 000.000  252.464 252.464  00.00 BANNERS STRPOLE" },
        { "no elevation", "010.000 020.000  015.000 020.000 BANNER3", 0, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(turnedEntry(c.entry, c.heading), c.turned);
    }
}

TEST(EntryRewrite, TurnedAboutEntrySwapsThePostsAndTurnsTheHeadingBy180)
{
    // Entries as Plot writes them from the left post (10, 20), radius 5, at each heading.
    const struct
    {
        const char *name;
        const char *entry;
        Line turned;
    } cases[] = {
        { "heading 0", "010.000 020.000  010.000 025.000  06.25 BANNER3 CHKPOLE",
            "010.000 025.000  010.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "heading 90", "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE",
            "015.000 020.000  010.000 020.000  06.25 BANNER3 CHKPOLE" },
        // 181 + 180 is 361, heading 1: the new right post comes back to the old left post.
        { "heading 181", "010.000 020.000  009.913 015.001  06.25 BANNER2 CHKPOLE",
            "009.913 015.001  010.000 020.000  06.25 BANNER2 CHKPOLE" },
        { "heading 359", "010.000 020.000  009.913 024.999  00.00 BANNERS STRPOLE",
            "009.913 024.999  010.000 020.000  00.00 BANNERS STRPOLE" },
        // Heading 90 from x 251: the right post at 256 was wrapped to 0. Turned about, the
        // left post stands at 0 and the right post at -5 wraps to 251 again.
        { "wrapped at the edge", "251.000 010.000  000.000 010.000  00.62 BANNER3 CHKPOLE",
            "000.000 010.000  251.000 010.000  00.62 BANNER3 CHKPOLE" },
        { "wrapped below 0", "002.000 020.000  253.000 020.000  06.25 BANNER3 CHKPOLE",
            "253.000 020.000  002.000 020.000  06.25 BANNER3 CHKPOLE" },
        { "loaded texts kept", "10 20 15 20 6 my  label ",
            "015.000 020.000  010.000 020.000  6 my  label " },
        // A right post at 256 would be a left post the fields cannot hold.
        { "right post at 256", "251.000 010.000  256.000 010.000  00.62 BANNER3 CHKPOLE",
            std::nullopt },
        { "no elevation", "010.000 020.000  015.000 020.000  BANNER3 CHKPOLE", std::nullopt },
        { "not drawn", "junk", std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Line turned = turnedAboutEntry(c.entry);
        EXPECT_EQ(turned, c.turned);
        // Twice turned about is the gate as it was, where the entry is Plot's.
        if (turned && std::string_view(c.name).starts_with("heading")) {
            EXPECT_EQ(turnedAboutEntry(*turned), c.entry);
        }
    }
}

// The new elevation is the grey level divided by 16 with two decimals: 100 gives 6.25, and 255
// gives 15.9375, written 15.94. The posts keep their places but are written anew, so "10" comes
// back as "010.000". An entry without an elevation has nothing to replace and gives std::nullopt.
TEST(EntryRewrite, GroundedEntryTakesTheElevationOfTheGrey)
{
    const struct
    {
        const char *entry;
        // One grey level serves the whole gate, since an entry holds a single elevation for both
        // posts.
        std::uint8_t grey;
        Line grounded;
    } cases[] = {
        { "010.000 020.000  015.000 020.000  00.00 BANNER3 CHKPOLE", 100,
            "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE" },
        // Ties to the even digit, as Plot rounds the elevation.
        { "010.000 020.000  015.000 020.000  00.00 BANNER3 CHKPOLE", 2,
            "010.000 020.000  015.000 020.000  00.12 BANNER3 CHKPOLE" },
        { "002.000 020.000  253.000 020.000  09.00 BANNER1 CHKPOLE", 255,
            "002.000 020.000  253.000 020.000  15.94 BANNER1 CHKPOLE" },
        { "10 20 15 20 9 BANNER1 CHKPOLE", 0,
            "010.000 020.000  015.000 020.000  00.00 BANNER1 CHKPOLE" },
        { "10 20 15 20", 0, std::nullopt },
    };
    for (const auto &c : cases) {
        // The rows have no name of their own, so the entry text marks the failing one.
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(groundedEntry(c.entry, c.grey), c.grounded);
    }
}

} // namespace
} // namespace orvanel
