// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/route_check.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// A race route along +X whose second and fourth gates face away.
const std::vector<std::string> route { gateAround(100, 100, 0, 1, startPole),
    gateAround(120, 100, 180), gateAround(140, 100, 0), gateAround(160, 100, 180) };

struct RouteCheckTest : ::testing::Test
{
    EditorState state;
    MapList takingInput = MapList::Race;
    RouteCheck check { state, {}, nullptr, [this](MapList list) { return list == takingInput; } };
    std::vector<GateRef> told;
    Connection hearing = check.gateChosen.connect([this](GateRef gate) { told.push_back(gate); });

    Texts texts() const
    {
        Texts all;
        for (const RouteCheck::Row &row : check.rows())
            all.push_back(row.text);
        return all;
    }
};

// The runs applied to the rows shown before, as a view applies them to its list.
Texts applied(Texts shown, const RouteCheck &check)
{
    std::size_t at = 0;
    for (const EditRun &run : check.runs()) {
        const auto from = shown.begin() + static_cast<std::ptrdiff_t>(at);
        switch (run.kind) {
        case EditRun::Kind::Keep:
            break;
        case EditRun::Kind::Replace:
            for (std::size_t i = at; i < at + run.count; ++i)
                shown[i] = check.rows()[i].text;
            break;
        case EditRun::Kind::Remove:
            shown.erase(from, from + static_cast<std::ptrdiff_t>(run.count));
            continue;
        case EditRun::Kind::Insert:
            for (std::size_t i = at; i < at + run.count; ++i)
                shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(i), check.rows()[i].text);
            break;
        }
        at += run.count;
    }
    return shown;
}

TEST_F(RouteCheckTest, RowsFollowTheListsThroughTheRunsOfEachUpdate)
{
    const struct
    {
        const char *name;
        std::function<void(EditorState &)> change;
        Texts rows;
        std::vector<EditRun> runs; // empty: not checked
    } steps[] = {
        { "first read", [](EditorState &s) { s.lstRace.assign(route); },
            { "Race gate 2 faces away from the route", "Race gate 4 faces away from the route" },
            { { EditRun::Kind::Insert, 2 } } },
        { "a delete", [](EditorState &s) { s.lstRace.remove(1); },
            { "Race gate 3 faces away from the route" }, {} },
        { "an undo", [](EditorState &s) { s.lstRace.assign(route); },
            { "Race gate 2 faces away from the route", "Race gate 4 faces away from the route" },
            {} },
        { "a gate along the route at the end",
            [](EditorState &s) { s.lstRace.append(gateAround(180, 100, 0)); },
            { "Race gate 2 faces away from the route", "Race gate 4 faces away from the route" },
            { { EditRun::Kind::Keep, 2 } } },
        { "one facing away at the end",
            [](EditorState &s) { s.lstRace.append(gateAround(200, 100, 180)); },
            { "Race gate 2 faces away from the route", "Race gate 4 faces away from the route",
                "Race gate 6 faces away from the route" },
            { { EditRun::Kind::Keep, 2 }, { EditRun::Kind::Insert, 1 } } },
        { "no finding",
            [](EditorState &s) {
                s.lstRace.assign({ route[0], route[2] });
            },
            { "No findings" }, {} },
        { "emptied", [](EditorState &s) { s.lstRace.clear(); }, { "No findings" }, {} },
    };
    Texts shown;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change(state);
        ASSERT_TRUE(check.update());
        EXPECT_EQ(texts(), step.rows);
        if (!step.runs.empty()) {
            EXPECT_EQ(check.runs(), step.runs);
        }
        EXPECT_EQ(applied(shown, check), texts());
        shown = texts();
        EXPECT_FALSE(check.update()) << "nothing new to show";
    }
}

// A Plot or its Undo tells its edit of the findings: the runs from it are those the search
// finds, and the rows those a check read afresh shows.
TEST_F(RouteCheckTest, RowsFollowAPlotsEditAsTheSearchFindsIt)
{
    std::vector<std::string> kept;
    const auto plot = [&](GateList &list, std::string entry) {
        kept = list.entries();
        list.append(std::move(entry));
    };
    const auto undo = [&](GateList &list) { list.assign(kept); };
    const struct
    {
        const char *name;
        std::function<void()> change;
        bool told; // whether the model tells the edit
    } steps[] = {
        { "first read",
            [&] {
                state.lstRace.assign(
                    { route[0], gateAround(120, 100, 0), gateAround(140, 100, 180) });
            },
            false },
        { "a gate facing away", [&] { plot(state.lstRace, gateAround(160, 100, 180)); }, true },
        { "its Undo", [&] { undo(state.lstRace); }, true },
        { "the last gate turned back to", [&] { plot(state.lstRace, gateAround(120, 104, 180)); },
            true },
        // The crossings search's grid grows with this gate: the whole analysis.
        { "a non-race gate stacked", [&] { plot(state.lstOther, gateAround(120.2, 100, 0)); },
            false },
        { "a non-race gate across", [&] { plot(state.lstOther, entry(115, 100, 125, 100)); },
            true },
        { "its Undo", [&] { undo(state.lstOther); }, true },
        { "a gate not drawn", [&] { plot(state.lstOther, "not a gate"); }, true },
        { "a gate put in before", [&] { state.lstRace.insert(1, gateAround(90, 90, 0)); }, false },
    };
    Texts shown;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ASSERT_TRUE(check.update());
        EXPECT_EQ(check.model().lastEdit().has_value(), step.told);
        RouteCheck fresh(state, {}, nullptr, {});
        fresh.update();
        ASSERT_EQ(check.rows().size(), fresh.rows().size());
        for (std::size_t i = 0; i < fresh.rows().size(); ++i) {
            EXPECT_EQ(check.rows()[i].text, fresh.rows()[i].text);
            EXPECT_EQ(check.rows()[i].kind, fresh.rows()[i].kind);
            EXPECT_EQ(check.rows()[i].gates, fresh.rows()[i].gates);
        }
        const Texts now = texts();
        EXPECT_EQ(check.runs(),
            (editScript<std::string, std::string>(
                shown, now, [](const std::string &a, const std::string &b) { return a == b; })));
        EXPECT_EQ(applied(shown, check), now);
        shown = now;
    }
}

