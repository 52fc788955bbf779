// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/legend_line.h"
#include "window_fixture.h"

#include <QLabel>
#include <QScreen>

namespace orvanel {
namespace {

using WindowPlot = testing::WindowTest;

// Sets the input fields, presses Enter once, and then checks the other fields, the two lists, the
// focus and the popup against that single gate.
TEST_F(WindowPlot, EnterPlotsTheRoadOfOneGate)
{
    retype("X1val", "10");
    retype("Y1val", "20");
    retype("Angle", "45");
    retype("Zval", "128");
    QTest::keyClick(field("Zval"), Qt::Key_Return);

    // The expected texts are those left after the plot, so typed values appear reformatted, 10 as
    // 010.000. The second post lies 5 units from the first at 45 degrees: 5 × 0.7071 = 3.536,
    // which gives 13.536 and 23.536. Radian is 45 × π / 180 = 0.785.
    const struct
    {
        const char *name;
        const char *text;
    } shown[] = {
        { "X1val", "010.000" },
        { "Y1val", "020.000" },
        { "Angle", "45" },
        { "Zval", "128" },
        { "X2val", "013.536" },
        { "Y2val", "023.536" },
        { "Zelev", "08.00" },
        { "Radian", "0.785" },
        // The start rule has applied BANNER3 for the next gate.
        { "Radius", "5.0" },
        { "chkCount", "1 0" },
    };
    for (const auto &s : shown)
        EXPECT_EQ(field(s.name)->text(), s.text) << s.name;
    // Written by the program: the caret at the start, nothing selected.
    EXPECT_EQ(field("X1val")->cursorPosition(), 0);
    EXPECT_FALSE(field("X1val")->hasSelectedText());

    // Rows are compared as whole strings, so the padding, the double spaces between groups and the
    // trailing type names all count. The row still names the start pole, although the option for
    // the next gate has already moved on.
    const std::vector<QString> entries {
        "010.000 020.000  013.536 023.536  08.00 BANNERS STRPOLE"
    };
    EXPECT_EQ(rows(list("lstRace")), entries);
    EXPECT_TRUE(selectedRows(list("lstRace")).empty());
    EXPECT_EQ(list("lstOther")->count(), 0);
    EXPECT_EQ(focused(), field("Zval")) << "Enter leaves the focus where it was";
    // Relies on Undo being the first action in the popup.
    EXPECT_TRUE(popup()->actions().constFirst()->isEnabled()) << "Undo is offered now";
}

// The window repaints only what a Plot or an Undo changed: what is on the screen must be what
// a whole repaint draws, as the list grows past its height (its scroll bar appears, its handle
// shrinks and moves), the compass turns and the counts change.
TEST_F(WindowPlot, TheScreenShowsEveryPlotAndUndoWhole)
{
    // A steady caret, so that the two pictures cannot differ by its blink.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    auto *cmdPLOT = find<QPushButton>("cmdPLOT");
    auto *mnuUndo = popup()->actions().constFirst();
    const auto expectWhole = [&](int step) {
        SCOPED_TRACE(step);
        for (int round = 0; round < 3; ++round) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32),
            window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    };
    expectWhole(-1);
    for (int i = 0; i < 14; ++i) {
        retype("Angle", std::to_string(i * 50 % 360).c_str());
        cmdPLOT->click();
        expectWhole(i);
    }
    for (int i = 0; i < 3; ++i) {
        mnuUndo->trigger();
        expectWhole(100 + i);
    }
    QApplication::setCursorFlashTime(flashTime);
}

// One count runs through the whole test: each Enter must add exactly one row, wherever the focus
// is. Seven fields, the list and a mode option bring it to 9.
TEST_F(WindowPlot, EnterPlotsFromEveryFieldAndOptionWithoutMovingTheFocus)
{
    const char *fromFields[] = { "X1val", "Y1val", "Angle", "Zval", "Radius", "chkCount", "X2val" };
    int plotted = 0;
    for (const char *name : fromFields) {
        SCOPED_TRACE(name);
        QLineEdit *edit = field(name);
        // A field whose focus policy lacks the Tab bit cannot be reached by tabbing, so it is
        // clicked instead.
        if (edit->focusPolicy() & Qt::TabFocus)
            tabInto(edit);
        else
            QTest::mouseClick(edit, Qt::LeftButton);
        // Stops here if the focus never arrived, because the later check that it stayed would then
        // prove nothing.
        ASSERT_EQ(focused(), edit);
        // The increment comes first, so odd plots use Return and even ones the keypad's Enter, and
        // the next line can already compare against the new count.
        QTest::keyClick(edit, ++plotted % 2 ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_EQ(list("lstRace")->count(), plotted);
        EXPECT_EQ(focused(), edit);
    }
    // From the list and from a list mode option too.
    clickRow(list("lstRace"), 0);
    ASSERT_EQ(focused(), list("lstRace"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(list("lstRace")->count(), ++plotted);
    QTest::mouseClick(option("optRace"), Qt::LeftButton);
    ASSERT_EQ(focused(), option("optRace"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(list("lstRace")->count(), ++plotted);
}

// Follows the chosen type through the first race gate: that gate keeps BANNER1, and only
// afterwards does the selection switch to BANNER3 with the start pole disabled.
TEST_F(WindowPlot, StartRuleWithdrawsTheStartPoleAfterTheFirstRaceGate)
{
    // The first race gate takes the type chosen, BANNER1 here.
    QTest::mouseClick(option("optBanner1"), Qt::LeftButton);
    EXPECT_TRUE(option("optBanner1")->isChecked());
    EXPECT_TRUE(option("optBanner1")->font().bold());
    EXPECT_FALSE(option("optSTRpole")->font().bold());
    // The radius belongs to the chosen option: 3.0 for BANNER1 here, 5.0 once BANNER3 takes over
    // below.
    EXPECT_EQ(field("Radius")->text(), "3.0");
    EXPECT_EQ(find<QLabel>("Label10")->text(), "BANNER1 CHKPOLE");

    // The row must carry the type that was selected when Enter was pressed, not the one the start
    // rule selects right after.
    EXPECT_TRUE(plotAt(7).endsWith("BANNER1 CHKPOLE"));
    // State of the options after the plot. Bold goes with the checked option, and BANNER1 loses
    // its check but stays available.
    const struct
    {
        const char *name;
        bool checked, enabled, bold;
    } options[] = {
        { "optBanner1", false, true, false },
        { "optBanner2", false, true, false },
        { "optBanner3", true, true, true },
        { "optSTRpole", false, false, false },
    };
    for (const auto &o : options) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(option(o.name)->isChecked(), o.checked);
        EXPECT_EQ(option(o.name)->isEnabled(), o.enabled);
        EXPECT_EQ(option(o.name)->font().bold(), o.bold);
    }
    // Radius and label must follow a change the program makes itself, just as they follow a click.
    EXPECT_EQ(field("Radius")->text(), "5.0");
    EXPECT_EQ(find<QLabel>("Label10")->text(), "BANNER3 CHKPOLE");

    // A disabled option cannot be clicked back on.
    QTest::mouseClick(option("optSTRpole"), Qt::LeftButton);
    EXPECT_FALSE(option("optSTRpole")->isChecked());
    EXPECT_TRUE(option("optBanner3")->isChecked());
}

// The focused option becomes disabled by the very key press it receives. A disabled widget cannot
// keep the focus, so it has to land on the newly checked option rather than somewhere else in the
// window.
TEST_F(WindowPlot, FocusOnTheStartPoleMovesToTheOptionThatReplacesIt)
{
    tabInto(field("Zval"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), option("optSTRpole"));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(list("lstRace")->count(), 1);
    EXPECT_FALSE(option("optSTRpole")->isEnabled());
    EXPECT_EQ(focused(), option("optBanner3"));
    // The group still is one Tab stop, now entered at BANNER3.
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), option("optBanner3"));
}

// One race gate is plotted first, so the start pole is already withdrawn and both lists end up
// with a row that must not leak into the other.
TEST_F(WindowPlot, OtherModeTakesTheGatesAndDisablesTheRaceListAndStartPole)
{
    const QString race = plotAt(1);
    QTest::mouseClick(option("optOther"), Qt::LeftButton);
    EXPECT_TRUE(option("optOther")->isChecked());
    EXPECT_FALSE(list("lstRace")->isEnabled());
    EXPECT_TRUE(list("lstOther")->isEnabled());
    EXPECT_FALSE(option("optSTRpole")->isEnabled());
    EXPECT_TRUE(option("optBanner3")->isChecked());
    EXPECT_TRUE(option("optOther")->font().bold());
    EXPECT_FALSE(option("optRace")->font().bold());
    EXPECT_TRUE(find<QLabel>("Label16")->font().bold());
    EXPECT_FALSE(find<QLabel>("Label15")->font().bold());
    // Widths pair with the line names by index: in Other mode the first two lines are thin and the
    // last two thick.
    const int widths[] = { 1, 1, 2, 2 };
    const char *lines[] = { "Line1", "Line2", "Line3", "Line4" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(find<LegendLine>(lines[i])->lineWidth(), widths[i]) << lines[i];

    const QString other = plotAt(2);
    EXPECT_EQ(rows(list("lstOther")), std::vector<QString> { other });
    EXPECT_EQ(rows(list("lstRace")), std::vector<QString> { race });
    // The race count comes first and the other count second.
    EXPECT_EQ(field("chkCount")->text(), "1 1");

    // The disabled race list neither selects nor opens the popup.
    clickRow(list("lstRace"), 0);
    EXPECT_TRUE(selectedRows(list("lstRace")).empty());
    // Checks the program's own selection as well as the widget's, since the two are kept
    // separately and -1 stands for none.
    EXPECT_EQ(state().lstRace.selected(), -1);
    rightClickRow(list("lstRace"), 0);
    EXPECT_FALSE(popup()->isVisible());

    // Back to Race with race gates present: the type chosen meanwhile stays.
    QTest::mouseClick(option("optRace"), Qt::LeftButton);
    EXPECT_TRUE(list("lstRace")->isEnabled());
    EXPECT_FALSE(list("lstOther")->isEnabled());
    EXPECT_TRUE(option("optBanner3")->isChecked());
    // The race list still holds a gate, so returning to Race mode must not offer the start pole
    // again.
    EXPECT_FALSE(option("optSTRpole")->isEnabled());
}

} // namespace
} // namespace orvanel
