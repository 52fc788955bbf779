// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entry_editing.h"
#include "core/plot_command.h"
#include "core/undo.h"
#include "map/gate_layer.h"
#include "map/track_map.h"
#include "no_direction_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// Checks that a gate layer and a track map keep up with the lists and fields behind them, and that
// a view point finds the right gate. The layer tests drive a GateLayer from a GateList, by its
// change signal or by a whole reset; the map tests edit an EditorState and let the TrackMap follow
// through its own subscriptions. Where layers follow a run of edits, each slot is compared with
// its entry read afresh, so a slot that was shifted or left stale shows. Points for the hit tests
// are map positions times the zoom.
const std::string good = "010.000 020.000  015.000 020.000  06.25 BANNERS STRPOLE";
const std::string bad = "garbage";

// What a layer must hold for a list: every entry read again from scratch.
void expectInStep(const GateLayer &layer, const GateList &list)
{
    ASSERT_EQ(layer.gates().size(), list.entries().size());
    int notDrawn = 0;
    for (int i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer.gates()[static_cast<std::size_t>(i)], gateFromEntry(list.at(i)));
        // An entry that gives no gate still has its slot, so layer and list indices stay equal;
        // the negation adds one for each such slot.
        notDrawn += !gateFromEntry(list.at(i));
    }
    EXPECT_EQ(layer.notDrawn(), notDrawn);
}

TEST(GateLayer, FollowsEveryKindOfListChange)
{
    // The steps build on each other, so their order matters. When the not drawn one is removed,
    // the list is 5 6 7 8, good, -1 2 3 4, bad, 1 2 3 4, and index 2 is the entry inserted two
    // steps earlier.
    struct Step
    {
        const char *name;
        std::function<void(GateList &)> change;
    } steps[] = {
        { "append", [](GateList &l) { l.append(good); } },
        { "append not drawn", [](GateList &l) { l.append(bad); } },
        { "append another", [](GateList &l) { l.append("1 2 3 4"); } },
        { "insert in front", [](GateList &l) { l.insert(0, "5 6 7 8"); } },
        { "insert in the middle, not drawn", [](GateList &l) { l.insert(2, "-1 2 3 4"); } },
        { "select", [](GateList &l) { l.select(1); } },
        { "remove the not drawn", [](GateList &l) { l.remove(2); } },
        { "remove the first", [](GateList &l) { l.remove(0); } },
        { "assign",
            [](GateList &l) {
                // The list has three entries before and after this, so a layer that went by the
                // size alone would keep its old gates. The count of those not drawn goes from 1 to
                // 2.
                l.assign({ bad, good, bad });
            } },
        { "clear", [](GateList &l) { l.clear(); } },
    };
    GateList list;
    GateLayer layer;
    // The layer does not subscribe by itself. The connection must be kept in a variable, since the
    // subscription ends with it.
    const Connection following = list.changed.connect([&](ListChange c) { layer.apply(list, c); });
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change(list);
        expectInStep(layer, list);
    }
}

TEST(GateLayer, HitsWithinFourViewPixelsOfALeftPostAtEveryZoom)
{
    GateList list;
    GateLayer layer;
    list.append("100 50 105 50 00.00 BANNER3 CHKPOLE");
    list.append(bad);
    layer.reset(list.entries());
    for (int zoom = MapZoom::minZoom; zoom <= MapZoom::maxZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        const MapZoom view(zoom);
        const double x = 100.0 * zoom;
        const double y = 50.0 * zoom;
        // Offsets from the left post in view pixels, so the same probes hold at each zoom. The
        // reach is a circle of radius 4 with its edge included: -2.8, 2.8 is about 3.96 away and
        // hits, 3, 3 is about 4.24 away and misses.
        struct Probe
        {
            double dx, dy;
            bool hit;
        } probes[] = {
            { 0, 0, true },
            { 4, 0, true },
            { 0, -4, true },
            { -2.8, 2.8, true },
            { 4.1, 0, false },
            { 3, 3, false },
            // The right post is no place to pick a gate.
            { 5.0 * zoom, 0, false },
        };
        for (const Probe &p : probes) {
            SCOPED_TRACE(std::to_string(p.dx) + "," + std::to_string(p.dy));
            const auto hit = layer.hit(view, { x + p.dx, y + p.dy });
            ASSERT_EQ(hit.has_value(), p.hit);
            if (hit) {
                EXPECT_EQ(hit->index, 0);
            }
        }
    }
}

