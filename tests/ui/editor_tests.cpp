// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "files/checkpoint_file.h"
#include "keyboard.h"
#include "recording_surface.h"
#include "ui/editor.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::RecordingSurface;
using Entries = std::vector<std::string>;

// Drives one Editor as a user would, by focusing, pasting and choosing options and popup entries,
// and checks the state it leaves. The editor gets fake prompts and a recording surface, which the
// tests script and read back. plotAt and popup make the edits; expectType and expectMode check
// what a gate type or a list mode sets. Two rules run through the tests: the start pole is tied to
// an empty race list, and each list has its own undo snapshot behind one shared enabled flag.
class EditorTest : public ::testing::Test
{
protected:
    FakePrompts prompts;
    RecordingSurface surface;
    // Members are built in this order, so prompts and surface stand before the editor that uses
    // them, and s, a reference into the editor, comes last.
    Editor editor { prompts, surface };
    EditorState &s = editor.state();

    // Plots a gate whose left post X is x, so every entry is told apart by its first column.
    std::string plotAt(int x)
    {
        // Gaining the focus selects the old text, so the paste replaces it instead of adding to
        // it.
        editor.focusField(s.X1val);
        testing::paste(editor, s.X1val, std::to_string(x));
        editor.plot();
        GateList &list = s.optRace.isOn() ? s.lstRace : s.lstOther;
        return list.at(list.size() - 1);
    }

    // The list must be the enabled one, since a disabled list takes no selection. A failed ASSERT
    // leaves just this helper, not the calling test.
    void popup(GateList &list, PopupEntry entry, int row)
    {
        editor.selectRow(list, row);
        ASSERT_TRUE(editor.mayOpenPopup(list));
        editor.choosePopupEntry(entry);
    }

    void expectType(Option &on, const char *radius, const char *label, bool strpoleEnabled)
    {
        EXPECT_TRUE(on.isOn());
        for (Option *o : s.objectType.options())
            EXPECT_EQ(o->isBold(), o == &on) << o->caption();
        EXPECT_EQ(s.Radius.text(), radius);
        EXPECT_EQ(s.Label10.caption(), label);
        EXPECT_EQ(s.optSTRpole.isEnabled(), strpoleEnabled);
    }

    void expectMode(bool race)
    {
        EXPECT_EQ(s.optRace.isOn(), race);
        EXPECT_EQ(s.lstRace.isEnabled(), race);
        EXPECT_EQ(s.lstOther.isEnabled(), !race);
        EXPECT_EQ(s.optRace.isBold(), race);
        EXPECT_EQ(s.optOther.isBold(), !race);
        EXPECT_EQ(s.Label15.isBold(), race);
        EXPECT_EQ(s.Label16.isBold(), !race);
        EXPECT_EQ(s.Line1.width(), race ? 2 : 1);
        EXPECT_EQ(s.Line2.width(), race ? 2 : 1);
        EXPECT_EQ(s.Line3.width(), race ? 1 : 2);
        EXPECT_EQ(s.Line4.width(), race ? 1 : 2);
    }
};

// The window repaints the compass square once per drawing, so each command that draws on the
// surface ends it once, after all its calls.
TEST_F(EditorTest, PlotAndNewEachEndOneDrawingOnTheSurface)
{
    plotAt(10);
    EXPECT_EQ(surface.drawnCount, 1);
    ASSERT_FALSE(surface.calls.empty());
    const std::size_t afterPlot = surface.calls.size();
    plotAt(20);
    EXPECT_EQ(surface.drawnCount, 2);
    EXPECT_GT(surface.calls.size(), afterPlot);
    editor.newTrack();
    EXPECT_EQ(surface.drawnCount, 3);
}

// BANNER1 has radius 3.0, so at heading 0 the right post stands 3 further in Y: 000.000 becomes
// 003.000. Once the race list holds this gate, the type falls to BANNER3 and the start pole is
// disabled.
TEST_F(EditorTest, FirstRaceGateTakesTheChosenTypeThenStartPoleIsWithdrawn)
{
    editor.chooseOption(s.optBanner1);
    expectType(s.optBanner1, "3.0", "BANNER1 CHKPOLE", true);
    const std::string entry = plotAt(10);
    EXPECT_EQ(entry, "010.000 000.000  010.000 003.000  00.00 BANNER1 CHKPOLE");
    expectType(s.optBanner3, "5.0", "BANNER3 CHKPOLE", false);
    editor.chooseOption(s.optSTRpole);
    EXPECT_FALSE(s.optSTRpole.isOn()) << "a disabled option cannot be chosen";
}

