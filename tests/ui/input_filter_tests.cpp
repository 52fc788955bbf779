// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "keyboard.h"
#include "one_pass_filter.h"
#include "recording_surface.h"
#include "ui/editor.h"
#include "ui/input_filter.h"

#include "test_names.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::RecordingSurface;

// Feeds text to the number fields by key or by paste and checks the text and caret that the input
// filter leaves. Each table case runs twice, once with the editor's own nested handlers and once
// with one-pass handlers installed over them, so both must give the same result. The later tests
// write to the fields from the program, type into a full field, and look at the scan position that
// nested runs share.
enum class Action { Type, Paste };

struct FilterCase
{
    const char *name;
    const char *field; // X1val, Zval or Angle
    Action action;
    const char *input;
    const char *text;
    // Where input loses characters and the value does not reset, a paste leaves the caret where
    // the first lost one stood: "12a3" gives "123" with caret 2, "a1b2a3" gives caret 0.
    std::size_t caret;
};

// Each case starts with the field showing "0", selected by gaining the focus.
const FilterCase filterCases[] = {
    { "type 12a drops the letter", "X1val", Action::Type, "12a", "12", 2 },
    { "type 12a3", "X1val", Action::Type, "12a3", "123", 3 },
    { "paste 12a3", "X1val", Action::Paste, "12a3", "123", 2 },
    { "paste -5", "X1val", Action::Paste, "-5", "5", 0 },
    { "paste a1b2a3", "X1val", Action::Paste, "a1b2a3", "123", 0 },
    { "paste 1a2b3c", "X1val", Action::Paste, "1a2b3c", "123", 1 },
    { "type 40 stays", "Angle", Action::Type, "40", "40", 2 },
    { "type 400 resets", "Angle", Action::Type, "400", "0", 0 },
    { "type 4005 after the reset", "Angle", Action::Type, "4005", "50", 1 },
    { "type minus alone", "Angle", Action::Type, "-", "-", 1 },
    { "type -36", "Angle", Action::Type, "-36", "-36", 3 },
    { "type -361 resets", "Angle", Action::Type, "-361", "0", 0 },
    { "type -360 stays", "Angle", Action::Type, "-360", "-360", 4 },
    { "type 360 stays", "Angle", Action::Type, "360", "360", 3 },
    { "type 361 resets", "Angle", Action::Type, "361", "0", 0 },
    { "type 1.2.3 stays", "X1val", Action::Type, "1.2.3", "1.2.3", 5 },
    { "Zval holds three", "Zval", Action::Type, "1.2.3", "1.2", 3 },
    { "Zval 256 resets", "Zval", Action::Type, "256", "0", 0 },
    { "Zval 255 stays", "Zval", Action::Type, "255", "255", 3 },
    { "X1val 255.999 stays", "X1val", Action::Type, "255.999", "255.999", 7 },
    { "X1val 256 resets", "X1val", Action::Type, "256", "0", 0 },
    { "paste 25x6 resets after the point", "X1val", Action::Paste, "25x6", "0", 1 },
    { "type 1-2 stays", "Angle", Action::Type, "1-2", "1-2", 3 },
    { "paste 9.5 into Angle", "Angle", Action::Paste, "9.5", "95", 1 },
    { "paste x into Angle", "Angle", Action::Paste, "x", "", 0 },
    { "paste cut to the limit", "X1val", Action::Paste, "1.234567891", "1.23456", 7 },
    { "paste rejected beyond limit", "Zval", Action::Paste, "1a2b", "12", 1 },
};

// gtest finds this overload by argument-dependent lookup and shows the case by name; without it a
// failure would print the bytes of the struct.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

// The bool is true for the editor's own nested handlers and false for the one-pass ones. Each case
// gets a new editor.
class InputFilter : public ::testing::TestWithParam<std::tuple<FilterCase, bool>>
{
protected:
    FakePrompts prompts;
    RecordingSurface surface;
    Editor editor { prompts, surface };

    Field &field(const char *name)
    {
        EditorState &s = editor.state();
        // A std::string makes == compare characters, not pointers. A name that is neither X1val
        // nor Zval falls through to Angle.
        const std::string n = name;
        return n == "X1val" ? s.X1val : n == "Zval" ? s.Zval : s.Angle;
    }
};

