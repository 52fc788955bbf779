// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

namespace orvanel {
namespace {

using Rows = std::vector<QString>;

// Five race gates e0 … e4, told apart by their left post X.
class WindowPopup : public testing::WindowTest
{
protected:
    // A fatal failure in the base SetUp returns only from that function, so it has to be tested
    // before the window is used. The final assertion fixes the starting order, with e[4] last and
    // therefore newest, on which the Insert and Replace tests depend.
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        for (int x = 0; x < 5; ++x)
            e.push_back(plotAt(10 + x));
        race = list("lstRace");
        ASSERT_EQ(rows(race), (Rows { e[0], e[1], e[2], e[3], e[4] }));
    }

    // Compares the widget's selection with the program's stored row, so that the two cannot drift
    // apart unnoticed. A negative row expects an empty selection in the widget and is compared as
    // it stands with the state, so pass -1 for none.
    void expectSelected(int row)
    {
        EXPECT_EQ(selectedRows(race), row < 0 ? std::vector<int> {} : std::vector<int> { row });
        EXPECT_EQ(state().lstRace.selected(), row);
    }

    std::vector<QString> e;
    QListWidget *race = nullptr;
};

// Row 1 is selected but the right click lands on row 3, so a popup that selected the row beneath
// it would be caught.
TEST_F(WindowPopup, PopupOpensAtTheMouseAndLeavesTheSelectionAlone)
{
    clickRow(race, 1);
    expectSelected(1);
    const QRect box = race->visualItemRect(race->item(3));
    QTest::mouseClick(race->viewport(), Qt::RightButton, {}, box.center());
    QMenu *menu = popup();
    ASSERT_TRUE(menu->isVisible());
    // A menu's position is in screen coordinates, so the click point in the viewport has to be
    // mapped first.
    EXPECT_EQ(menu->pos(), race->viewport()->mapToGlobal(box.center()));
    expectSelected(1);
    // Cut, Paste and the separators do nothing; choosing one closes the popup.
    QTest::keyClick(menu, Qt::Key_C);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(rows(race), (Rows { e[0], e[1], e[2], e[3], e[4] }));
    expectSelected(1);
}

// Insert moves the last row, so the count stays 5. First e[4] goes in front of e[1], which slides
// to row 2 and stays selected. Now e[3] is last, and the second Insert puts it in front of e[1]
// again, now at row 3.
TEST_F(WindowPopup, InsertMovesTheNewestGateInFrontOfTheSelectedOne)
{
    clickRow(race, 1);
    choose(race, 1, Qt::Key_I);
    EXPECT_EQ(rows(race), (Rows { e[0], e[4], e[1], e[2], e[3] }));
    expectSelected(2);
    choose(race, 2, Qt::Key_I);
    EXPECT_EQ(rows(race), (Rows { e[0], e[4], e[3], e[1], e[2] }));
    expectSelected(3);
    EXPECT_EQ(field("chkCount")->text(), "5 0");
}

// The last row takes the selected place and the selected gate disappears: e[4] replaces e[1],
// leaving four rows.
TEST_F(WindowPopup, ReplacePutsTheNewestGateInPlaceOfTheSelectedOne)
{
    clickRow(race, 1);
    choose(race, 1, Qt::Key_R);
    EXPECT_EQ(rows(race), (Rows { e[0], e[4], e[2], e[3] }));
    expectSelected(-1);
    EXPECT_EQ(field("chkCount")->text(), "4 0");
}

TEST_F(WindowPopup, DeleteLeavesNothingSelectedAndUndoBringsTheListBack)
{
    clickRow(race, 2);
    choose(race, 2, Qt::Key_D);
    EXPECT_EQ(rows(race), (Rows { e[0], e[1], e[3], e[4] }));
    expectSelected(-1);
    EXPECT_EQ(field("chkCount")->text(), "4 0");
    // A second Delete without a new selection does nothing.
    choose(race, 0, Qt::Key_D);
    EXPECT_EQ(race->count(), 4);

    QAction *undo = find<QAction>("mnuUndo");
    ASSERT_TRUE(undo->isEnabled());
    choose(race, 0, Qt::Key_U);
    // The Delete that did nothing must not have used up the single undo step, so Undo still
    // restores e[2].
    EXPECT_EQ(rows(race), (Rows { e[0], e[1], e[2], e[3], e[4] }));
    EXPECT_EQ(field("chkCount")->text(), "5 0");
    EXPECT_FALSE(undo->isEnabled()) << "one step only";
}

TEST_F(WindowPopup, ARowTheUserDeselectsIsNoLongerDeleted)
{
    clickRow(race, 3);
    expectSelected(3);
    // Ctrl+click takes the selection away again; the list's current row stays on it.
    const QRect box = race->visualItemRect(race->item(3));
    QTest::mouseClick(race->viewport(), Qt::LeftButton, Qt::ControlModifier, box.center());
    // Without this the test would prove nothing: a Delete that went by the current row would still
    // remove e[3] here.
    ASSERT_EQ(race->currentRow(), 3);
    expectSelected(-1);
    choose(race, 3, Qt::Key_D);
    EXPECT_EQ(rows(race), (Rows { e[0], e[1], e[2], e[3], e[4] }));
}

TEST_F(WindowPopup, DeletingDownToNoneBringsTheStartPoleBack)
{
    for (int left = 5; left > 0; --left) {
        // Delete clears the selection, so a row has to be selected again on each pass.
        clickRow(race, 0);
        choose(race, 0, Qt::Key_D);
        ASSERT_EQ(race->count(), left - 1);
        const bool one = left - 1 == 1;
        // The start pole must stay disabled at 4, 3, 2 and 1 gates left and return only at 0.
        EXPECT_EQ(option("optSTRpole")->isEnabled(), left - 1 == 0) << left - 1 << " left";
        if (one) {
            EXPECT_TRUE(option("optBanner3")->isChecked());
        }
    }
    EXPECT_TRUE(option("optSTRpole")->isChecked());
    EXPECT_TRUE(option("optSTRpole")->font().bold());
    EXPECT_EQ(field("Radius")->text(), "5.0");
    EXPECT_EQ(field("chkCount")->text(), "0 0");
}

} // namespace
} // namespace orvanel