TEST(GateLayer, TheNearestPostWinsAndTheLaterOneAtEqualDistance)
{
    GateList list;
    list.append("10 10 15 10");
    list.append("12 10 17 10");
    list.append("12 10 17 12"); // the same left post as the one before it
    GateLayer layer;
    layer.reset(list.entries());
    // At zoom 2 the left posts lie at 20, 20 and twice at 24, 20. The point 20.5, 20 is 0.5 from
    // the first and 3.5 from the others, so all are in reach and the distance decides; 23, 20 is 1
    // from both later ones.
    const MapZoom view(2);
    EXPECT_EQ(layer.hit(view, { 20.5, 20 })->index, 0);
    EXPECT_EQ(layer.hit(view, { 23, 20 })->index, 2);
}

class TrackMapTest : public ::testing::Test
{
protected:
    // Plots through the command, so the entry lands in the list of the current mode. A map that
    // already follows the state hears of the field writes before the entry is added.
    void plot(const char *x, const char *y, const char *angle)
    {
        s.X1val.write(x);
        s.Y1val.write(y);
        s.Angle.write(angle);
        plotCommand(s, preview);
    }

    EditorState s;
    testing::NoDirectionPreview preview;
};

TEST_F(TrackMapTest, FollowsTheStateAndTellsItsObserver)
{
    TrackMap map(s);
    std::vector<MapChange> changes;
    const Connection told
        = map.changed.connect([&](MapChange change) { changes.push_back(change); });

    plot("10", "20", "90");
    ASSERT_EQ(map.layer(MapList::Race).gates().size(), 1u);
    EXPECT_EQ(map.layer(MapList::Race).gates()[0], gateFromEntry(s.lstRace.at(0)));
    EXPECT_NE(std::ranges::find(changes, MapChange::Gates), changes.end());

    // The next gate follows the fields as they change, in the list mode's list; the gates
    // themselves did not change.
    changes.clear();
    s.X1val.write("30");
    EXPECT_EQ(changes, std::vector<MapChange> { MapChange::NextGate });
    // Only a change of the next gate is told: the same text again, or a field it does not
    // read, leaves it as it is.
    changes.clear();
    s.X1val.write("30");
    s.Zval.write("5");
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(map.nextGate());
    EXPECT_DOUBLE_EQ(map.nextGate()->left.x, 30);
    EXPECT_EQ(map.currentList(), MapList::Race);
    s.optOther.turnOn();
    EXPECT_EQ(map.currentList(), MapList::Other);
    EXPECT_EQ(changes, std::vector<MapChange> { MapChange::NextGate })
        << "the same gate in the other list's colour";
    s.Radius.write("abc");
    EXPECT_FALSE(map.nextGate());

    s.lstOther.assign({ "1 2 3 4", bad, bad });
    EXPECT_EQ(map.notDrawn(), 2);
    changes.clear();
    s.lstOther.select(0);
    // A new selection is drawn with the gates.
    EXPECT_EQ(changes, std::vector<MapChange> { MapChange::Gates });
}