TEST_P(InputFilter, LeavesTheNetEffectTextAndCaret)
{
    const auto &[c, nested] = GetParam();
    if (!nested)
        testing::installOnePassInputHandlers(editor.state());
    Field &f = field(c.field);
    editor.focusField(f);
    ASSERT_EQ(f.selectionLength(), 1u);
    if (c.action == Action::Paste) {
        testing::paste(editor, f, c.input);
    } else {
        // The filter sees the text after each key: "4005" grows to 4 and 40, then 400 resets to
        // "0" with the caret at 0, and the 5 goes in before the zero, giving "50" with caret 1.
        for (const char *key = c.input; *key; ++key)
            testing::typeKey(editor, f, *key);
    }
    EXPECT_EQ(f.text(), c.text);
    EXPECT_EQ(f.caret(), c.caret);
}

// The program's nested procedures and the one-pass net effect must agree on every case.
INSTANTIATE_TEST_SUITE_P(InputFilter, InputFilter,
    ::testing::Combine(::testing::ValuesIn(filterCases), ::testing::Bool()), [](const auto &info) {
        // Combine yields each case twice, and gtest needs unique names, so the suffix tells the
        // two runs apart.
        return testing::testName(std::get<0>(info.param).name)
            + (std::get<1>(info.param) ? "_nested" : "_one_pass");
    });

TEST(InputFilterWrites, PlotWriteBacksAndDeletionsPassUnchanged)
{
    FakePrompts prompts;
    RecordingSurface surface;
    for (bool nested : { false, true }) {
        SCOPED_TRACE(nested ? "nested" : "one pass");
        // Handlers are installed on one editor's state, so each pass needs an editor of its own.
        Editor editor(prompts, surface);
        EditorState &s = editor.state();
        if (!nested)
            testing::installOnePassInputHandlers(s);
        s.X1val.write("012.500");
        EXPECT_EQ(s.X1val.text(), "012.500");
        EXPECT_EQ(s.X1val.caret(), 0u);
        s.Angle.write("-90");
        EXPECT_EQ(s.Angle.text(), "-90");
        s.Angle.write("");
        EXPECT_EQ(s.Angle.text(), "");
        s.X1val.write("0");
        EXPECT_EQ(s.X1val.text(), "0");
        // A program write is filtered too.
        s.Zval.write("9z9");
        EXPECT_EQ(s.Zval.text(), "99");
        EXPECT_EQ(s.Zval.caret(), 1u);

        editor.focusField(s.Y1val);
        testing::backspace(editor, s.Y1val);
        EXPECT_EQ(s.Y1val.text(), "");
    }
}

TEST(InputFilterWrites, AFullFieldAfterPlotTakesNoKeyUntilReselected)
{
    FakePrompts prompts;
    RecordingSurface surface;
    Editor editor(prompts, surface);
    EditorState &s = editor.state();
    editor.focusField(s.X1val);
    testing::typeKey(editor, s.X1val, '5');
    editor.plot();
    ASSERT_EQ(s.X1val.text(), "005.000");
    EXPECT_EQ(s.X1val.caret(), 0u);
    // Plot filled the field with seven characters and selected nothing, so there is no room for a
    // key. Focusing again selects all seven, and the next key replaces them.
    testing::typeKey(editor, s.X1val, '7');
    EXPECT_EQ(s.X1val.text(), "005.000");
    editor.focusField(s.X1val);
    EXPECT_EQ(s.X1val.selectionLength(), 7u);
    testing::typeKey(editor, s.X1val, '7');
    EXPECT_EQ(s.X1val.text(), "7");
}

TEST(InputFilterWrites, NestedRunsShareTheScanPosition)
{
    FakePrompts prompts;
    RecordingSurface surface;
    Editor editor(prompts, surface);
    EditorState &s = editor.state();
    // Each of the three letters is taken out by writing the shortened text back, which starts the
    // handler again inside the running one. The fourth run finds nothing to remove and is the
    // innermost.
    editor.editField(s.X1val, "a1b2c3", 6);
    EXPECT_EQ(s.X1val.text(), "123");
    // The innermost run leaves the shared position at 4, one past "123"; each of the three outer
    // runs then steps it once more before its loop ends.
    EXPECT_EQ(s.TxtPos, 7);
}

} // namespace
} // namespace orvanel
