// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/route_model.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using namespace testing;

const std::string pole = gateAround(100, 100, 0, 1, startPole);
const std::string facingAway = gateAround(120, 100, 180);
const std::string along = gateAround(140, 100, 0);

struct RouteModelTest : ::testing::Test
{
    EditorState state;
    HeightMap ground;
    const HeightMap *loaded = nullptr;
    Signal<> groundChanged;
    RouteModel model { state, [this] { return loaded; }, &groundChanged };
    int changes = 0;
    Connection counting = model.changed.connect([this] { ++changes; });

    // What a model built afresh over the same lists would find.
    std::vector<RouteFinding> fresh() const
    {
        const auto race = routeGates(state.lstRace.entries());
        const auto other = routeGates(state.lstOther.entries());
        return analyseRoute({ race, other, loaded }).findings;
    }
};

TEST_F(RouteModelTest, AnalysesNothingUntilFirstRead)
{
    state.lstRace.append(pole);
    state.lstRace.append(facingAway);
    EXPECT_EQ(model.generation(), 0u);
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(model.findings().size(), 1u);
    EXPECT_EQ(model.findings()[0].text, "Race gate 2 faces away from the route");
    EXPECT_EQ(model.generation(), 1u);
}

TEST_F(RouteModelTest, FollowsEveryKindOfListChange)
{
    const struct
    {
        const char *name;
        std::function<void(EditorState &)> change;
    } steps[] = {
        { "append", [](EditorState &s) { s.lstRace.append(pole); } },
        { "append facing away", [](EditorState &s) { s.lstRace.append(facingAway); } },
        { "append along", [](EditorState &s) { s.lstRace.append(along); } },
        { "insert a second pole", [](EditorState &s) { s.lstRace.insert(1, pole); } },
        { "remove the first", [](EditorState &s) { s.lstRace.remove(0); } },
        { "non-race pole", [](EditorState &s) { s.lstOther.append(pole); } },
        { "assign",
            [](EditorState &s) {
                s.lstRace.assign({ along, facingAway, "x" });
            } },
        { "clear", [](EditorState &s) { s.lstRace.clear(); } },
        { "clear the other", [](EditorState &s) { s.lstOther.clear(); } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        const int before = changes;
        step.change(state);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(model.findings(), fresh());
    }
    EXPECT_TRUE(model.findings().empty());
}

TEST_F(RouteModelTest, ANewSelectionChangesNothing)
{
    state.lstRace.append(pole);
    state.lstRace.append(facingAway);
    model.findings();
    const auto generation = model.generation();
    state.lstRace.select(1);
    state.lstRace.setEnabled(false);
    EXPECT_EQ(changes, 2);
    model.findings();
    EXPECT_EQ(model.generation(), generation);
}

TEST_F(RouteModelTest, ManyChangesOneAnalysis)
{
    model.findings();
    for (int i = 0; i < 5; ++i)
        state.lstOther.append(gateAround(20 + 10 * i, 20, 0));
    model.findings();
    model.profile();
    EXPECT_EQ(model.generation(), 2u);
}

TEST_F(RouteModelTest, FollowsTheGround)
{
    state.lstRace.append(gateAround(100, 100, 0, 6.25, startPole));
    EXPECT_TRUE(model.findings().empty());
    loaded = &ground; // flat at grey level 0: the gate stands 100 levels above it
    groundChanged.emit();
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(model.findings().size(), 1u);
    EXPECT_EQ(model.findings()[0].kind, FindingKind::OffGround);
    EXPECT_FALSE(model.profile().ground().empty());
    loaded = nullptr;
    groundChanged.emit();
    EXPECT_TRUE(model.findings().empty());
}

TEST_F(RouteModelTest, TheGroundTextsKeptBetweenAnalysesFollowTheGatesAndTheGround)
{
    // Grey level 32 (elevation 2) to the left of x = 120, 64 (elevation 4) from there on.
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(x, y, x < 120 ? 32 : 64);
    loaded = &ground;
    groundChanged.emit();
    const struct
    {
        const char *name;
        std::function<void()> change;
    } steps[] = {
        { "three gates at different heights",
            [this] {
                state.lstRace.assign({ gateAround(100, 100, 0, 3, startPole),
                    gateAround(130, 100, 0, 1), gateAround(150, 100, 0, 4) });
                state.lstOther.assign({ gateAround(60, 60, 0, 2.5) });
            } },
        { "one put in before them", [this] { state.lstRace.insert(0, gateAround(90, 90, 0, 6)); } },
        { "the second taken away", [this] { state.lstRace.remove(1); } },
        { "the non-race gate moved onto the high ground",
            [this] {
                state.lstOther.remove(0);
                state.lstOther.append(gateAround(160, 60, 0, 2.5));
            } },
        { "the ground raised",
            [this] {
                for (int y = 0; y < HeightMap::side; ++y)
                    for (int x = 0; x < HeightMap::side; ++x)
                        ground.setGrey(x, y, 96);
                groundChanged.emit();
            } },
        { "another ground given without a word, then a list change",
            [this] {
                static HeightMap other;
                loaded = &other;
                state.lstRace.append(gateAround(170, 100, 0, 1));
            } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(model.findings(), fresh());
    }
    EXPECT_FALSE(model.findings().empty());
}

TEST_F(RouteModelTest, MarksEveryGateAFindingNames)
{
    state.lstRace.assign({ pole, facingAway, along });
    state.lstOther.assign({ gateAround(10, 10, 0), entry(50, 50, 55, 50), entry(52, 48, 52, 52) });
    const std::vector<std::pair<GateRef, bool>> expected {
        { { MapList::Race, 0 }, false },
        { { MapList::Race, 1 }, true },
        { { MapList::Race, 2 }, false },
        { { MapList::Other, 0 }, false },
        { { MapList::Other, 1 }, true },
        { { MapList::Other, 2 }, true },
        { { MapList::Other, 3 }, false },
        { { MapList::Race, -1 }, false },
    };
    for (const auto &[gate, marked] : expected) {
        SCOPED_TRACE(gate.index);
        EXPECT_EQ(model.marked(gate), marked);
        EXPECT_EQ(model.notes(gate).empty(), !marked);
    }
    EXPECT_EQ(model.markedGates(),
        (std::vector<GateRef> {
            { MapList::Race, 1 }, { MapList::Other, 1 }, { MapList::Other, 2 } }));
    EXPECT_EQ(model.notes({ MapList::Race, 1 }), "Race gate 2 faces away from the route");
    EXPECT_EQ(model.notes({ MapList::Other, 2 }), "Non-race gate 2 crosses non-race gate 3");
}

TEST_F(RouteModelTest, NotesGiveEveryFindingOfAGate)
{
    // Gate 2 faces away and stands across a non-race gate.
    state.lstRace.assign({ pole, facingAway, along });
    state.lstOther.assign({ entry(118, 100, 122, 100) });
    EXPECT_EQ(model.notes({ MapList::Race, 1 }),
        "Race gate 2 faces away from the route\nRace gate 2 crosses non-race gate 1");
}

TEST_F(RouteModelTest, PlotsAndUndosFollowAsAFreshModelSeesThem)
{
    // A hill across the race route's way on flat ground at grey level 100.
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(x, y, x == 150 ? 140 : 100);
    loaded = &ground;
    groundChanged.emit();
    state.lstRace.assign({ gateAround(100, 100, 0, 6.25, startPole), gateAround(120, 100, 0, 6.25),
        gateAround(140, 100, 0, 6.25) });
    state.lstOther.assign({ gateAround(120, 140, 0, 9), entry(200, 200, 205, 200) });
    model.findings();
    // The list as it was before the last Plot, as Undo gives it back.
    std::vector<std::string> kept;
    const auto plot = [&](MapList list, std::string entry) {
        kept = gateList(state, list).entries();
        gateList(state, list).append(std::move(entry));
    };
    const auto undo = [&](MapList list) { gateList(state, list).assign(kept); };
    const struct
    {
        const char *name;
        std::function<void()> change;
        bool read = true;
    } steps[] = {
        { "a race gate over the hill, off the ground",
            [&] { plot(MapList::Race, gateAround(160, 100, 0, 8)); } },
        { "its Undo", [&] { undo(MapList::Race); } },
        { "a race gate turned round",
            [&] { plot(MapList::Race, gateAround(160, 100, 180, 6.25)); } },
        { "a non-race gate across another",
            [&] { plot(MapList::Other, entry(202, 198, 202, 202)); } },
        { "a non-race gate stacked on a race gate",
            [&] { plot(MapList::Other, gateAround(120.2, 100, 0, 6.25)); } },
        { "its Undo, unread", [&] { undo(MapList::Other); }, false },
        { "then the Plot again", [&] { plot(MapList::Other, gateAround(120.2, 100, 0, 6.25)); } },
        { "the last race gate dropped", [&] { state.lstRace.remove(state.lstRace.size() - 1); } },
        { "two Plots unread", [&] { plot(MapList::Race, gateAround(170, 110, 0, 6.25)); }, false },
        { "and the second read",
            [&] { plot(MapList::Race, gateFacing(150, 130, 120, 100, 6.25, startPole)); } },
        { "a Plot and its Undo unread", [&] { plot(MapList::Other, "not a gate"); }, false },
        { "and the Undo read", [&] { undo(MapList::Other); } },
        { "a gate not drawn", [&] { plot(MapList::Race, "not a gate"); } },
        { "a gate put in before the last",
            [&] { state.lstRace.insert(1, gateAround(90, 90, 0)); } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        if (!step.read)
            continue;
        RouteModel fresh(state, [this] { return loaded; });
        EXPECT_EQ(model.findings(), fresh.findings());
        EXPECT_EQ(model.profile(), fresh.profile());
        EXPECT_EQ(model.markedGates(), fresh.markedGates());
        for (const MapList list : { MapList::Race, MapList::Other }) {
            for (int i = 0; i < gateList(state, list).size(); ++i) {
                const GateRef gate { list, i };
                EXPECT_EQ(model.marked(gate), fresh.marked(gate));
                EXPECT_EQ(model.notes(gate), fresh.notes(gate));
            }
        }
    }
    EXPECT_FALSE(model.findings().empty());
}

TEST_F(RouteModelTest, ANonRaceGateAppendedKeepsTheVeryProfile)
{
    state.lstRace.assign({ pole, facingAway, along });
    state.lstOther.assign({ gateAround(10, 10, 0), gateAround(10, 40, 0) });
    const std::shared_ptr<const ElevationProfile> before = model.sharedProfile();
    state.lstOther.append(gateAround(30, 10, 0));
    EXPECT_EQ(model.sharedProfile(), before);
    state.lstRace.append(gateAround(160, 100, 0));
    EXPECT_NE(model.sharedProfile(), before);
    EXPECT_EQ(model.findings(), fresh());
}

TEST_F(RouteModelTest, AGateAppendedAndDroppedUnreadIsNoChange)
{
    state.lstRace.assign({ pole, facingAway, along });
    model.findings();
    const auto generation = model.generation();
    state.lstRace.append(gateAround(160, 100, 180));
    state.lstRace.remove(3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(model.findings(), fresh());
    EXPECT_EQ(model.generation(), generation);
}

TEST(RouteModel, EndsItsSubscriptionsWithItself)
{
    EditorState state;
    Signal<> groundChanged;
    {
        RouteModel model(state, {}, &groundChanged);
        state.lstRace.append(pole);
        EXPECT_EQ(model.findings().size(), 0u);
    }
    // Nothing of the model is called any more.
    state.lstRace.append(facingAway);
    groundChanged.emit();
}

} // namespace
} // namespace orvanel
