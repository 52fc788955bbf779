// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gate_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvanel {
namespace {

// Checks how a gate list keeps its selection on the same entry while others come and go, and how a
// copy with one slot per entry is told to follow. The list shifts the selected index itself. A
// ListChange describes one edit, and its step method weighs it against the two sizes to answer
// whether the copy keeps its slots, makes one, drops one or reads the whole list again.
TEST(GateListSelection, FollowsItsEntryAndIsLostWithIt)
{
    GateList list;
    for (const char *e : { "e0", "e1", "e2" })
        list.append(e);
    list.select(1);
    list.append("e3");
    EXPECT_EQ(list.selected(), 1) << "append leaves the selection";
    list.insert(1, "x");
    EXPECT_EQ(list.selected(), 2) << "insert at the selection moves it with its entry";
    EXPECT_EQ(list.at(2), "e1");
    // The list is now e0, x, e1, e2, e3 with e1 selected at 2, so index 3 lies behind the
    // selection.
    list.insert(3, "y");
    EXPECT_EQ(list.selected(), 2) << "insert after the selection leaves it";
    list.remove(0);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(list.at(1), "e1");
    list.remove(1);
    EXPECT_EQ(list.selected(), -1) << "removing the selected entry leaves nothing selected";
    list.select(0);
    list.clear();
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.at(0), "") << "an index outside the list reads as the empty text";
}

// A replacement is one change, and leaves the selection as an insertion before the entry and
// the removal of the old one would.
TEST(GateListSelection, AReplacedEntryIsOneChange)
{
    GateList list;
    list.assign({ "e0", "e1", "e2" });
    std::vector<ListChange> told;
    const Connection c = list.changed.connect([&](ListChange change) { told.push_back(change); });
    const struct
    {
        const char *name;
        int selected;
        int index;
        int selectedAfter;
    } cases[] = {
        { "before the selection", 2, 1, 2 },
        { "after it", 0, 1, 0 },
        { "the selected entry", 1, 1, -1 },
        { "none selected", -1, 0, -1 },
    };
    for (const auto &r : cases) {
        SCOPED_TRACE(r.name);
        list.select(r.selected);
        told.clear();
        list.replace(r.index, "new");
        EXPECT_EQ(list.at(r.index), "new");
        EXPECT_EQ(list.size(), 3);
        EXPECT_EQ(list.selected(), r.selectedAfter);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kind, ListChange::Kind::Replaced);
        EXPECT_EQ(told[0].index, r.index);
    }
    told.clear();
    list.replace(3, "past the end");
    EXPECT_TRUE(told.empty());
}

// A copy kept one slot per entry follows a change step by step only where the change fits it.
TEST(GateList, ChangeStepsForACopyOfTheEntries)
{
    using Kind = ListChange::Kind;
    using Step = ListChange::Step;
    const struct
    {
        const char *name;
        ListChange change;
        int kept;
        int listSize;
        Step step;
    } cases[] = {
        { "selection", { Kind::Selection, 1 }, 3, 3, Step::Keep },
        { "enabled", { Kind::Enabled, -1 }, 3, 3, Step::Keep },
        { "appended", { Kind::Appended, 3 }, 3, 4, Step::Make },
        { "inserted at the front", { Kind::Inserted, 0 }, 3, 4, Step::Make },
        { "inserted past the end", { Kind::Inserted, 5 }, 3, 4, Step::ReadAll },
        { "appended, copy behind", { Kind::Appended, 3 }, 2, 4, Step::ReadAll },
        { "removed", { Kind::Removed, 2 }, 3, 2, Step::Drop },
        { "removed outside the copy", { Kind::Removed, 3 }, 3, 2, Step::ReadAll },
        { "removed, no index", { Kind::Removed, -1 }, 3, 2, Step::ReadAll },
        { "replaced", { Kind::Replaced, 2 }, 3, 3, Step::Remake },
        { "replaced outside the copy", { Kind::Replaced, 3 }, 3, 4, Step::ReadAll },
        { "reset", { Kind::Reset, -1 }, 3, 0, Step::ReadAll },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.change.step(c.kept, c.listSize), c.step);
    }
}

} // namespace
} // namespace orvanel
