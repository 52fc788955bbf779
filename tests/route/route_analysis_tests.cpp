// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/route_analysis.h"
#include "route/segment_grid.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using namespace testing;

struct Track
{
    const char *name;
    std::vector<std::string> race;
    std::vector<std::string> other;
    std::vector<std::string> texts; // every finding, in order
};

std::vector<std::string> texts(const RouteAnalysis &analysis)
{
    std::vector<std::string> result;
    for (const RouteFinding &f : analysis.findings)
        result.push_back(f.text);
    return result;
}

void expectFindings(const std::vector<Track> &tracks, const HeightMap *ground = nullptr)
{
    for (const Track &track : tracks) {
        SCOPED_TRACE(track.name);
        const auto race = routeGates(track.race);
        const auto other = routeGates(track.other);
        EXPECT_EQ(texts(analyseRoute({ race, other, ground })), track.texts);
    }
}

// Three race gates along +X, 20 cells apart; the one at `at` turned to the heading.
std::vector<std::string> straight(int at, double heading)
{
    std::vector<std::string> race;
    for (int i = 0; i < 3; ++i)
        race.push_back(
            gateAround(100 + 20 * i, 100, i == at ? heading : 0, 1, i == 0 ? startPole : banner));
    return race;
}

TEST(RouteAnalysis, FacingAwayIsAnAngleOverNinetyDegreesWithTheLeg)
{
    // Heading 0 puts the right post at +Y (down the map) and the driver faces +X, along the
    // route; the heading is then the angle with the leg.
    expectFindings({
        { "all along the route", straight(1, 0), {}, {} },
        { "turned 89 degrees", straight(1, 89), {}, {} },
        { "turned 91 degrees", straight(1, 91), {}, { "Race gate 2 faces away from the route" } },
        { "turned -89 degrees", straight(1, -89), {}, {} },
        { "turned -91 degrees", straight(1, -91), {}, { "Race gate 2 faces away from the route" } },
        { "turned round", straight(1, 180), {}, { "Race gate 2 faces away from the route" } },
        { "the start pole turned round", straight(0, 180), {},
            { "Race gate 1 faces away from the route" } },
        // The last gate has only the leg into it.
        { "the last gate turned 89 degrees", straight(2, 89), {}, {} },
        { "the last gate turned 91 degrees", straight(2, 91), {},
            { "Race gate 3 faces away from the route" } },
        // The posts swapped is the same as turned round: the left post is on the driver's left.
        { "posts swapped",
            { gateAround(100, 100, 0, 1, startPole), entry(120, 102, 120, 98),
                gateAround(140, 100, 0) },
            {}, { "Race gate 2 faces away from the route" } },
        // Down the map (+Y), the driver's left is +X: heading 270 puts the right post at -X.
        { "down the map",
            { gateAround(100, 100, 270, 1, startPole), gateAround(100, 120, 270),
                gateAround(100, 140, 270) },
            {}, {} },
        { "down the map, turned the other way",
            { gateAround(100, 100, 270, 1, startPole), gateAround(100, 120, 90),
                gateAround(100, 140, 270) },
            {}, { "Race gate 2 faces away from the route" } },
        { "one gate has no route", { gateAround(100, 100, 180, 1, startPole) }, {}, {} },
    });
}

TEST(RouteAnalysis, FacingSkipsTheGatesTheMapDoesNotDraw)
{
    // Gate 2 is not drawn: the route runs from gate 1 to gate 3, which the last gate's rule
    // then judges by the leg into it, and the numbers stay those of the list.
    expectFindings({
        { "gap in the route",
            { gateAround(100, 100, 0, 1, startPole), "garbage", gateAround(140, 100, 91) }, {},
            { "Race gate 2 is not drawn: its posts are not on the map",
                "Race gate 3 faces away from the route" } },
    });
}

