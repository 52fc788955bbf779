// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gate_calculation.h"
#include "core/plot_command.h"
#include "core/type_and_mode.h"

#include "no_direction_preview.h"
#include "test_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace orvanel {
namespace {

using testing::NoDirectionPreview;

// Inputs as typed.
struct PlotInputs
{
    // Kept as texts so that a row can also leave a field empty, which Plot reads as 0: an empty
    // radius puts the second point on the first.
    const char *Angle, *X1val, *Y1val, *Zval, *Radius;
};

// Every field as Plot leaves it.
struct PlotOutputs
{
    // The typed fields are listed again because Plot rewrites them in their patterns: an X of "10"
    // comes back as "010.000" and an angle of "0" as an empty text. The radius keeps only four
    // characters, so 600 ends as "600." and 12.5 as "12.5".
    const char *X2val, *Y2val, *Zelev, *Radian, *Radius, *X1val, *Y1val, *Angle;
};

// Headings turn clockwise from the Y axis: from (10, 20) with radius 5, heading 0 leads to (10,
// 25) and heading 90 to (15, 20). Zelev is Zval divided by 16 and rounded half to even, so 100
// gives 06.25, while 2 gives 0.125 and is written 00.12.
struct PlotRow
{
    const char *name;
    PlotInputs in;
    PlotOutputs out;
};

// Other mode, where the start-pole rule leaves the radius and the type label alone.
//   name, { Angle, X1val, Y1val, Zval, Radius },
//       { X2val, Y2val, Zelev, Radian, Radius, X1val, Y1val, Angle }
const PlotRow plotRows[] = {
    { "initial window", { "0", "0", "0", "0", "5.0" },
        { "000.000", "005.000", "00.00", "0.000", "5.00", "000.000", "000.000", "" } },
    { "heading 90", { "90", "10", "20", "100", "5.0" },
        { "015.000", "020.000", "06.25", "1.571", "5.00", "010.000", "020.000", "90" } },
    { "heading 0", { "0", "10", "20", "0", "5.0" },
        { "010.000", "025.000", "00.00", "0.000", "5.00", "010.000", "020.000", "" } },
    { "heading 180", { "180", "10", "20", "0", "5.0" },
        { "010.000", "015.000", "00.00", "3.142", "5.00", "010.000", "020.000", "180" } },
    { "heading 270", { "270", "10", "20", "0", "5.0" },
        { "005.000", "020.000", "00.00", "4.712", "5.00", "010.000", "020.000", "270" } },
    { "heading 360", { "360", "10", "20", "0", "5.0" },
        { "010.000", "025.000", "00.00", "6.283", "5.00", "010.000", "020.000", "360" } },
    { "heading -90", { "-90", "10", "20", "0", "5.0" },
        { "005.000", "020.000", "00.00", "-1.571", "5.00", "010.000", "020.000", "-90" } },
    { "heading 45", { "45", "10", "20", "0", "5.0" },
        { "013.536", "023.536", "00.00", "0.785", "5.00", "010.000", "020.000", "45" } },
    { "banner2 radius", { "90", "10", "20", "0", "4.0" },
        { "014.000", "020.000", "00.00", "1.571", "4.00", "010.000", "020.000", "90" } },
    { "banner1 radius", { "90", "10", "20", "0", "3.0" },
        { "013.000", "020.000", "00.00", "1.571", "3.00", "010.000", "020.000", "90" } },
    { "edge 255 stays", { "90", "250", "20", "0", "5.0" },
        { "255.000", "020.000", "00.00", "1.571", "5.00", "250.000", "020.000", "90" } },
    { "edge 256 wraps to 0", { "90", "251", "20", "0", "5.0" },
        { "000.000", "020.000", "00.00", "1.571", "5.00", "251.000", "020.000", "90" } },
    { "edge -3 wraps to 253", { "270", "2", "20", "0", "5.0" },
        { "253.000", "020.000", "00.00", "4.712", "5.00", "002.000", "020.000", "270" } },
    { "edge y -3 wraps", { "180", "10", "1", "0", "4.0" },
        { "010.000", "253.000", "00.00", "3.142", "4.00", "010.000", "001.000", "180" } },
    { "edge typed 4.5", { "90", "251", "20", "0", "4.5" },
        { "000.500", "020.000", "00.00", "1.571", "4.50", "251.000", "020.000", "90" } },
    { "edge corner 225", { "225", "0", "0", "0", "5.0" },
        { "252.464", "252.464", "00.00", "3.927", "5.00", "000.000", "000.000", "225" } },
    { "radius 600 wraps once", { "90", "10", "20", "0", "600" },
        { "354.000", "020.000", "00.00", "1.571", "600.", "010.000", "020.000", "90" } },
    { "wrap 255.5 to 0.5", { "90", "250.5", "20", "0", "5.0" },
        { "000.500", "020.000", "00.00", "1.571", "5.00", "250.500", "020.000", "90" } },
    { "wrap 258 to 2", { "90", "253", "20", "0", "5.0" },
        { "002.000", "020.000", "00.00", "1.571", "5.00", "253.000", "020.000", "90" } },
    { "wrap 511 to 255", { "90", "255", "20", "0", "256" },
        { "255.000", "020.000", "00.00", "1.571", "256.", "255.000", "020.000", "90" } },
    { "wrap -0.5 to 255.5", { "270", "4.5", "20", "0", "5.0" },
        { "255.500", "020.000", "00.00", "4.712", "5.00", "004.500", "020.000", "270" } },
    { "wrap -256 to 0", { "270", "0", "20", "0", "256" },
        { "000.000", "020.000", "00.00", "4.712", "256.", "000.000", "020.000", "270" } },
    { "wrap -300 to 44", { "270", "0", "20", "0", "300" },
        { "044.000", "020.000", "00.00", "4.712", "300.", "000.000", "020.000", "270" } },
    { "empty Zval", { "0", "10", "20", "", "5.0" },
        { "010.000", "025.000", "00.00", "0.000", "5.00", "010.000", "020.000", "" } },
    { "empty Radius", { "90", "10", "20", "0", "" },
        { "010.000", "020.000", "00.00", "1.571", "0.00", "010.000", "020.000", "90" } },
    { "empty X1val", { "0", "", "20", "0", "5.0" },
        { "000.000", "025.000", "00.00", "0.000", "5.00", "000.000", "020.000", "" } },
    { "Z 2 tie to even", { "0", "0", "0", "2", "5.0" },
        { "000.000", "005.000", "00.12", "0.000", "5.00", "000.000", "000.000", "" } },
    { "Z 10 tie to even", { "0", "0", "0", "10", "5.0" },
        { "000.000", "005.000", "00.62", "0.000", "5.00", "000.000", "000.000", "" } },
    { "Z 250 tie to even", { "0", "0", "0", "250", "5.0" },
        { "000.000", "005.000", "15.62", "0.000", "5.00", "000.000", "000.000", "" } },
    { "Z 1", { "0", "0", "0", "1", "5.0" },
        { "000.000", "005.000", "00.06", "0.000", "5.00", "000.000", "000.000", "" } },
    { "Z 3", { "0", "0", "0", "3", "5.0" },
        { "000.000", "005.000", "00.19", "0.000", "5.00", "000.000", "000.000", "" } },
    { "Z 255", { "0", "0", "0", "255", "5.0" },
        { "000.000", "005.000", "15.94", "0.000", "5.00", "000.000", "000.000", "" } },
    { "radius 12.5 cut to 4", { "90", "10", "20", "0", "12.5" },
        { "022.500", "020.000", "00.00", "1.571", "12.5", "010.000", "020.000", "90" } },
    { "radius 100 cut to 4", { "90", "10", "20", "0", "100" },
        { "110.000", "020.000", "00.00", "1.571", "100.", "010.000", "020.000", "90" } },
    // Round(1.0005, 3) works on the binary value just below the half, the pattern on 15 digits.
    { "four decimals", { "0", "1.0005", "20", "0", "5.0" },
        { "001.000", "025.000", "00.00", "0.000", "5.00", "001.001", "020.000", "" } },
    { "left post 12.3456", { "0", "12.3456", "0", "0", "5.0" },
        { "012.346", "005.000", "00.00", "0.000", "5.00", "012.346", "000.000", "" } },
    { "tiny negative x at 360", { "360", "0", "20", "0", "5.0" },
        { "000.000", "025.000", "00.00", "6.283", "5.00", "000.000", "020.000", "360" } },
    { "tiny negative y at 270", { "270", "20", "0", "0", "5.0" },
        { "015.000", "000.000", "00.00", "4.712", "5.00", "020.000", "000.000", "270" } },
};

// Shows the row name in GoogleTest's output in place of raw bytes, most of which would be
// pointers.
void PrintTo(const PlotRow &row, std::ostream *os)
{
    *os << row.name;
}

class PlotInOtherMode : public ::testing::TestWithParam<PlotRow>
{
protected:
    // The handlers go in first so that they are in place when the Other option is turned on.
    void SetUp() override
    {
        installOptionHandlers(s);
        s.optOther.turnOn();
    }
    EditorState s;
    NoDirectionPreview preview;
};

TEST_P(PlotInOtherMode, WritesEveryFieldInItsPatternAndAppendsTheEntry)
{
    const PlotRow &row = GetParam();
    // All five inputs are assigned, so no row depends on the texts a new state starts with.
    s.Angle.assign(row.in.Angle, 0);
    s.X1val.assign(row.in.X1val, 0);
    s.Y1val.assign(row.in.Y1val, 0);
    s.Zval.assign(row.in.Zval, 0);
    s.Radius.assign(row.in.Radius, 0);

    // At heading 45 each coordinate grows by 5 times 0.7071, so (10, 20) leads to 13.536 and
    // 23.536. The angle is converted to radians for this, and that value is written to its own
    // field.
    plotCommand(s, preview);

    const PlotOutputs &out = row.out;
    EXPECT_EQ(s.X2val.text(), out.X2val);
    EXPECT_EQ(s.Y2val.text(), out.Y2val);
    EXPECT_EQ(s.Zelev.text(), out.Zelev);
    EXPECT_EQ(s.Radian.text(), out.Radian);
    // The sum uses the whole typed radius and not the shortened text: with 12.5 the second X is
    // 22.500, and with 600 it is 610, which wraps to 354.
    EXPECT_EQ(s.Radius.text(), out.Radius);
    EXPECT_EQ(s.X1val.text(), out.X1val);
    EXPECT_EQ(s.Y1val.text(), out.Y1val);
    EXPECT_EQ(s.Angle.text(), out.Angle);
    // Stops the test when no entry was appended, because the next check reads index 0.
    ASSERT_EQ(s.lstOther.size(), 1);
    // The entry must repeat the texts just checked in the fields, so the list cannot differ from
    // what the window shows. The label at its end is the one a new state gets in Other mode.
    EXPECT_EQ(s.lstOther.at(0),
        std::string(out.X1val) + " " + out.Y1val + "  " + out.X2val + " " + out.Y2val + "  "
            + out.Zelev + " BANNER3 CHKPOLE");
    // Plot must append to the list of the current mode and raise that mode's count alone.
    EXPECT_EQ(s.lstRace.size(), 0);
    EXPECT_EQ(s.OtherCount, 1);
    EXPECT_EQ(s.chkCount.text(), "0 1");
}

INSTANTIATE_TEST_SUITE_P(Plot, PlotInOtherMode, ::testing::ValuesIn(plotRows),
    [](const ::testing::TestParamInfo<PlotRow> &info) {
        // Two rows whose names become equal in this conversion would clash, since GoogleTest wants
        // unique parameter names.
        return testing::testName(info.param.name);
    });

// Pins an order inside Plot: the entry is built while the label still reads BANNERS STRPOLE, and
// only then does the start-pole rule change the label. Were the rule applied first, the first race
// entry would already carry BANNER3 CHKPOLE.
TEST(Plot, FirstRaceGateCarriesTheStartPoleAndThenTheRuleMovesToBanner3)
{
    EditorState s;
    installOptionHandlers(s);
    NoDirectionPreview preview;
    // The radius is not assigned, so its starting text is used: 10 plus 5 gives the second X of
    // 015.000.
    s.Angle.assign("90", 0);
    s.X1val.assign("10", 0);
    s.Y1val.assign("20", 0);
    s.Zval.assign("100", 0);
    plotCommand(s, preview);

    EXPECT_EQ(s.lstRace.entries(),
        std::vector<std::string> { "010.000 020.000  015.000 020.000  06.25 BANNERS STRPOLE" });
    EXPECT_EQ(s.RaceCount, 1);
    EXPECT_EQ(s.chkCount.text(), "1 0");
    // The start-pole rule rewrites the radius written as 5.00 a moment before.
    EXPECT_EQ(s.Radius.text(), "5.0");
    EXPECT_EQ(s.Label10.caption(), "BANNER3 CHKPOLE");
    EXPECT_TRUE(s.optBanner3.isOn() && s.optBanner3.isBold());
    // With a start pole in the race list, its option is disabled and loses its bold mark, so a
    // second one cannot be chosen.
    EXPECT_FALSE(s.optSTRpole.isEnabled() || s.optSTRpole.isBold());
    // The rule changes the options, the label and the radius, but leaves the coordinates and the
    // angle that Plot wrote.
    EXPECT_EQ(s.X2val.text(), "015.000");
    EXPECT_EQ(s.Angle.text(), "90");

    // Plotting the same inputs again gives a banner entry.
    plotCommand(s, preview);
    EXPECT_EQ(s.lstRace.at(1), "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE");
    EXPECT_EQ(s.chkCount.text(), "2 0");
}

// A radius of 9e99 is accepted like any other number. One wrap by 256 cannot matter at this size,
// so the coordinate remains a text of 100 digits before the point.
TEST(Plot, HugeTypedRadiusGivesLongTextsButTheLimitsStillCutThem)
{
    EditorState s;
    installOptionHandlers(s);
    s.optOther.turnOn();
    NoDirectionPreview preview;
    s.Angle.assign("90", 0);
    s.Radius.assign("9e99", 0);
    plotCommand(s, preview);
    // The first four characters of the radius written in its pattern.
    EXPECT_EQ(s.Radius.text(), "9000");
    // 9e99 * cos of the approximate quarter turn, in 15 significant digits.
    EXPECT_EQ(s.X2val.text(), "899999999999952" + std::string(85, '0') + ".000");
    // The oversized coordinate does not keep the entry from being counted.
    EXPECT_EQ(s.OtherCount, 1);
}

// 32767 is the largest value of the 16-bit count, and one more entry would overflow it. Plot then
// appends nothing and leaves undo disabled.
TEST(Plot, RefusesToCountPastTheSixteenBitRange)
{
    EditorState s;
    installOptionHandlers(s);
    s.optOther.turnOn();
    NoDirectionPreview preview;
    // Only the count is set while the list stays empty, which shows that the limit is tested on
    // the count and not on the list's size.
    s.OtherCount = 32767;
    plotCommand(s, preview);
    EXPECT_EQ(s.OtherCount, 32767);
    EXPECT_EQ(s.lstOther.size(), 0);
    EXPECT_FALSE(s.mnuUndo.isEnabled());
    // The count line is still written, though the entry was refused.
    EXPECT_EQ(s.chkCount.text(), "0 32767");
}

// 255 itself stays and anything above it has 256 taken off; below 0, 256 is added. The cases
// expect the size of the result without its sign: 255.5 gives 0.5 and -300 gives 44. This happens
// once, so 600 becomes 344 and remains above 255. The value has to be rounded beforehand, since a
// tiny negative rest of a sine or cosine would otherwise wrap to almost 256 instead of 0.
TEST(Wrap, BringsARoundedCoordinateBackOnceWithStrictBounds)
{
    const std::pair<double, double> cases[]
        = { { 255, 255 }, { 255.5, 0.5 }, { 256, 0 }, { 258, 2 }, { 511, 255 }, { 600, 344 },
              { -0.5, 255.5 }, { -3, 253 }, { -256, 0 }, { -300, 44 }, { 0, 0 } };
    for (const auto &[in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_DOUBLE_EQ(wrapCoordinate(in), out);
    }
    // The comparison above cannot tell -0.0 from 0.0, so the sign is checked here.
    EXPECT_FALSE(std::signbit(wrapCoordinate(-0.0)));
}

} // namespace
} // namespace orvanel
