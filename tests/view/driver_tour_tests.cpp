// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/driver_tour.h"
#include "view/ground_renderer.h"
#include "view_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orvanel {
namespace {

using testing::northGate;
using testing::viewEntry;

constexpr double pi = std::numbers::pi;

// Four gates up the map, then one to the east: legs of 40, 30, 37 (with a rise of 2.5) and 20.
std::vector<std::string> raceTrack()
{
    return { northGate(100, 200, 2, "BANNERS STRPOLE"), northGate(100, 160, 4),
        northGate(100, 130, 5.75), northGate(100, 93, 8.25), northGate(120, 93, 5.75) };
}

TEST(DriverTour, StandsAtEachGateLookingAtTheNext)
{
    DriverTour tour;
    tour.setTrack(raceTrack(), {}, nullptr);
    ASSERT_EQ(tour.stopCount(), 5);
    struct Case
    {
        int gate;
        double heading;
        const char *title;
        const char *description;
    };
    const Case cases[] = {
        { 0, pi, "Race gate 1 of 5",
            "Race gate 1, elevation 2, looking at race gate 2, 40 cells ahead, 2 higher" },
        { 2, pi, "Race gate 3 of 5",
            "Race gate 3, elevation 5.75, looking at race gate 4, 37 cells ahead, 2.5 higher" },
        { 3, pi / 2, "Race gate 4 of 5",
            "Race gate 4, elevation 8.25, looking at race gate 5, 20 cells ahead, 2.5 lower" },
        // The last gate looks along the way into it.
        { 4, pi / 2, "Race gate 5 of 5",
            "Race gate 5, elevation 5.75, the last gate, looking on from race gate 4" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gate);
        tour.goToRaceGate(c.gate);
        const Camera camera = tour.camera();
        EXPECT_NEAR(std::remainder(camera.heading - c.heading, 2 * pi), 0, 1e-9);
        EXPECT_EQ(tour.title(), c.title);
        EXPECT_EQ(tour.description(), c.description);
    }
    tour.goToRaceGate(2);
    const Camera at = tour.camera();
    EXPECT_DOUBLE_EQ(at.x, 100);
    EXPECT_DOUBLE_EQ(at.y, 130);
    EXPECT_DOUBLE_EQ(at.eye, 5.75 + view::eyeHeight);
    EXPECT_TRUE(tour.setHeightFactor(4));
    EXPECT_DOUBLE_EQ(tour.camera().eye, (5.75 + view::eyeHeight) * 4);
    EXPECT_DOUBLE_EQ(tour.camera().x, 100) << "the factor moves nothing across";
    EXPECT_FALSE(tour.setHeightFactor(40 / 10));
    EXPECT_TRUE(tour.setHeightFactor(0));
    EXPECT_EQ(tour.heightFactor(), 1);
}

TEST(DriverTour, KeysStepOverGatesTheMapDoesNotDraw)
{
    std::vector<std::string> race = raceTrack();
    race.insert(race.begin() + 1, "not a gate");
    DriverTour tour;
    tour.setTrack(race, {}, nullptr);
    EXPECT_EQ(tour.raceCount(), 6);
    EXPECT_EQ(tour.title(), "Race gate 1 of 6");
    EXPECT_TRUE(tour.step(1));
    EXPECT_EQ(tour.title(), "Race gate 3 of 6");
    EXPECT_TRUE(tour.last());
    EXPECT_EQ(tour.title(), "Race gate 6 of 6");
    EXPECT_FALSE(tour.step(1)) << "nothing after the last";
    EXPECT_TRUE(tour.step(-2));
    EXPECT_EQ(tour.title(), "Race gate 4 of 6");
    EXPECT_TRUE(tour.first());
    EXPECT_FALSE(tour.first());
    EXPECT_FALSE(tour.goToRaceGate(1)) << "not drawn";
    EXPECT_TRUE(tour.goToRaceGate(5));
    EXPECT_EQ(*tour.raceGate(), 5);
}

TEST(DriverTour, LookAroundLastsUntilTheNextGate)
{
    DriverTour tour;
    tour.setTrack(raceTrack(), {}, nullptr);
    tour.look(0.5, 0.2);
    EXPECT_NEAR(tour.camera().heading, std::remainder(pi + 0.5, 2 * pi), 1e-9);
    EXPECT_DOUBLE_EQ(tour.camera().pitch, 0.2);
    tour.look(0, 5);
    EXPECT_DOUBLE_EQ(tour.camera().pitch, view::maxPitch);
    // A change of the lists elsewhere keeps it; a step ends it.
    std::vector<std::string> race = raceTrack();
    race.push_back(northGate(140, 93));
    tour.setTrack(race, {}, nullptr);
    EXPECT_DOUBLE_EQ(tour.camera().pitch, view::maxPitch);
    EXPECT_TRUE(tour.step(1));
    EXPECT_DOUBLE_EQ(tour.camera().pitch, 0);
    EXPECT_NEAR(tour.camera().heading, pi, 1e-9);
}

TEST(DriverTour, FollowsDeleteAndUndoOfTheListsByPlace)
{
    DriverTour tour;
    std::vector<std::string> race = raceTrack();
    tour.setTrack(race, {}, nullptr);
    tour.goToRaceGate(2);
    race.erase(race.begin() + 2);
    tour.setTrack(race, {}, nullptr);
    EXPECT_EQ(tour.title(), "Race gate 3 of 4") << "the next gate took its place";
    EXPECT_DOUBLE_EQ(tour.camera().y, 93);
    tour.setTrack(raceTrack(), {}, nullptr);
    EXPECT_EQ(tour.title(), "Race gate 3 of 5");
    EXPECT_DOUBLE_EQ(tour.camera().y, 130);
    tour.last();
    race.resize(2);
    tour.setTrack(race, {}, nullptr);
    EXPECT_EQ(tour.title(), "Race gate 2 of 2") << "the list grew shorter: its last gate";
    tour.setTrack({}, { northGate(50, 50) }, nullptr);
    EXPECT_FALSE(tour.raceGate());
    EXPECT_EQ(tour.title(), "Driver's view");
    EXPECT_EQ(tour.description(), "No race gates on the map");
    EXPECT_EQ(tour.gates().size(), 1u);
    EXPECT_FALSE(tour.step(1));
}

TEST(DriverTour, SingleGateLooksTheWayTheGateFaces)
{
    DriverTour tour;
    // Left post west of the right post: its driver faces north. Turned about, south.
    tour.setTrack({ viewEntry(97.5, 50, 102.5, 50, 6.25, "BANNERS STRPOLE") }, {}, nullptr);
    EXPECT_NEAR(std::remainder(tour.camera().heading - pi, 2 * pi), 0, 1e-9);
    EXPECT_EQ(tour.description(), "Race gate 1, elevation 6.25, the only race gate");
    EXPECT_EQ(tour.title(), "Race gate 1 of 1");
    tour.setTrack({ viewEntry(102.5, 50, 97.5, 50, 1) }, {}, nullptr);
    EXPECT_NEAR(tour.camera().heading, 0, 1e-9);
    tour.play();
    EXPECT_FALSE(tour.playing()) << "no route to fly";
}

TEST(DriverTour, CameraAtTheLastAndOnlyGateSeesWhatLiesAhead)
{
    // A non-race gate ten cells on along the way into the last gate, and one behind it.
    const std::vector<std::string> other = { northGate(100, 83), northGate(100, 120) };
    struct Case
    {
        std::vector<std::string> race;
    };
    const Case cases[] = {
        { { northGate(100, 130), northGate(100, 93) } },
        { { northGate(100, 93) } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.race.size());
        DriverTour tour;
        tour.setTrack(c.race, other, nullptr);
        tour.last();
        std::vector<std::uint32_t> pixels(160 * 90);
        GroundRenderer renderer;
        renderer.render({ pixels.data(), 160, 90, 160 }, tour.camera(), tour.gates());
        // The cyan band ahead across the middle column, ten cells off; the race gate the
        // camera stands in and the gate behind are out of sight.
        int cyan = 0;
        for (int v = 0; v < 90; ++v) {
            if (renderer.depth(80, v) > 9.99f && renderer.depth(80, v) < 10.01f)
                ++cyan;
        }
        EXPECT_GT(cyan, 0);
        // Posts as near as the camera's own gate would show unfaded.
        for (const std::uint32_t p : pixels)
            EXPECT_NE(p, view::postColour);
    }
}

TEST(DriverTour, FlyThroughGlidesThroughTheMiddlesWithAnEasedHeading)
{
    DriverTour tour;
    tour.setTrack(raceTrack(), {}, nullptr);
    tour.setSpeed(10);
    tour.goToRaceGate(2);
    tour.play();
    ASSERT_TRUE(tour.playing());
    // Half way up the 37-cell leg to gate 4, still heading north, half way up in height.
    EXPECT_TRUE(tour.advance(1.85));
    EXPECT_NEAR(tour.camera().y, 130 - 18.5, 1e-9);
    EXPECT_NEAR(tour.camera().eye, 7 + view::eyeHeight, 1e-9);
    EXPECT_NEAR(tour.camera().heading, pi, 1e-9);
    EXPECT_EQ(tour.title(), "Race gate 3 of 5");
    EXPECT_EQ(
        tour.description(), "Between race gate 3 and race gate 4, 19 cells before race gate 4");
    // Four cells before gate 4 the heading is half way round to the east; at the gate, east.
    tour.advance(1.45);
    EXPECT_NEAR(tour.camera().y, 97, 1e-9);
    EXPECT_NEAR(std::remainder(tour.camera().heading - 3 * pi / 4, 2 * pi), 0, 1e-9);
    double last = tour.camera().heading;
    // The turn runs one way only, without a jump.
    for (int i = 0; i < 41; ++i) {
        tour.advance(0.01);
        const double now = tour.camera().heading;
        EXPECT_LE(now, last + 1e-12);
        EXPECT_LT(last - now, 0.1);
        last = now;
    }
    EXPECT_EQ(tour.title(), "Race gate 4 of 5");
    EXPECT_NEAR(tour.camera().heading, pi / 2, 1e-9);
    // On to the end, where it stops at the last gate; Space there starts again.
    while (tour.advance(0.5)) { }
    EXPECT_FALSE(tour.playing());
    EXPECT_EQ(tour.title(), "Race gate 5 of 5");
    EXPECT_DOUBLE_EQ(tour.distance(), tour.routeLength());
    EXPECT_DOUBLE_EQ(tour.routeLength(), 127);
    tour.togglePlay();
    EXPECT_TRUE(tour.playing());
    EXPECT_EQ(tour.title(), "Race gate 1 of 5");
    tour.togglePlay();
    EXPECT_FALSE(tour.playing());
    EXPECT_FALSE(tour.advance(1));
}

} // namespace
} // namespace orvanel
