// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/editor_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvanel {
namespace {

// Checks how a text field keeps its text within the limit and its caret and selection within the
// text, and how the count line is formed. A write runs the change hook before it returns, while
// assign skips the hook and only notifies the observers.
TEST(Field, WriteCutsToLimitPutsCaretAtStartAndRunsHookInside)
{
    Field radius("5.0", 4);
    radius.setCaret(3);
    radius.select(0);
    radius.write("12.50");
    EXPECT_EQ(radius.text(), "12.5");
    EXPECT_EQ(radius.caret(), 0u);
    EXPECT_EQ(radius.selectionLength(), 0u);

    std::vector<std::string> seen;
    Field field("0", 7);
    // The write of abc calls the hook, whose own write calls it once more with ab; that text does
    // not match, so the nesting ends there.
    field.setChangeHook([&](Field &f) {
        seen.push_back(f.text());
        if (f.text() == "abc")
            f.write("ab"); // nests: the hook runs again before the outer write returns
    });
    field.write("abc");
    seen.push_back("returned");
    EXPECT_EQ(seen, (std::vector<std::string> { "abc", "ab", "returned" }));
    EXPECT_EQ(field.text(), "ab");
}

TEST(Field, CaretAndSelectionStayInsideTheText)
{
    Field field("12345", 7);
    field.setCaret(99);
    EXPECT_EQ(field.caret(), 5u);
    field.setCaret(1);
    field.select(99);
    // The selection starts at the caret: from 1, only 5 - 1 = 4 characters are left.
    EXPECT_EQ(field.selectionLength(), 4u);
    // The limit cuts nine characters to seven, and the caret asked for at 9 stops at 7.
    field.userEdit("123456789", 9);
    EXPECT_EQ(field.text(), "1234567");
    EXPECT_EQ(field.caret(), 7u);
}

TEST(Field, AssignDoesNotRunTheChangeHookButNotifies)
{
    int hookRuns = 0;
    int notifications = 0;
    Field field("0", 3);
    field.setChangeHook([&](Field &) { ++hookRuns; });
    const Connection counting = field.changed.connect([&] { ++notifications; });
    field.assign("12", 1);
    EXPECT_EQ(hookRuns, 0);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(field.caret(), 1u);
}

TEST(CountLine, StartsWithTwoSpacesAndChkPrntFormsItFromTheCounters)
{
    EditorState s;
    EXPECT_EQ(s.chkCount.text(), "0  0");
    // The last case takes both ends of the sixteen-bit range, twelve characters that must reach
    // the line uncut.
    struct Case
    {
        std::int16_t race, other;
        const char *line;
    } cases[] = { { 1, 0, "1 0" }, { 12, 3, "12 3" }, { -1, 4, "-1 4" },
        { 32767, -32768, "32767 -32768" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        s.RaceCount = c.race;
        s.OtherCount = c.other;
        chkPrnt(s);
        EXPECT_EQ(s.chkCount.text(), c.line);
    }
}

} // namespace
} // namespace orvanel