TEST_F(EditorTest, OtherModeWithdrawsStartPoleAndRaceModeBringsItBackWhenEmpty)
{
    editor.chooseOption(s.optOther);
    expectMode(false);
    expectType(s.optBanner3, "5.0", "BANNER3 CHKPOLE", false);
    // The race list is still empty here, so it is the mode that keeps the start pole from being
    // chosen.
    editor.chooseOption(s.optSTRpole);
    EXPECT_TRUE(s.optBanner3.isOn());

    editor.chooseOption(s.optBanner2);
    editor.chooseOption(s.optRace);
    expectMode(true);
    expectType(s.optSTRpole, "5.0", "BANNERS STRPOLE", true);
}

TEST_F(EditorTest, RaceModeWithRaceGatesKeepsTheTypeChosenMeanwhile)
{
    plotAt(1);
    plotAt(2);
    editor.chooseOption(s.optOther);
    // Choosing Other has just set BANNER3, so BANNER2 is chosen after it. The return to race mode
    // keeps it because the race list is not empty.
    editor.chooseOption(s.optBanner2);
    editor.chooseOption(s.optRace);
    expectMode(true);
    expectType(s.optBanner2, "4.0", "BANNER2 CHKPOLE", false);
}

TEST_F(EditorTest, ATypedRadiusSurvivesUntilATypeIsApplied)
{
    editor.focusField(s.Radius);
    editor.selectText(s.Radius, 0, 3);
    testing::paste(editor, s.Radius, "x7");
    EXPECT_EQ(s.Radius.text(), "x7");
    editor.chooseOption(s.optOther);
    EXPECT_EQ(s.Radius.text(), "5.0");
}

TEST_F(EditorTest, DeletingDownToOneAndToNoneAppliesTheStartPoleRule)
{
    plotAt(1);
    plotAt(2);
    // With one gate left the delete forces BANNER3 over this choice; with none left it brings back
    // the start pole.
    editor.chooseOption(s.optBanner1);
    popup(s.lstRace, PopupEntry::mnuDel, 1);
    expectType(s.optBanner3, "5.0", "BANNER3 CHKPOLE", false);
    popup(s.lstRace, PopupEntry::mnuDel, 0);
    expectType(s.optSTRpole, "5.0", "BANNERS STRPOLE", true);
    EXPECT_EQ(s.chkCount.text(), "0 0");
}

TEST_F(EditorTest, UndoPutsBackTheLastChangeOfTheListOfTheMode)
{
    // After the first race gate.
    plotAt(1);
    ASSERT_TRUE(s.mnuUndo.isEnabled());
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.size(), 0);
    EXPECT_EQ(s.RaceCount, 0);
    EXPECT_EQ(s.chkCount.text(), "0 0");
    EXPECT_FALSE(s.mnuUndo.isEnabled());
    expectType(s.optSTRpole, "5.0", "BANNERS STRPOLE", true);

    // A braced list is evaluated from left to right, so gates holds the entries in the order they
    // were plotted.
    const Entries gates { plotAt(1), plotAt(2), plotAt(3), plotAt(4) };
    struct Case
    {
        const char *name;
        PopupEntry entry;
        int row;
    } cases[] = {
        { "delete of the start pole", PopupEntry::mnuDel, 0 },
        { "replace", PopupEntry::mnuReplace, 1 },
        { "insert", PopupEntry::mnuInsert, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With entries g1 to g4, replace at row 1 puts the last entry in its place, giving g1 g4
        // g3; insert at row 1 moves the last entry before it, giving g1 g4 g2 g3. Undo must bring
        // back g1 g2 g3 g4 from both.
        popup(s.lstRace, c.entry, c.row);
        // Without a real change the undo check below would prove nothing.
        EXPECT_NE(s.lstRace.entries(), gates);
        editor.choosePopupEntry(PopupEntry::mnuUndo);
        EXPECT_EQ(s.lstRace.entries(), gates);
        EXPECT_EQ(s.RaceCount, 4);
        EXPECT_EQ(s.lstRace.selected(), -1);
        EXPECT_EQ(s.chkCount.text(), "4 0");
        EXPECT_FALSE(s.mnuUndo.isEnabled());
    }
    // One step only.
    popup(s.lstRace, PopupEntry::mnuDel, 2);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    // The first undo disabled the entry, so this one must not bring the deletion back.
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.entries(), gates);
}