TEST_F(RouteCheckTest, TheNoFindingsRowNamesNoKindAndChoosesNothing)
{
    check.update();
    ASSERT_EQ(texts(), Texts { "No findings" });
    const RouteCheck::Row &row = check.rows()[0];
    EXPECT_FALSE(row.choosable());
    EXPECT_STREQ(row.kindName(), "");
    EXPECT_EQ(check.choose(0), std::nullopt);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(check.chosen(), std::nullopt);

    state.lstRace.assign(route);
    check.update();
    EXPECT_TRUE(check.rows()[0].choosable());
    EXPECT_STREQ(check.rows()[0].kindName(), "Facing");
}

TEST_F(RouteCheckTest, ARowChoosesItsGateInTheListThatTakesInput)
{
    // Race gate 3 and non-race gate 1 stand on the same place: one row names both.
    state.lstRace.assign(route);
    state.lstOther.assign({ route[2] });
    check.update();
    ASSERT_EQ(texts(),
        (Texts { "Race gate 2 faces away from the route", "Race gate 4 faces away from the route",
            "Race gate 3 stands on non-race gate 1" }));
    const struct
    {
        const char *name;
        MapList takes;
        int row;
        std::optional<GateRef> chosen;
    } cases[] = {
        { "a race gate's row", MapList::Race, 1, GateRef { MapList::Race, 3 } },
        { "the same in Other mode", MapList::Other, 1, GateRef { MapList::Race, 3 } },
        { "a pair in Race mode", MapList::Race, 2, GateRef { MapList::Race, 2 } },
        { "a pair in Other mode", MapList::Other, 2, GateRef { MapList::Other, 0 } },
        { "past the last row", MapList::Race, 3, std::nullopt },
        { "before the first", MapList::Race, -1, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        takingInput = c.takes;
        EXPECT_EQ(check.choose(c.row), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(check.chosen(), c.chosen);
            EXPECT_EQ(told, std::vector<GateRef> { *c.chosen });
        } else {
            EXPECT_TRUE(told.empty());
        }
    }
}

TEST_F(RouteCheckTest, MoreThanTwoHundredOfAKindEndInANoteThatChoosesNothing)
{
    std::vector<std::string> race { gateAround(10, 20, 0, 1, startPole) };
    for (int i = 0; i < 205; ++i)
        race.push_back(gateAround(12 + i, 20 + (i % 2) * 20, 180));
    state.lstRace.assign(race);
    check.update();
    std::size_t facing = 0;
    for (const RouteCheck::Row &row : check.rows())
        facing += row.kind == FindingKind::Facing;
    ASSERT_EQ(facing, 201u);
    const auto note
        = std::find_if(check.rows().begin(), check.rows().end(), [](const RouteCheck::Row &row) {
              return row.kind == FindingKind::Facing && row.gates.empty();
          });
    ASSERT_NE(note, check.rows().end());
    EXPECT_EQ(note->text, "Facing: only the first 200 are listed");
    EXPECT_TRUE(note->choosable()) << "a row to choose, though it names no gate";
    EXPECT_EQ(check.choose(static_cast<int>(note - check.rows().begin())), std::nullopt);
}

TEST_F(RouteCheckTest, MarksAndNotesOnlyWhileShown)
{
    state.lstRace.assign(route);
    const MapZoom view { 2 };
    std::vector<ViewPoint> places;
    check.choose(GateRef { MapList::Race, 2 });
    check.markPlaces(view, places);
    EXPECT_TRUE(places.empty());
    EXPECT_EQ(check.chosenPlace(view), std::nullopt);
    EXPECT_EQ(check.notes({ MapList::Race, 1 }), "");
    EXPECT_FALSE(check.hasModel()) << "nothing of the route is worked out while hidden";

    ASSERT_TRUE(check.show(true));
    EXPECT_FALSE(check.show(true));
    check.markPlaces(view, places);
    // The middles of race gates 2 and 4 at zoom 2.
    EXPECT_EQ(places, (std::vector<ViewPoint> { { 240, 200 }, { 320, 200 } }));
    EXPECT_EQ(check.chosenPlace(view), (ViewPoint { 280, 200 }));
    EXPECT_EQ(check.notes({ MapList::Race, 1 }), "Race gate 2 faces away from the route");
    // A chosen gate that is gone is marked nowhere.
    check.choose(GateRef { MapList::Other, 5 });
    EXPECT_EQ(check.chosenPlace(view), std::nullopt);
}

} // namespace
} // namespace orvanel
