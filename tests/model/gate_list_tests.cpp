// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gate_list.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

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

} // namespace
} // namespace orvanel
