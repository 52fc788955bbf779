// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/route_analysis.h"
#include "route/segment_grid.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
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

// The texts of one analysis that the other does not have, each as often as it lacks it.
std::vector<std::string> textsBeyond(const RouteAnalysis &a, const RouteAnalysis &b)
{
    std::vector<std::string> of = texts(a);
    std::vector<std::string> without = texts(b);
    std::sort(of.begin(), of.end());
    std::sort(without.begin(), without.end());
    std::vector<std::string> beyond;
    std::set_difference(
        of.begin(), of.end(), without.begin(), without.end(), std::back_inserter(beyond));
    return beyond;
}

TEST(RouteAnalysis, AnAppendedGateExtendsTheAnalysisToTheWholeAnalysisOfTheNewRoute)
{
    const HeightMap hill = flatGround({ { 130, 100 }, { 131, 100 } }, 120);
    // Three race gates along y = 100 on the ground; the appended gate makes the fourth.
    const std::vector<std::string> three { gateAround(80, 100, 0, 6.25, startPole),
        gateAround(100, 100, 0, 6.25), gateAround(120, 100, 0, 6.25) };
    const auto threeThen = [&three](std::string last) {
        std::vector<std::string> race(three.begin(), three.end() - 1);
        race.push_back(std::move(last));
        return race;
    };
    // Far from everything: it only brings the number of drawn gates where the fixture needs it.
    // The crossings search sizes its grid by the number of lines (legs), and a grid of another
    // size leaves the whole analysis to do: 2, 5, 10, 17 ... after the append.
    const std::string far = entry(230, 20, 230, 24, 6.25);
    // Twenty-one gates of a fifth of a cell on one spot stand on each other: 210 pairs.
    const std::vector<std::string> heap(21, entry(60, 60, 60.2, 60));
    const std::vector<std::string> heap20(heap.begin(), heap.end() - 1);
    // 199 entries the map does not draw after the start pole, then 200.
    std::vector<std::string> undrawn { three[0] };
    undrawn.resize(200, "not a gate");
    std::vector<std::string> undrawn200 = undrawn;
    undrawn200.push_back("not a gate");
    std::vector<std::string> row;
    for (int i = 0; i < 16; ++i)
        row.push_back(entry(10 + 10 * i, 200, 10 + 10 * i, 204));
    const struct
    {
        const char *name;
        std::vector<std::string> race;
        std::vector<std::string> other;
        MapList list;
        std::string appended;
        const HeightMap *ground;
        // The texts the append brings and takes away, sorted; where the whole analysis is left
        // to do, some of them.
        std::vector<std::string> gained;
        std::vector<std::string> lost;
        bool extended = true;
    } cases[] = {
        { "the last gate no longer faces away", threeThen(gateFacing(120, 100, 110, 130, 6.25)), {},
            MapList::Race, gateFacing(115, 130, 110, 160, 6.25), nullptr, {},
            { "Race gate 3 faces away from the route" } },
        { "the last gate faces away from its leg out", three, {}, MapList::Race,
            gateFacing(110, 130, 100, 160, 6.25), nullptr,
            { "Race gate 3 faces away from the route" }, {} },
        { "the new gate faces away", three, {}, MapList::Race, gateAround(140, 100, 180, 6.25),
            nullptr, { "Race gate 4 faces away from the route" }, {} },
        { "the first race gate", {}, { entry(52, 48, 52, 52), far }, MapList::Race,
            entry(50, 50, 55, 50), nullptr,
            { "Race gate 1 crosses non-race gate 1",
                "The race list does not begin with a start pole" },
            {} },
        { "the second race gate faces the first away", { gateAround(100, 100, 180, 1, startPole) },
            { far, far }, MapList::Race, gateAround(120, 100, 0), nullptr,
            { "Race gate 1 faces away from the route" }, {} },
        { "gates crossing either side in the drawn order",
            { gateFacing(10, 10, 30, 30, 1, startPole), gateFacing(30, 30, 50, 50),
                gateFacing(50, 50, 60, 40) },
            { entry(52, 42, 52, 58), entry(200, 200, 205, 200), entry(202, 198, 202, 202) },
            MapList::Race, entry(45, 55, 55, 45), nullptr,
            { "Race gate 3 crosses race gate 4", "Race gate 4 crosses non-race gate 1" }, {} },
        { "the new leg crosses the route",
            { entry(11, 9, 9, 11, 1, startPole), entry(29, 30, 31, 30), entry(31, 11, 29, 9) }, {},
            MapList::Race, entry(11, 31, 9, 29), nullptr,
            { "The route crosses itself: race gates 1 to 2 and race gates 3 to 4" },
            { "Race gate 3 faces away from the route" } },
        { "stacked on gates of both lists",
            { three[0], gateAround(80, 60, 0), entry(60, 60, 64, 60) },
            { entry(60.5, 60.5, 64.5, 60.5), far }, MapList::Race, entry(60.2, 60, 64.2, 60),
            nullptr,
            { "Race gate 3 stands on race gate 4", "Race gate 4 stands on non-race gate 1" }, {} },
        { "a non-race gate stacked and crossing", { three[0], entry(60, 60, 64, 60) },
            { entry(62, 58, 62, 62) }, MapList::Other, entry(60.5, 60.5, 64.5, 60.5), nullptr,
            { "Non-race gate 1 crosses non-race gate 2", "Race gate 2 stands on non-race gate 2" },
            {} },
        { "off the ground and buried, before the non-race gate's", three,
            { gateAround(100, 150, 0, 10), far }, MapList::Race, gateAround(140, 100, 0, 7), &hill,
            { "Race gate 4 stands off the ground: left post 12 grey levels above the ground, "
              "right post 12 grey levels above the ground",
                "The leg of race gates 3 to 4 runs into the ground at 130, 100" },
            {} },
        { "a non-race gate off the ground", three, { gateAround(100, 150, 0, 10), far },
            MapList::Other, gateAround(100, 170, 0, 8), &hill,
            { "Non-race gate 3 stands off the ground: left post 28 grey levels above the ground, "
              "right post 28 grey levels above the ground" },
            {} },
        { "a race gate not drawn, before the non-race one", three, { "x" }, MapList::Race, "y",
            &hill, { "Race gate 4 is not drawn: its posts are not on the map" }, {} },
        { "a start pole appended", three, {}, MapList::Race,
            gateAround(140, 100, 0, 6.25, startPole), nullptr,
            { "Race gate 4 is a start pole, but only the first race gate may be one" }, {} },
        { "a start pole among the non-race gates", { three[0] }, { three[1] }, MapList::Other,
            gateAround(200, 100, 0, 1, startPole), nullptr,
            { "Non-race gate 2 is a start pole, but the start pole belongs first in the race "
              "list" },
            {} },
        { "a kind up to its limit", undrawn, {}, MapList::Other, "z", nullptr,
            { "Non-race gate 1 is not drawn: its posts are not on the map" }, {} },
        { "a kind past its limit", undrawn200, {}, MapList::Race, "z", nullptr,
            { "Not drawn: only the first 200 are listed" }, {}, false },
        { "stacked pairs past the limit", { three[0] }, heap20, MapList::Other,
            entry(60, 60, 60.2, 60), nullptr,
            { "Non-race gate 16 stands on non-race gate 21",
                "Stacked gates: only the first 200 are listed" },
            { "Non-race gate 19 stands on non-race gate 20" }, false },
        { "a kind that was past its limit", { three[0], "a", "b" }, heap, MapList::Race,
            gateAround(200, 200, 0), nullptr, {}, {}, false },
        { "the crossings grid made finer", {}, row, MapList::Other, entry(200, 100, 204, 100),
            nullptr, {}, {}, false },
        { "the route's grid made finer",
            { three[0], three[1], three[2], gateAround(140, 100, 0, 6.25),
                gateAround(160, 100, 0, 6.25) },
            {}, MapList::Race, gateAround(180, 100, 0, 6.25), nullptr, {}, {}, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto race = routeGates(c.race);
        const auto other = routeGates(c.other);
        auto raceAfter = race;
        auto otherAfter = other;
        (c.list == MapList::Race ? raceAfter : otherAfter)
            .push_back(RouteGate::fromEntry(c.appended));
        const RouteAnalysis before = analyseRoute({ race, other, c.ground });
        const RouteInput input { raceAfter, otherAfter, c.ground };
        const RouteAnalysis whole = analyseRoute(input);
        // The fixture does what it is named for.
        const std::vector<std::string> gained = textsBeyond(whole, before);
        const std::vector<std::string> lost = textsBeyond(before, whole);
        if (c.extended) {
            EXPECT_EQ(gained, c.gained);
            EXPECT_EQ(lost, c.lost);
        } else {
            EXPECT_TRUE(
                std::includes(gained.begin(), gained.end(), c.gained.begin(), c.gained.end()))
                << ::testing::PrintToString(gained);
            EXPECT_TRUE(std::includes(lost.begin(), lost.end(), c.lost.begin(), c.lost.end()))
                << ::testing::PrintToString(lost);
        }

        const std::optional<RouteAnalysis> extended = analyseAppend(before, input, c.list);
        ASSERT_EQ(extended.has_value(), c.extended);
        if (!extended)
            continue;
        EXPECT_EQ(extended->findings, whole.findings);
        EXPECT_EQ(extended->profile, whole.profile);
        // Taken back, the findings are those from before, in their places.
        std::vector<RouteFinding> findings = before.findings;
        std::optional<AppendedFindings> change
            = appendFindings(findings, whole.profile, input, c.list);
        ASSERT_TRUE(change);
        EXPECT_EQ(findings, whole.findings);
        takeBack(findings, *change);
        EXPECT_EQ(findings, before.findings);
    }
}

TEST(RouteAnalysis, FindingsAreListedInTheirOrderOfKindAndGates)
{
    // Both lists, each kind, pairs across the lists: the order an append merges by.
    const HeightMap hill = flatGround({ { 130, 100 }, { 131, 100 } }, 120);
    const auto race = routeGates({ gateAround(100, 100, 180, 3), "x", gateAround(140, 100, 0, 7),
        entry(45, 55, 55, 45), entry(60, 60, 64, 60), gateAround(200, 100, 0, 1, startPole) });
    const auto other = routeGates({ entry(52, 42, 52, 58), entry(60.5, 60.5, 64.5, 60.5), "y",
        gateAround(120, 120, 0, 9, startPole), entry(50, 48, 50, 52) });
    const RouteAnalysis a = analyseRoute({ race, other, &hill });
    ASSERT_GT(a.findings.size(), 10u);
    for (std::size_t i = 1; i < a.findings.size(); ++i) {
        SCOPED_TRACE(a.findings[i].text);
        EXPECT_TRUE(listedBefore(a.findings[i - 1], a.findings[i]));
        EXPECT_FALSE(listedBefore(a.findings[i], a.findings[i - 1]));
    }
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