TEST(RouteAnalysis, CrossingGatesCrossBetweenTheirPostsAndDoNotJustTouch)
{
    const std::string across = entry(50, 50, 55, 50);
    expectFindings({
        { "crossing", {}, { across, entry(52, 48, 52, 52) },
            { "Non-race gate 1 crosses non-race gate 2" } },
        { "touching with a post", {}, { across, entry(52, 50, 52, 54) }, {} },
        { "touching post to post", {}, { across, entry(55, 50, 58, 54) }, {} },
        { "apart", {}, { across, entry(52, 51, 52, 54) }, {} },
        { "a race gate across a non-race gate", { gateAround(52, 50, 180, 1, startPole) },
            { across }, { "Race gate 1 crosses non-race gate 1" } },
    });
}

TEST(RouteAnalysis, CrossingGatesGivesThePointWhereTheyCross)
{
    const auto other = routeGates({ entry(50, 50, 55, 50), entry(52, 48, 52, 52) });
    const RouteAnalysis a = analyseRoute({ {}, other, nullptr });
    ASSERT_EQ(a.findings.size(), 1u);
    EXPECT_EQ(a.findings[0].kind, FindingKind::CrossingGates);
    EXPECT_EQ(a.findings[0].gates,
        (std::vector<GateRef> { { MapList::Other, 0 }, { MapList::Other, 1 } }));
    EXPECT_EQ(a.findings[0].point, (MapPoint { 52, 50 }));
}

// A route through four middles, each gate facing the next (the last along the leg into it).
std::vector<std::string> route(std::vector<MapPoint> middles)
{
    std::vector<std::string> race;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        const MapPoint from = i + 1 < middles.size() ? middles[i] : middles[i - 1];
        const MapPoint to = i + 1 < middles.size() ? middles[i + 1] : middles[i];
        race.push_back(gateFacing(middles[i].x, middles[i].y, middles[i].x + to.x - from.x,
            middles[i].y + to.y - from.y, 1, i == 0 ? startPole : banner));
    }
    return race;
}

TEST(RouteAnalysis, CrossingRouteIsTwoLegsThatAreNotNeighboursCrossing)
{
    expectFindings({
        // Posts a whole cell either side of whole middles, so that the middles are exact.
        { "a figure of eight",
            { entry(11, 9, 9, 11, 1, startPole), entry(29, 30, 31, 30), entry(31, 11, 29, 9),
                entry(11, 31, 9, 29) },
            {}, { "The route crosses itself: race gates 1 to 2 and race gates 3 to 4" } },
        { "ending on an earlier leg",
            { entry(11, 9, 9, 11, 1, startPole), entry(29, 30, 31, 30), entry(31, 11, 29, 9),
                entry(21, 21, 19, 19) },
            {}, {} },
        { "a zigzag", route({ { 10, 10 }, { 30, 30 }, { 50, 10 }, { 70, 30 } }), {}, {} },
        // Neighbouring legs share their gate; turning back over it is no crossing.
        { "back over the last leg", route({ { 10, 10 }, { 50, 10 }, { 30, 10 } }), {}, {} },
    });
}

TEST(RouteAnalysis, StackedGatesHaveBothPostsLessThanACellApart)
{
    const std::string gate = entry(60, 60, 64, 60);
    expectFindings({
        { "half a cell off", {}, { gate, entry(60.5, 60.5, 64.5, 60.5) },
            { "Non-race gate 1 stands on non-race gate 2" } },
        { "turned about", {}, { gate, entry(64.2, 60, 60.2, 60) },
            { "Non-race gate 1 stands on non-race gate 2" } },
        { "the same entry twice", {}, { gate, gate },
            { "Non-race gate 1 stands on non-race gate 2" } },
        { "exactly a cell off", {}, { gate, entry(61, 60, 65, 60) }, {} },
        { "one post near, the other far", {}, { gate, entry(60.5, 60, 60.5, 64) }, {} },
        { "a race gate on a non-race gate", { gate }, { entry(60.5, 60, 64.5, 60) },
            { "The race list does not begin with a start pole",
                "Race gate 1 stands on non-race gate 1" } },
    });
}

