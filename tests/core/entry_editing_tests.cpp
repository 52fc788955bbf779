// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entry_editing.h"
#include "core/type_and_mode.h"
#include "core/undo.h"

#include "test_names.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using Entries = std::vector<std::string>;

// Makes the texts e0, e1 and so on up to e(n-1), so a name tells an entry's original place and the
// highest number is the newest. With 0 the list is empty.
Entries entries(int n)
{
    Entries e;
    for (int i = 0; i < n; ++i)
        e.push_back(std::to_string(i).insert(0, 1, 'e'));
    return e;
}

// One run of editing commands on a fresh state. A selection of -1 means that nothing is selected,
// before the commands as well as after them.
struct EditCase
{
    const char *name;
    bool race;
    int length;
    int selected;
    const char *commands; // D = Delete, I = Insert, R = Replace
    Entries expected;
    int expectedSelected;
    bool undoEnabled;
};

// Insert moves the last entry before the selected one, and the selection follows its entry: with
// e1 selected, "I" puts e4 before it and the index goes from 1 to 2, then a second "I" moves e3
// and gives 3. Replace puts the last entry in the selected place and clears the selection, so the
// list shrinks by one. Index 0 of a race list refuses both but can be deleted.
const EditCase editCases[] = {
    { "insert moves newest before selection", false, 5, 1, "I", { "e0", "e4", "e1", "e2", "e3" }, 2,
        true },
    { "insert twice", false, 5, 1, "II", { "e0", "e4", "e3", "e1", "e2" }, 3, true },
    { "replace", false, 5, 1, "R", { "e0", "e4", "e2", "e3" }, -1, true },
    { "race insert at start pole does nothing", true, 5, 0, "I", entries(5), 0, false },
    { "race replace at start pole does nothing", true, 5, 0, "R", entries(5), 0, false },
    { "race delete removes start pole", true, 5, 0, "D", { "e1", "e2", "e3", "e4" }, -1, true },
    { "race insert", true, 5, 1, "I", { "e0", "e4", "e1", "e2", "e3" }, 2, true },
    { "delete newest", false, 5, 4, "D", entries(4), -1, true },
    { "insert newest leaves list", false, 5, 4, "I", entries(5), -1, true },
    { "replace newest removes it", false, 5, 4, "R", entries(4), -1, true },
    { "delete twice", false, 5, 2, "DD", { "e0", "e1", "e3", "e4" }, -1, true },
    { "nothing selected", false, 5, -1, "DIR", entries(5), -1, false },
    { "empty list", false, 0, -1, "DIR", {}, -1, false },
    { "one entry delete", false, 1, 0, "D", {}, -1, true },
    { "one entry replace", false, 1, 0, "R", {}, -1, true },
    { "one entry insert", false, 1, 0, "I", entries(1), -1, true },
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a dump of
// the struct's bytes.
void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryEditing : public ::testing::TestWithParam<EditCase>
{
protected:
    void SetUp() override { installOptionHandlers(s); }
    EditorState s;
};

TEST_P(EntryEditing, ChangesOnlyTheListOfTheModeWithItsSelection)
{
    const EditCase &c = GetParam();
    // Race cases turn no option on, so they also rely on a new state being in race mode.
    if (!c.race)
        s.optOther.turnOn();
    GateList &list = c.race ? s.lstRace : s.lstOther;
    std::int16_t &count = c.race ? s.RaceCount : s.OtherCount;
    GateList &untouched = c.race ? s.lstOther : s.lstRace;
    list.assign(entries(c.length));
    // The count is a field apart from the list, so the setup has to make the two agree before a
    // command runs.
    count = static_cast<std::int16_t>(c.length);
    list.select(c.selected);

    for (const char *command = c.commands; *command; ++command) {
        switch (*command) {
        case 'D':
            DelLst(s);
            break;
        case 'I':
            InsLst(s);
            break;
        case 'R':
            RepLst(s);
            break;
        }
    }
    EXPECT_EQ(list.entries(), c.expected);
    EXPECT_EQ(list.selected(), c.expectedSelected);
    EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    // Undo shows that a command acted, not that the entries differ: inserting the newest entry
    // before itself leaves the five as they were, yet enables it.
    EXPECT_EQ(s.mnuUndo.isEnabled(), c.undoEnabled);
    EXPECT_EQ(untouched.size(), 0);
    // The count line is rewritten whether or not anything changed.
    const auto n = std::to_string(c.expected.size());
    EXPECT_EQ(s.chkCount.text(), c.race ? n + " 0" : "0 " + n);
}

INSTANTIATE_TEST_SUITE_P(EntryEditing, EntryEditing, ::testing::ValuesIn(editCases),
    [](const ::testing::TestParamInfo<EditCase> &info) {
        // GoogleTest accepts only distinct names of letters, digits and underscores here, so case
        // names must stay different after the conversion.
        return testing::testName(info.param.name);
    });

TEST(EntryEditing, EntryLineJoinsTheFieldsWithOneAndTwoSpaces)
{
    EditorState s;
    s.X1val.assign("010.000", 0);
    s.Y1val.assign("020.000", 0);
    s.X2val.assign("013.536", 0);
    s.Y2val.assign("023.536", 0);
    s.Zelev.assign("08.00", 0);
    s.Label10.setCaption("BANNER3 CHKPOLE");
    EXPECT_EQ(entryLine(s), "010.000 020.000  013.536 023.536  08.00 BANNER3 CHKPOLE");
}

TEST(EntryEditing, TwoEntryRaceListReplaceLeavesOneAndTheRuleChoosesBanner3)
{
    EditorState s;
    installOptionHandlers(s);
    s.lstRace.assign(entries(2));
    s.RaceCount = 2;
    s.optBanner1.turnOn();
    // The selected entry is also the newest, so Replace just removes it and e0 remains. Banner 1
    // was turned on first to make the rule's move to banner 3 visible.
    s.lstRace.select(1);
    RepLst(s);
    EXPECT_EQ(s.lstRace.entries(), entries(1));
    EXPECT_EQ(s.RaceCount, 1);
    EXPECT_TRUE(s.optBanner3.isOn());
    EXPECT_FALSE(s.optSTRpole.isEnabled());
    EXPECT_EQ(s.Label10.caption(), "BANNER3 CHKPOLE");
}

} // namespace
} // namespace orvanel