TEST_F(TrackMapTest, FollowsEveryEditingCommand)
{
    TrackMap map(s);
    // Each command works on what the ones before it left. Both layers are checked after each step,
    // so a change applied to the wrong layer shows at the step that caused it.
    struct Step
    {
        const char *name;
        std::function<void()> command;
    } steps[] = {
        { "plot", [&] { plot("10", "20", "90"); } },
        { "plot again", [&] { plot("30", "40", "0"); } },
        { "plot a third", [&] { plot("50", "60", "180"); } },
        { "select", [&] { s.lstRace.select(1); } },
        { "insert", [&] { InsLst(s); } },
        { "undo", [&] { undoCommand(s); } },
        { "replace", [&] { RepLst(s); } },
        { "undo again", [&] { undoCommand(s); } },
        { "select the first", [&] { s.lstRace.select(0); } },
        { "delete", [&] { DelLst(s); } },
        { "non-race plot",
            [&] {
                s.optOther.turnOn();
                plot("200", "210", "45");
            } },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.command();
        expectInStep(map.layer(MapList::Race), s.lstRace);
        expectInStep(map.layer(MapList::Other), s.lstOther);
    }
    EXPECT_EQ(map.layer(MapList::Other).gates().size(), 1u);
}

TEST_F(TrackMapTest, StartsFromWhatTheListsHoldAndEndsItsSubscriptions)
{
    // Filled before the map exists, so the map can know these entries only by reading the lists
    // when it is made.
    s.lstRace.assign({ good, bad });
    int told = 0;
    {
        TrackMap map(s);
        const Connection c = map.changed.connect([&](MapChange) { ++told; });
        EXPECT_EQ(map.notDrawn(), 1);
        EXPECT_EQ(map.layer(MapList::Race).gates().size(), 2u);
    }
    // Gone: the state's changes reach nobody.
    plot("10", "20", "90");
    s.lstOther.append(good);
    EXPECT_EQ(told, 0);
}

TEST_F(TrackMapTest, PicksTheNearestGateOfEitherListAndTheRaceGateAtATie)
{
    s.lstRace.assign({ "10 10 15 10" });
    s.lstOther.assign({ "10 10 15 10", "12 10 17 10" });
    TrackMap map(s);
    // At zoom 2 the first gates of both lists lie at 20, 20, a tie at distance 0. The point 23, 20
    // is 3 from them but 1 from the non-race gate at 24, 20, so there the distance decides and not
    // the list.
    const MapZoom view(2);
    const auto tie = map.gateAt(view, { 20, 20 });
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->list, MapList::Race);
    const auto other = map.gateAt(view, { 23, 20 });
    ASSERT_TRUE(other);
    EXPECT_EQ(other->list, MapList::Other);
    EXPECT_EQ(other->index, 1);
    EXPECT_FALSE(map.gateAt(view, { 100, 100 }));
}

// A right-click edits the current list's gate, also where the other list has one on it or
// nearer; the other list's gate comes only where the current list has none.
TEST_F(TrackMapTest, RightClickEditsTheCurrentListsGateFirst)
{
    s.lstRace.assign({ "10 10 15 10", "40 40 45 40" });
    s.lstOther.assign({ "10 10 15 10", "12 10 17 10" });
    TrackMap map(s);
    const MapZoom view(2);
    // At zoom 2 the point 23, 20 is 1 from the second non-race gate and 3 from the first race
    // gate, which is still within the reach of 4, so race mode takes the race gate. At 80, 80
    // there is just the race gate from 40, 40.
    struct Case
    {
        const char *name;
        bool race;
        ViewPoint at;
        std::optional<MapList> list;
        int index;
    } cases[] = {
        { "non-race mode, on a gate of both lists", false, { 20, 20 }, MapList::Other, 0 },
        { "race mode, a non-race gate nearer", true, { 23, 20 }, MapList::Race, 0 },
        { "non-race mode, only a race gate there", false, { 80, 80 }, MapList::Race, 1 },
        { "nothing there", true, { 150, 150 }, std::nullopt, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (c.race ? s.optRace : s.optOther).turnOn();
        const auto hit = map.gateToEdit(view, c.at);
        // Guards the read of the expected list below as well, since only the hit is tested there.
        ASSERT_EQ(hit.has_value(), c.list.has_value());
        if (hit) {
            EXPECT_EQ(hit->list, *c.list);
            EXPECT_EQ(hit->index, c.index);
        }
    }
}

} // namespace
} // namespace orvanel