TEST(RouteAnalysis, StackedGatesStandingBothWaysRoundCountOnceTowardsTheLimit)
{
    // Twenty gates of a fifth of a cell on one spot: each pair stands on each other both the
    // same way round and turned about, 190 pairs, which are under the limit and all listed.
    const std::vector<std::string> other(20, entry(60, 60, 60.2, 60));
    const auto gates = routeGates(other);
    const RouteAnalysis a = analyseRoute({ {}, gates, nullptr });
    std::size_t stacked = 0;
    for (const RouteFinding &f : a.findings) {
        EXPECT_EQ(f.kind, FindingKind::StackedGates) << f.text;
        stacked += f.kind == FindingKind::StackedGates && f.gates.size() == 2;
    }
    EXPECT_EQ(stacked, 190u);
    EXPECT_EQ(a.findings.back().text, "Non-race gate 19 stands on non-race gate 20");
}

TEST(RouteAnalysis, StartPoleFirstInTheRaceListAndNowhereElse)
{
    const std::string pole = entry(10, 10, 10, 15, 1, startPole);
    const std::string other = entry(100, 10, 100, 15);
    expectFindings({
        { "in its place", { pole, entry(30, 10, 30, 15) }, {}, {} },
        { "missing", { entry(30, 10, 30, 15) }, {},
            { "The race list does not begin with a start pole" } },
        { "a label that only holds the word", { entry(10, 10, 10, 15, 1, "STRPOLE CHKPOLE") }, {},
            { "The race list does not begin with a start pole" } },
        { "a second one", { pole, entry(30, 10, 30, 15, 1, startPole) }, {},
            { "Race gate 2 is a start pole, but only the first race gate may be one" } },
        { "among the non-race gates", { pole }, { other, entry(100, 40, 100, 45, 1, startPole) },
            { "Non-race gate 2 is a start pole, but the start pole belongs first in the race "
              "list" } },
        { "an empty race list", {}, { other }, {} },
        // An entry the map cannot draw still counts by its label.
        { "not drawn, but a start pole", { "300 10 300 15 01.00 BANNERS STRPOLE" }, {},
            { "Race gate 1 is not drawn: its posts are not on the map" } },
    });
}

TEST(RouteAnalysis, NotDrawnNamesTheEntryByItsNumber)
{
    const std::string pole = entry(10, 10, 10, 15, 1, startPole);
    expectFindings({
        { "beyond the map", { pole }, { entry(10, 40, 10, 45), "256.001 10 256 15 01.00 x" },
            { "Non-race gate 2 is not drawn: its posts are not on the map" } },
        { "on the far edge", { pole }, { "256 50 256 55 01.00 x" }, {} },
        { "no numbers", { pole, "hello" }, {},
            { "Race gate 2 is not drawn: its posts are not on the map" } },
    });
}

// Flat ground at grey level 100 (elevation 6.25), with some cells set higher.
HeightMap flatGround(std::vector<std::pair<int, int>> hill = {}, std::uint8_t hillGrey = 0)
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, 100);
    for (const auto &[x, y] : hill)
        map.setGrey(x, y, hillGrey);
    return map;
}

TEST(RouteAnalysis, OffTheGroundAsTheMapFlagsIt)
{
    const HeightMap ground = flatGround();
    // Elevation 6.25 stands on grey level 100; the map flags more than one grey level.
    expectFindings(
        {
            { "on the ground", { gateAround(100, 100, 0, 6.25, startPole) }, {}, {} },
            { "less than a grey level above", { gateAround(100, 100, 0, 6.31, startPole) }, {},
                {} },
            { "two grey levels below", { gateAround(100, 100, 0, 6.12, startPole) }, {},
                { "Race gate 1 stands off the ground: left post 2.08 grey levels below the "
                  "ground, right post 2.08 grey levels below the ground" } },
            { "a non-race gate high above", { gateAround(100, 100, 0, 6.25, startPole) },
                { gateAround(100, 150, 0, 10) },
                { "Non-race gate 1 stands off the ground: left post 60 grey levels above the "
                  "ground, right post 60 grey levels above the ground" } },
            { "no elevation in the entry", { "98 100 102 100 BANNERS STRPOLE" }, {}, {} },
        },
        &ground);
    // Without a height map there is nothing to compare with.
    expectFindings({ { "no height map", { gateAround(100, 100, 0, 10, startPole) }, {}, {} } });
}