// The plot in race mode enables mnuUndo for both modes. Undo in Other mode then works on that
// list's own empty snapshot: lstOther stays empty, the race gate stays, and the flag is used up.
TEST_F(EditorTest, UndoInTheOtherModeRestoresThatListsOwnSnapshot)
{
    const std::string race = plotAt(1);
    editor.chooseOption(s.optOther);
    ASSERT_TRUE(s.mnuUndo.isEnabled());
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstOther.size(), 0);
    EXPECT_EQ(s.OtherCount, 0);
    EXPECT_FALSE(s.mnuUndo.isEnabled());
    EXPECT_EQ(s.lstRace.entries(), Entries { race });
    EXPECT_EQ(s.chkCount.text(), "1 0");

    // The snapshot of one list survives changes of the other.
    const std::string other1 = plotAt(5);
    const std::string other2 = plotAt(6);
    editor.chooseOption(s.optRace);
    // This takes a new race snapshot. The one of the other list still holds just other1, saved
    // before other2 was added.
    plotAt(2);
    editor.chooseOption(s.optOther);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstOther.entries(), Entries { other1 });
    EXPECT_EQ(s.lstRace.size(), 2);
}

TEST_F(EditorTest, AnEditWhoseGuardFailsLeavesSnapshotsAndUndoAlone)
{
    plotAt(1);
    plotAt(2);
    // Undo leaves one gate and no selection, so each edit below must give up before it takes a
    // snapshot.
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    ASSERT_FALSE(s.mnuUndo.isEnabled());
    // Slots past RaceUndoCount are not part of the snapshot, so just the first ones are compared.
    const Entries snapshot(s.RaceUndoList.begin(), s.RaceUndoList.begin() + s.RaceUndoCount);
    for (PopupEntry e : { PopupEntry::mnuDel, PopupEntry::mnuInsert, PopupEntry::mnuReplace }) {
        editor.choosePopupEntry(e); // nothing selected
        EXPECT_FALSE(s.mnuUndo.isEnabled());
        EXPECT_EQ(
            Entries(s.RaceUndoList.begin(), s.RaceUndoList.begin() + s.RaceUndoCount), snapshot);
        EXPECT_EQ(s.lstRace.size(), 1);
    }
}

TEST_F(EditorTest, PopupOpensOnlyOverTheEnabledListAndItsSpareEntriesDoNothing)
{
    plotAt(1);
    EXPECT_TRUE(editor.mayOpenPopup(s.lstRace));
    EXPECT_FALSE(editor.mayOpenPopup(s.lstOther));
    editor.selectRow(s.lstOther, 0);
    EXPECT_EQ(s.lstOther.selected(), -1);
    editor.selectRow(s.lstRace, 0);
    for (PopupEntry e : { PopupEntry::mnuCut, PopupEntry::mnuPaste, PopupEntry::mnuHyphen0,
             PopupEntry::mnuHyphen2, PopupEntry::mnuHyphen3 }) {
        editor.choosePopupEntry(e);
    }
    EXPECT_EQ(s.lstRace.size(), 1);
    EXPECT_EQ(s.lstRace.selected(), 0);
    EXPECT_TRUE(s.mnuUndo.isEnabled());
    EXPECT_EQ(s.chkCount.text(), "1 0");
}

TEST_F(EditorTest, LongListsEditAndUndoLikeShortOnes)
{
    Entries gates;
    // X stays below 256, where the field would reset to 0 and the entries would stop differing.
    for (int i = 0; i < 150; ++i)
        gates.push_back(plotAt(i % 250));
    ASSERT_EQ(s.RaceCount, 150);
    // The last plot saved the 149 entries that stood before it.
    EXPECT_GE(s.RaceUndoList.size(), 149u) << "the snapshot grows with the list";

    popup(s.lstRace, PopupEntry::mnuInsert, 120);
    EXPECT_EQ(s.lstRace.at(120), gates[149]);
    EXPECT_EQ(s.lstRace.at(121), gates[120]);
    // The selection follows the gate that was at row 120, now one row lower.
    EXPECT_EQ(s.lstRace.selected(), 121);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.entries(), gates);

    popup(s.lstRace, PopupEntry::mnuReplace, 130);
    EXPECT_EQ(s.RaceCount, 149);
    EXPECT_EQ(s.lstRace.at(130), gates[149]);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.entries(), gates);

    popup(s.lstRace, PopupEntry::mnuDel, 140);
    EXPECT_EQ(s.chkCount.text(), "149 0");
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.entries(), gates);
    EXPECT_EQ(s.chkCount.text(), "150 0");
}

TEST_F(EditorTest, ExactlyOneHundredAndOneEntriesFillTheSnapshotSlots)
{
    for (int i = 0; i < 101; ++i)
        plotAt(i);
    popup(s.lstRace, PopupEntry::mnuDel, 100);
    // The snapshot is taken before row 100 goes, so it holds all 101 entries.
    EXPECT_EQ(s.RaceUndoCount, 101);
    EXPECT_EQ(s.RaceUndoList.size(), 101u);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.RaceCount, 101);
}

