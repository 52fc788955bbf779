// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/counter.h"
#include "model/editor_state.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// Checks the option groups, the state a new editor starts in and the bounds of the counters.
// Turning an option on switches its whole group before the click hook runs, so the hook can
// already read the new choice. The start checks pin the defaults: race mode, the start pole, the
// race list enabled and undo disabled.
TEST(OptionGroup, TurningOnRunsTheClickHookOnlyWhenTheOptionWasOff)
{
    EditorState s;
    int clicks = 0;
    s.optBanner2.setClickHook([&] {
        ++clicks;
        EXPECT_TRUE(s.optBanner2.isOn()); // runs after the group has switched
        EXPECT_FALSE(s.optSTRpole.isOn());
    });
    s.optBanner2.turnOn();
    s.optBanner2.turnOn();
    EXPECT_EQ(clicks, 1);
    // The group hands out the option object itself, so the addresses are compared.
    EXPECT_EQ(&s.objectType.selected(), &s.optBanner2);
    int onCount = 0;
    // Counted over the whole group, so an option that stayed on beside the new one would show.
    for (Option *o : s.objectType.options())
        onCount += o->isOn();
    EXPECT_EQ(onCount, 1);
}

TEST(EditorStart, IsRaceModeWithTheStartPole)
{
    EditorState s;
    EXPECT_TRUE(s.optRace.isOn() && s.optRace.isBold());
    EXPECT_FALSE(s.optOther.isOn() || s.optOther.isBold());
    EXPECT_TRUE(s.optSTRpole.isOn() && s.optSTRpole.isEnabled() && s.optSTRpole.isBold());
    for (Option *o : { &s.optBanner1, &s.optBanner2, &s.optBanner3 })
        EXPECT_FALSE(o->isOn() || o->isBold());
    EXPECT_TRUE(s.lstRace.isEnabled());
    EXPECT_FALSE(s.lstOther.isEnabled());
    EXPECT_TRUE(s.Label15.isBold());
    EXPECT_FALSE(s.Label16.isBold());
    EXPECT_EQ(s.Line1.width(), 2);
    EXPECT_EQ(s.Line2.width(), 2);
    EXPECT_EQ(s.Line3.width(), 1);
    EXPECT_EQ(s.Line4.width(), 1);
    EXPECT_EQ(s.Radius.text(), "5.0");
    EXPECT_EQ(s.Label10.caption(), "BANNERS STRPOLE");
    EXPECT_FALSE(s.mnuUndo.isEnabled());
    for (Field *f : { &s.X1val, &s.Y1val, &s.Angle, &s.Zval })
        EXPECT_EQ(f->text(), "0");
    for (Field *f : { &s.X2val, &s.Y2val, &s.Zelev, &s.Radian })
        EXPECT_EQ(f->text(), "");
    EXPECT_EQ(s.RaceUndoList.size(), 101u);
}

TEST(Counter, StepsThatLeaveTheSixteenBitRangeAreRefused)
{
    // One step from 32766 reaches the highest value. The next is refused and leaves the counter at
    // 32767 instead of wrapping round to -32768.
    std::int16_t c = 32766;
    EXPECT_TRUE(stepCounter(c, +1));
    EXPECT_EQ(c, 32767);
    EXPECT_FALSE(stepCounter(c, +1));
    EXPECT_EQ(c, 32767);
    c = -32768;
    EXPECT_FALSE(stepCounter(c, -1));
    EXPECT_EQ(c, -32768);
}

} // namespace
} // namespace orvanel