TEST(RouteAnalysis, BuriedLegIsGroundMoreThanAGreyLevelAboveTheLine)
{
    // Two gates on the ground 40 cells apart along y = 100; a hill in cells x 120 and 121.
    const auto leg = [](double firstElevation) {
        return std::vector<std::string> { gateAround(100, 100, 0, firstElevation, startPole),
            gateAround(140, 100, 0, 6.25) };
    };
    const HeightMap grazed = flatGround({ { 120, 100 }, { 121, 100 } }, 101);
    const HeightMap hill = flatGround({ { 120, 100 }, { 121, 100 } }, 102);
    // Exactly 1/16 above a line at 6.25 is grazing; the line from 6.24 passes just under it.
    expectFindings({ { "grazing at exactly 1/16", leg(6.25), {}, {} } }, &grazed);
    expectFindings({ { "just over 1/16", leg(6.24), {},
                       { "The leg of race gates 1 to 2 runs into the ground at 120, 100" } } },
        &grazed);
    expectFindings({ { "a hill 2/16 high", leg(6.25), {},
                       { "The leg of race gates 1 to 2 runs into the ground at 120, 100" } } },
        &hill);
    expectFindings({ { "no hill", leg(6.25), {}, {} } }, nullptr);
}

TEST(RouteAnalysis, BuriedLegNamesTheFirstPointAndBothGates)
{
    // The leg runs along the diagonal; the ground rises in two places, the first one wins.
    const HeightMap ground = flatGround({ { 30, 30 }, { 50, 50 } }, 120);
    const auto race = routeGates(
        { gateFacing(20, 20, 60, 60, 6.25, startPole), gateFacing(60, 60, 100, 100, 6.25) });
    const RouteAnalysis a = analyseRoute({ race, {}, &ground });
    ASSERT_EQ(a.findings.size(), 1u);
    EXPECT_EQ(a.findings[0].kind, FindingKind::BuriedLeg);
    EXPECT_EQ(
        a.findings[0].gates, (std::vector<GateRef> { { MapList::Race, 0 }, { MapList::Race, 1 } }));
    ASSERT_TRUE(a.findings[0].point);
    // The first quarter-cell step along the diagonal that lands in the cell (30, 30): step 57,
    // since 56 steps end 9.9 cells on along each axis.
    const double along = 20 + 57 * 0.25 / std::numbers::sqrt2;
    EXPECT_NEAR(a.findings[0].point->x, along, 0.01);
    EXPECT_NEAR(a.findings[0].point->y, along, 0.01);
}

TEST(RouteAnalysis, CleanOvalTrackHasNoFindings)
{
    const HeightMap ground = flatGround();
    const auto race = routeGates(ovalTrack(24, 6.25));
    const auto other = routeGates({ gateAround(128, 128, 0, 6.25), gateAround(140, 128, 0, 6.25) });
    const RouteAnalysis a = analyseRoute({ race, other, &ground });
    EXPECT_EQ(texts(a), std::vector<std::string> {});
    EXPECT_EQ(a.profile.gates().size(), 24u);
}

TEST(RouteAnalysis, OneKindListsAtMostItsLimitAndSaysSo)
{
    std::vector<std::string> race { gateAround(10, 10, 0, 1, startPole) };
    for (int i = 0; i < route::findingsPerKindLimit + 5; ++i)
        race.push_back("not a gate");
    const auto gates = routeGates(race);
    const RouteAnalysis a = analyseRoute({ gates, {}, nullptr });
    ASSERT_EQ(a.findings.size(), static_cast<std::size_t>(route::findingsPerKindLimit) + 1);
    EXPECT_EQ(a.findings.back().kind, FindingKind::NotDrawn);
    EXPECT_TRUE(a.findings.back().gates.empty());
    EXPECT_EQ(a.findings.back().text, "Not drawn: only the first 200 are listed");
    EXPECT_EQ(a.findings[199].text, "Race gate 201 is not drawn: its posts are not on the map");
}