TEST_F(EditorTest, UndoAfterNewBringsBackTheOldRaceSnapshot)
{
    const Entries race { plotAt(1), plotAt(2) };
    plotAt(3);
    prompts.confirmAnswers = { true };
    // newTrack disables undo but keeps the saved race entries. The plot in Other mode enables undo
    // again, which puts the old race snapshot within reach once race mode is back.
    editor.newTrack();
    EXPECT_FALSE(s.mnuUndo.isEnabled());
    editor.chooseOption(s.optOther);
    plotAt(4);
    editor.chooseOption(s.optRace);
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(s.lstRace.entries(), race);
    EXPECT_EQ(s.chkCount.text(), "2 1");
    // Two race entries: the rule leaves the start pole that the return to race mode restored.
    expectType(s.optSTRpole, "5.0", "BANNERS STRPOLE", true);
}

TEST_F(EditorTest, PlotClearsThePreviewAndDrawsTheNewMarker)
{
    editor.focusField(s.Angle);
    testing::paste(editor, s.Angle, "90");
    editor.plot();
    ASSERT_EQ(surface.calls.size(), 59u + 5u);
    // Calls 0 to 58 erase, 59 sets the pen, and 60 is the line, whose c and d are its end point.
    EXPECT_EQ(surface.calls[60].c, 504);
    EXPECT_EQ(surface.calls[60].d, 85);
    surface.calls.clear();
    // An empty heading draws the marker for heading 0.
    ASSERT_EQ(s.Angle.text(), "90");
    editor.focusField(s.Angle);
    testing::backspace(editor, s.Angle);
    editor.plot();
    EXPECT_EQ(surface.calls[60].c, 484);
    EXPECT_EQ(surface.calls[60].d, 104);
}

// The reader refuses entry lines longer than maxEntryLineLength; every line Plot makes, from
// any input the fields let through, is far shorter. The widest texts: posts "000.000" (7),
// elevation "00.00" (5), type labels of 15 characters, and the five separating spaces.
TEST_F(EditorTest, PlottedEntryLinesStayFarBelowTheReadersBound)
{
    constexpr std::size_t longestPlotted = 7 + 1 + 7 + 2 + 7 + 1 + 7 + 2 + 5 + 1 + 15;
    // longestPlotted comes to 55, so the build fails unless the reader's bound is above 2750.
    static_assert(longestPlotted * 50 < maxEntryLineLength);
    const char *coordinates[]
        = { "0", ".", "5", "99.9999", "255.999", "255.9999999", "200", "1e9" };
    const char *angles[] = { "-360", "-90", "0", "45", "90", "180", "270", "360" };
    const char *greys[] = { "0", "255", "999", "159", "160" };
    std::size_t longest = 0;
    // The start pole comes first, while the race list is still empty; the first plot disables it.
    for (Option *type : { &s.optSTRpole, &s.optBanner1, &s.optBanner2, &s.optBanner3 }) {
        editor.chooseOption(*type);
        for (const char *x : coordinates) {
            for (const char *y : coordinates) {
                for (const char *a : angles) {
                    for (const char *z : greys) {
                        // editField sets the whole text, so no focus or selection is needed. X1val
                        // must be set again each round because plot rewrites it in its padded
                        // form.
                        editor.editField(s.X1val, x, 0);
                        editor.editField(s.Y1val, y, 0);
                        editor.editField(s.Angle, a, 0);
                        editor.editField(s.Zval, z, 0);
                        editor.plot();
                        const std::string &line = s.lstRace.at(s.lstRace.size() - 1);
                        ASSERT_LE(line.size(), longestPlotted)
                            << line << " from " << x << ", " << y << ", " << a << ", " << z;
                        longest = std::max(longest, line.size());
                    }
                }
            }
        }
    }
    // Reaching the bound shows that it is exact, not merely large enough.
    EXPECT_EQ(longest, longestPlotted);
}

TEST_F(EditorTest, ReadOnlyFieldsTakeNoUserEdits)
{
    for (Field *f : { &s.X2val, &s.Y2val, &s.Zelev, &s.Radian, &s.chkCount }) {
        const std::string before = f->text();
        testing::typeKey(editor, *f, '1');
        testing::paste(editor, *f, "22");
        editor.editField(*f, "3", 1);
        EXPECT_EQ(f->text(), before);
    }
}

} // namespace
} // namespace orvanel
