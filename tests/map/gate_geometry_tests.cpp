// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plot_command.h"
#include "map/gate_geometry.h"
#include "map/next_gate.h"

#include "no_direction_preview.h"
#include "test_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace orvanel {
namespace {

// Expected points are written as decimals, and taking a wrap back adds or subtracts 256 on
// doubles, so the last bits may differ. The tolerance absorbs that while staying far below the
// 0.001 step of an entry.
constexpr double exact = 1e-9;

// Both checks are non-fatal, so a wrong point reports both axes, and the trace tells which point
// of the gate it was.
void expectNear(MapPoint actual, MapPoint expected, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, exact);
    EXPECT_NEAR(actual.y, expected.y, exact);
}

struct EntryRow
{
    const char *name;
    std::string entry;
    // False where gateFromEntry must return nothing; the points and the start pole mark of such a
    // row are then never looked at.
    bool drawn;
    MapPoint left {};

    void PrintTo(const EntryRow &row, std::ostream *out) { *out << row.name; }
    MapPoint right {};
    bool startPole = false;
};

// Four numbers from 0 to 256, both ends included, make an entry drawable; the elevation and the
// label may be missing. Numbers are read leniently: "5abc" counts as 5, "1e2" as 100, and &H10 and
// &O20 both as 16. A word in the place of a number ends the reading, so "1 2 x 4" is left out. The
// start pole mark needs STRPOLE as the last word of the label, with trailing blanks and a carriage
// return ignored.
const EntryRow entryRows[] = {
    { "plotted start pole", "010.000 020.000  015.000 020.000  06.25 BANNERS STRPOLE", true,
        { 10, 20 }, { 15, 20 }, true },
    { "plotted banner", "010.000 020.000  013.536 023.536  08.00 BANNER3 CHKPOLE", true, { 10, 20 },
        { 13.536, 23.536 }, false },
    { "empty", "", false },
    { "blanks only", "  \t ", false },
    { "text only", "BANNER3 CHKPOLE", false },
    { "three numbers", "1 2 3 BANNER1 CHKPOLE", false },
    { "a word among the posts", "1 2 x 4 00.00 BANNER1 CHKPOLE", false },
    { "negative", "-1 5 6 7 00.00 BANNER1 CHKPOLE", false },
    { "negative right post", "1 5 6 -0.001 00.00 BANNER1 CHKPOLE", false },
    { "huge", "1e300 5 6 7 00.00 BANNER1 CHKPOLE", false },
    { "beyond a double", "1e999 5 6 7", false },
    { "just past the edge", "256.001 5 6 7", false },
    { "exactly 256", "256 256 256 256 00.00 BANNER1 CHKPOLE", true, { 256, 256 }, { 256, 256 } },
    { "exactly 0", "0 0 0 0", true, { 0, 0 }, { 0, 0 } },
    { "four numbers and nothing else", "1 2 3 4", true, { 1, 2 }, { 3, 4 } },
    { "label without elevation", "1 2 3 4 BANNERS STRPOLE", true, { 1, 2 }, { 3, 4 }, true },
    { "tabs and a line end", "1\t2\t3\t4\t00.00 BANNERS STRPOLE\r", true, { 1, 2 }, { 3, 4 },
        true },
    { "trailing blanks", "1 2 3 4 00.00 BANNERS STRPOLE  ", true, { 1, 2 }, { 3, 4 }, true },
    { "STRPOLE not at the end", "1 2 3 4 00.00 STRPOLE BANNER3", true, { 1, 2 }, { 3, 4 }, false },
    { "hexadecimal and octal", "&H10 &O20 3 4", true, { 16, 16 }, { 3, 4 } },
    { "a leading number with text behind", "5abc 6 7 8", true, { 5, 6 }, { 7, 8 } },
    { "exponent", "1e2 .5 3 4", true, { 100, 0.5 }, { 3, 4 } },
};

class GateFromEntry : public ::testing::TestWithParam<EntryRow>
{ };

