// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QClipboard>

namespace orvanel {
namespace {

using WindowInput = testing::WindowTest;

// Drives the window's edit fields with simulated keys, a paste shortcut and mouse clicks, and
// checks that the widget and the editor state end up with the same text, caret and selection. The
// typing and pasting cases go through tabInto first, which leaves the old text selected, so the
// first key or the paste replaces it. They then compare both sides with expectShown, reaching the
// state's field through modelField by the widget's name. The other tests follow the focus itself:
// what it selects, what it leaves alone and which control it reaches next.
struct Shown
{
    QString text;
    int caret;
};

// The widget and the editor state agree on text and caret.
void expectShown(const QLineEdit *edit, const Field &field, const Shown &expected)
{
    EXPECT_EQ(edit->text(), expected.text);
    EXPECT_EQ(edit->cursorPosition(), expected.caret);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(field.text(), expected.text.toStdString());
    EXPECT_EQ(field.caret(), static_cast<std::size_t>(expected.caret));
}

// Looks a field up by its object name. A name other than the first three yields Zval, so a case
// for a further field, such as Radius, needs its own branch here first.
Field &modelField(EditorState &s, const char *name)
{
    const std::string n = name;
    return n == "X1val" ? s.X1val : n == "Y1val" ? s.Y1val : n == "Angle" ? s.Angle : s.Zval;
}

// Each step starts from the text and caret that the step before left. In Angle, 40 followed by 0
// would make 400, so the field falls back to 0 with the caret in front of it; the 5 typed next
// lands there and gives 50 with the caret at 1. A second point is kept in X1val but dropped in
// Zval.
TEST_F(WindowInput, TypingIsFilteredKeyByKeyWithExactCarets)
{
    struct Step
    {
        char key;
        Shown after;
    };
    struct Case
    {
        const char *field;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        { "X1val",
            { { '1', { "1", 1 } }, { '2', { "12", 2 } }, { 'a', { "12", 2 } },
                { '3', { "123", 3 } } } },
        { "Angle",
            { { '4', { "4", 1 } }, { '0', { "40", 2 } }, { '0', { "0", 0 } },
                { '5', { "50", 1 } } } },
        { "Angle",
            { { '-', { "-", 1 } }, { '3', { "-3", 2 } }, { '6', { "-36", 3 } },
                { '1', { "0", 0 } } } },
        { "Angle", { { '1', { "1", 1 } }, { '-', { "1-", 2 } }, { '2', { "1-2", 3 } } } },
        { "X1val",
            { { '1', { "1", 1 } }, { '.', { "1.", 2 } }, { '2', { "1.2", 3 } },
                { '.', { "1.2.", 4 } }, { '3', { "1.2.3", 5 } } } },
        { "Zval",
            { { '1', { "1", 1 } }, { '.', { "1.", 2 } }, { '2', { "1.2", 3 } },
                { '.', { "1.2", 3 } } } },
        { "Zval", { { '2', { "2", 1 } }, { '5', { "25", 2 } }, { '6', { "0", 0 } } } },
        { "Y1val",
            { { '2', { "2", 1 } }, { '5', { "25", 2 } }, { '5', { "255", 3 } },
                { 'x', { "255", 3 } } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit *edit = field(c.field);
        tabInto(edit);
        ASSERT_EQ(edit->selectedText(), edit->text()) << "Tab selects the whole text";
        for (const Step &step : c.steps) {
            SCOPED_TRACE(std::string("after ") + step.key);
            QTest::keyClick(edit, step.key);
            expectShown(edit, modelField(state(), c.field), step.after);
        }
    }
}

// The expected caret is the number of characters before the first rejected one: 12a3 becomes 123
// with the caret at 2. In 25x6 the x goes and 256 is left, which falls back to 0; position 2 does
// not exist in that text, so the caret stands at its end, 1.
TEST_F(WindowInput, PastingIsFilteredInOnePieceWithTheCaretWhereTheFirstRejectStood)
{
    struct Case
    {
        const char *field;
        const char *pasted;
        Shown after;
    };
    const Case cases[] = {
        { "X1val", "12a3", { "123", 2 } },
        { "X1val", "-5", { "5", 0 } },
        { "X1val", "a1b2a3", { "123", 0 } },
        { "X1val", "1a2b3c", { "123", 1 } },
        { "X1val", "25x6", { "0", 1 } },
        { "Angle", "9.5", { "95", 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.pasted);
        QLineEdit *edit = field(c.field);
        tabInto(edit);
        QGuiApplication::clipboard()->setText(c.pasted);
        // The whole old text is still selected here, so the paste replaces it instead of being
        // inserted beside it.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        expectShown(edit, modelField(state(), c.field), c.after);
    }
}

TEST_F(WindowInput, GainingTheFocusSelectsTheWholeText)
{
    retype("Y1val", "123");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), field("Angle"));
    // Back with Shift+Tab: the editor's focus handling selects the whole text again.
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QLineEdit *y1 = field("Y1val");
    ASSERT_EQ(focused(), y1);
    EXPECT_EQ(y1->selectedText(), "123");
    // The state describes a selection by its start and length, so selecting all of 123 reads as
    // caret 0 and length 3, wherever the widget has its own cursor.
    EXPECT_EQ(state().Y1val.caret(), 0u);
    EXPECT_EQ(state().Y1val.selectionLength(), 3u);
    // Typing now replaces it.
    QTest::keyClick(y1, '7');
    expectShown(y1, state().Y1val, { "7", 1 });
}

TEST_F(WindowInput, SelectionTheUserMakesIsLeftAloneAndTakenOver)
{
    retype("X1val", "12.34");
    QLineEdit *x1 = field("X1val");
    ASSERT_EQ(x1->text(), "12.34");
    // Shift+Left twice: a selection with the caret at its start.
    QTest::keyClick(x1, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(x1, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(x1->selectedText(), "34");
    EXPECT_EQ(x1->cursorPosition(), 3) << "the editor must not move the user's caret";
    EXPECT_EQ(state().X1val.caret(), 3u);
    EXPECT_EQ(state().X1val.selectionLength(), 2u);

    // The selection stays visible when the focus leaves.
    QTest::keyClick(x1, Qt::Key_Tab);
    ASSERT_EQ(focused(), field("Y1val"));
    EXPECT_EQ(x1->selectedText(), "34");
    EXPECT_EQ(state().X1val.selectionLength(), 2u);

    // A caret placed with the mouse is taken over as well.
    QTest::mouseClick(x1, Qt::LeftButton, {}, QPoint(4, x1->height() / 2));
    EXPECT_EQ(focused(), x1);
    // Which character the click hits depends on the font and the alignment, so the two sides are
    // compared with each other and not with fixed numbers.
    EXPECT_EQ(state().X1val.caret(), static_cast<std::size_t>(x1->cursorPosition()));
    EXPECT_EQ(state().X1val.selectionLength(), static_cast<std::size_t>(x1->selectedText().size()));
}

TEST_F(WindowInput, ComingBackToTheWindowIsNoNewFocusAndKeepsTheSelection)
{
    retype("X1val", "12.34");
    QLineEdit *x1 = field("X1val");
    QTest::keyClick(x1, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(x1->selectedText(), "4");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(focused(), x1);
    // Treating the return as a fresh focus would select all five characters of 12.34, so a single
    // selected character tells the two apart.
    EXPECT_EQ(x1->selectedText(), "4");
    EXPECT_EQ(state().X1val.selectionLength(), 1u);
}

TEST_F(WindowInput, TabVisitsTheFiveStopsAndEntersTheGroupAtItsCheckedOption)
{
    const std::vector<QWidget *> forward { field("Y1val"), field("Angle"), field("Zval"),
        option("optSTRpole"), field("X1val"), field("Y1val") };
    ASSERT_EQ(focused(), field("X1val"));
    for (QWidget *expected : forward) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), expected) << expected->objectName().toStdString();
    }
    // The forward round ends one stop past its start, on Y1val, so the way back begins with X1val
    // and needs six presses to return there.
    const std::vector<QWidget *> backward { field("X1val"), option("optSTRpole"), field("Zval"),
        field("Angle"), field("Y1val"), field("X1val") };
    for (QWidget *expected : backward) {
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(focused(), expected) << expected->objectName().toStdString();
    }

    // With another type chosen the group is entered there; Tab from it returns to X1val,
    // whose text it selects.
    QTest::mouseClick(option("optBanner2"), Qt::LeftButton);
    ASSERT_TRUE(option("optBanner2")->isChecked());
    tabInto(field("Zval"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), option("optBanner2"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), field("X1val"));
    EXPECT_EQ(field("X1val")->selectedText(), field("X1val")->text());
}

TEST_F(WindowInput, RadiusTakesAnyCharactersUpToItsLimit)
{
    QLineEdit *radius = field("Radius");
    QTest::mouseClick(radius, Qt::LeftButton);
    ASSERT_EQ(focused(), radius);
    QTest::keyClick(radius, Qt::Key_A, Qt::ControlModifier);
    // Each character is sent as the event's text because é is outside the ASCII range that
    // keyClick accepts as a char. The field takes four characters, so the exclamation mark, the
    // fifth, is dropped.
    for (const QChar c : QString::fromLatin1("ab\xe9x!"))
        QTest::sendKeyEvent(QTest::Click, radius, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(radius->text(), QString::fromLatin1("ab\xe9x"));
    // The same text in UTF-8 would be five bytes, as é takes two there.
    EXPECT_EQ(state().Radius.text(), "ab\xe9x") << "one Latin-1 byte per character";
}

} // namespace
} // namespace orvanel