TEST(RouteAnalysis, FindingsComeInTheOrderOfTheirKinds)
{
    const auto race = routeGates({ entry(50, 50, 55, 50), "x", gateAround(80, 50, 180) });
    const auto other = routeGates({ entry(52, 48, 52, 52) });
    const RouteAnalysis a = analyseRoute({ race, other, nullptr });
    std::vector<FindingKind> kinds;
    for (const RouteFinding &f : a.findings)
        kinds.push_back(f.kind);
    EXPECT_EQ(kinds,
        (std::vector<FindingKind> { FindingKind::NotDrawn, FindingKind::StartPole,
            FindingKind::Facing, FindingKind::CrossingGates }));
}

// The grid must find exactly the crossings that comparing every pair finds.
TEST(SegmentGrid, FindsEveryCrossingThatComparingAllPairsFinds)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 256);
    std::uniform_int_distribution<int> cell(0, 64);
    for (const double longest : { 3.0, 40.0, 400.0 }) {
        SCOPED_TRACE(longest);
        std::vector<Segment> segments;
        for (int i = 0; i < 400; ++i) {
            // Half of them on whole cells, where ends touch and lines meet bucket edges.
            const bool onGrid = i % 2 == 0;
            const MapPoint a = onGrid ? MapPoint { cell(random) * 4.0, cell(random) * 4.0 }
                                      : MapPoint { coordinate(random), coordinate(random) };
            std::uniform_real_distribution<double> offset(-longest, longest);
            MapPoint b { std::clamp(a.x + offset(random), 0.0, 256.0),
                std::clamp(a.y + offset(random), 0.0, 256.0) };
            if (onGrid)
                b = { std::round(b.x / 4) * 4, std::round(b.y / 4) * 4 };
            segments.push_back({ a, b });
        }
        std::vector<std::pair<std::size_t, std::size_t>> all;
        for (std::size_t i = 0; i < segments.size(); ++i)
            for (std::size_t j = i + 1; j < segments.size(); ++j)
                if (segmentsCross(segments[i], segments[j]))
                    all.emplace_back(i, j);
        std::vector<std::pair<std::size_t, std::size_t>> near;
        SegmentGrid(segments).forEachNearPair([&](std::size_t i, std::size_t j) {
            if (segmentsCross(segments[i], segments[j]))
                near.emplace_back(i, j);
            return true;
        });
        std::sort(near.begin(), near.end());
        if (longest > 10) {
            EXPECT_GT(all.size(), 0u);
        }
        EXPECT_EQ(near, all);
    }
}

TEST(SegmentGrid, VisitsEachPairOnceAndStopsWhenAsked)
{
    // Two long segments that share every bucket along the diagonal.
    const std::vector<Segment> segments { { { 0, 0 }, { 256, 256 } }, { { 0, 1 }, { 255, 256 } },
        { { 256, 0 }, { 0, 256 } } };
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    SegmentGrid(segments).forEachNearPair([&](std::size_t i, std::size_t j) {
        pairs.emplace_back(i, j);
        return true;
    });
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(
        pairs, (std::vector<std::pair<std::size_t, std::size_t>> { { 0, 1 }, { 0, 2 }, { 1, 2 } }));
    int calls = 0;
    SegmentGrid(segments).forEachNearPair([&](std::size_t, std::size_t) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
}

TEST(RouteAnalysis, EachKindsTipIsItsNameAndFacingTellsHowToTurnTheGate)
{
    for (const FindingKind kind : { FindingKind::NotDrawn, FindingKind::StartPole,
             FindingKind::StackedGates, FindingKind::CrossingGates, FindingKind::CrossingRoute,
             FindingKind::OffGround, FindingKind::BuriedLeg }) {
        EXPECT_EQ(findingKindTip(kind), findingKindName(kind));
    }
    EXPECT_EQ(findingKindTip(FindingKind::Facing),
        "Facing: F in the Edit tool turns the selected gate about");
}

} // namespace
} // namespace orvanel