// No drawn row has posts more than half the map apart on either axis, so none counts as wrapped
// and the line must end at the right post itself. Wrapped posts are covered by WrappedRightPost.
TEST_P(GateFromEntry, ReadsThePostsOrLeavesTheEntryOut)
{
    const EntryRow &row = GetParam();
    const std::optional<GateGeometry> gate = gateFromEntry(row.entry);
    // Fatal on a mismatch, because the checks below dereference the gate.
    ASSERT_EQ(gate.has_value(), row.drawn);
    // Reached with no gate only where the row expects none, so the test has passed by then.
    if (!gate)
        return;
    expectNear(gate->left, row.left, "left");
    expectNear(gate->right, row.right, "right");
    EXPECT_FALSE(gate->wrapped);
    expectNear(gate->lineEnd, row.right, "line end");
    EXPECT_EQ(gate->startPole, row.startPole);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and wants each name
// once, so the row names go through testName and have to stay distinct.
INSTANTIATE_TEST_SUITE_P(Entries, GateFromEntry, ::testing::ValuesIn(entryRows),
    [](const auto &info) { return testing::testName(info.param.name); });

struct WrapRow
{
    const char *name;
    MapPoint left;
    MapPoint right; // as the entry holds it, after the wrap
    // An axis on which the posts lie more than 128 cells apart counts as wrapped; exactly 128 does
    // not.
    bool wrapped;
    // Where the drawn line stops: at the right post itself, or at the map's edge if the post was
    // wrapped.
    MapPoint lineEnd;
};

// GoogleTest finds this overload through the row's namespace and shows the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const WrapRow &row, std::ostream *out)
{
    *out << row.name;
}

// Right posts from the gate calculation's edge cases: the line runs towards where the post was
// before the wrap and stops at the map's edge.
const WrapRow wrapRows[] = {
    { "at 255 not wrapped", { 250, 20 }, { 255, 20 }, false, { 255, 20 } },
    { "256 wraps to 0", { 251, 20 }, { 0, 20 }, true, { 256, 20 } },
    { "left edge", { 2, 20 }, { 253, 20 }, true, { 0, 20 } },
    { "top edge", { 30, 1 }, { 30, 253 }, true, { 30, 0 } },
    { "both axes, corner", { 0, 0 }, { 252.464, 252.464 }, true, { 0, 0 } },
    // Heading 45 from (254, 100): unwrapped (257.536, 103.536), cut two cells on.
    { "diagonal through the right edge", { 254, 100 }, { 1.536, 103.536 }, true, { 256, 102 } },
    // 255.5 is stored as 256 - 255.5; its nearest position off the map is taken, 256.5.
    { "reflected just above 255", { 253, 10 }, { 0.5, 10 }, true, { 256, 10 } },
    { "half the map apart is no wrap", { 0, 0 }, { 128, 0 }, false, { 128, 0 } },
};

class WrappedRightPost : public ::testing::TestWithParam<WrapRow>
{ };

// For a left post at x 2 and a right post at 253, the unwrapped post is 253 - 256 = -3, so the
// line runs left and is cut at x 0. In the corner row both axes unwrap to 252.464 - 256 = -3.536;
// the left post already stands on the edge there, so the line shrinks to the point (0, 0).
TEST_P(WrappedRightPost, DrawsTheLineTowardsTheUnwrappedPostCutAtTheEdge)
{
    const WrapRow &row = GetParam();
    const GateGeometry gate = gateFromPosts(row.left, row.right, false);
    EXPECT_EQ(gate.wrapped, row.wrapped);
    expectNear(gate.left, row.left, "left");
    // Unwrapping serves the line only: the stored right post must remain where the entry puts it.
    expectNear(gate.right, row.right, "wrapped post kept");
    expectNear(gate.lineEnd, row.lineEnd, "line end");
}

INSTANTIATE_TEST_SUITE_P(Wraps, WrappedRightPost, ::testing::ValuesIn(wrapRows),
    [](const auto &info) { return testing::testName(info.param.name); });

// The values are texts, not numbers, so that rows can hold what a field may contain while it is
// being typed, such as nothing or a lone sign.
struct NextGateRow
{
    const char *name;
    // Rows are filled by position and all four members have the same type, so two swapped values
    // would compile without a complaint.
    const char *X1val, *Y1val, *Angle, *Radius;
};

void PrintTo(const NextGateRow &row, std::ostream *out)
{
    *out << row.name;
}

// Inputs the fields can hold; the preview must be the gate that the plotted entry draws.
const NextGateRow nextGateRows[] = {
    { "start", "0", "0", "0", "5.0" },
    { "heading 90", "10", "20", "90", "5.0" },
    { "empty heading reads 0", "10", "20", "", "5.0" },
    { "heading 45", "10", "20", "45", "4.0" },
    { "negative heading", "10", "20", "-90", "3.0" },
    { "wraps to 0", "251", "20", "90", "5.0" },
    { "wraps both axes", "0", "0", "225", "5.0" },
    { "four decimals", "1.0005", "7.25", "30", "5.0" },
    { "typed radius", "251", "20", "90", "4.5" },
};

class NextGate : public ::testing::TestWithParam<NextGateRow>
{ };

// The same field texts take two ways: straight through nextGate, and through plotCommand into a
// list entry that gateFromEntry reads back. Both must give the same gate, so nextGate has to round
// and wrap as the entry does. At heading 45 and radius 4 the right post's x is 10 + 2.828427,
// which the entry holds as 12.828; an unrounded preview would differ.
TEST_P(NextGate, IsTheGateThatPlotAdds)
{
    const NextGateRow &row = GetParam();
    EditorState s;
    // Other mode: the start-pole rule leaves the label alone.
    s.optOther.turnOn();
    s.X1val.write(row.X1val);
    s.Y1val.write(row.Y1val);
    s.Angle.write(row.Angle);
    s.Radius.write(row.Radius);
    // Taken before plotCommand runs, so that nothing the command does to the state can reach the
    // preview.
    const std::optional<GateGeometry> preview = nextGate(
        { s.X1val.text(), s.Y1val.text(), s.Angle.text(), s.Radius.text(), s.Label10.caption() });

    testing::NoDirectionPreview noPreview;
    plotCommand(s, noPreview);
    // In Other mode the new entry lands in lstOther; this must hold before at(0) is read.
    ASSERT_EQ(s.lstOther.size(), 1);
    const std::optional<GateGeometry> plotted = gateFromEntry(s.lstOther.at(0));
    ASSERT_TRUE(plotted);
    ASSERT_TRUE(preview);
    // Compared with ==, without the tolerance used elsewhere, so even a difference in the last bit
    // fails.
    EXPECT_EQ(*preview, *plotted);
}

INSTANTIATE_TEST_SUITE_P(Fields, NextGate, ::testing::ValuesIn(nextGateRows),
    [](const auto &info) { return testing::testName(info.param.name); });

// An empty heading is read as 0 in the rows above, but an empty X, Y or radius gives no gate, and
// neither does a heading that is only a sign.
TEST(NextGate, NothingWhereAFieldHoldsNoUsableNumber)
{
    const NextGateRow rows[] = {
        { "empty X", "", "20", "90", "5.0" },
        { "point only", ".", "20", "90", "5.0" },
        { "empty Y", "10", "", "90", "5.0" },
        { "sign only heading", "10", "20", "-", "5.0" },
        { "text radius", "10", "20", "90", "abc" },
        { "empty radius", "10", "20", "90", "" },
        { "radius beyond a double", "10", "20", "90", "1e999" },
        // Plotted, 610 wraps once to 354, off the map: the entry would not be drawn either.
        { "right post off the map", "10", "20", "90", "600" },
        { "left post off the map", "300", "20", "90", "5.0" },
    };
    for (const NextGateRow &row : rows) {
        SCOPED_TRACE(row.name);
        // The label is a valid one throughout, so only the four fields can be the cause of a
        // missing gate.
        EXPECT_FALSE(nextGate({ row.X1val, row.Y1val, row.Angle, row.Radius, "BANNER3 CHKPOLE" }));
    }
    // The label decides the start pole mark, as it does for an entry.
    const auto pole = nextGate({ "10", "20", "90", "5.0", "BANNERS STRPOLE" });
    // Stops the test here if there is no gate, since the next check dereferences it.
    ASSERT_TRUE(pole);
    EXPECT_TRUE(pole->startPole);
}

} // namespace
} // namespace orvanel
