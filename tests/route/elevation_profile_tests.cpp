// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/elevation_profile.h"
#include "route/profile_frame.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace orvanel {
namespace {

using namespace testing;

// Middles (10, 10), (13, 14) and (13, 26): legs of 5 and 12 cells; elevations 1, 2 and 1.5.
std::vector<RouteGate> threeGates()
{
    return routeGates({ entry(8, 10, 12, 10, 1, startPole), entry(11, 14, 15, 14, 2),
        entry(11, 26, 15, 26, 1.5) });
}

// Flat at grey level 16 (elevation 1) but for one cell of grey level 200 on the second leg.
HeightMap knownGround()
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, 16);
    map.setGrey(13, 20, 200);
    return map;
}

TEST(ElevationProfile, ThreeGatesOverAKnownGround)
{
    const HeightMap ground = knownGround();
    const auto race = threeGates();
    const ElevationProfile profile(race, &ground);

    EXPECT_EQ(profile.gates(),
        (std::vector<ProfileGate> { { 0, { 10, 10 }, 0, 1, 1 }, { 1, { 13, 14 }, 5, 2, 1 },
            { 2, { 13, 26 }, 17, 1.5, 1 } }));
    ASSERT_EQ(profile.legs().size(), 2u);
    EXPECT_EQ(profile.legs()[0], (ProfileLeg { 0, 1, 5, 1, std::nullopt, std::nullopt }));
    // The second leg runs down x = 13 and meets the high cell 6 cells on, 11 along the route.
    EXPECT_EQ(profile.legs()[1], (ProfileLeg { 1, 2, 12, -0.5, MapPoint { 13, 20 }, 11 }));
    EXPECT_EQ(profile.length(), 17);
    EXPECT_EQ(profile.bottom(), 0);
    EXPECT_EQ(profile.top(), 16);

    // Every quarter cell from the first gate to the last, the high cell four samples wide.
    std::vector<ProfilePoint> band;
    for (int k = 0; k <= 68; ++k) {
        const double x = k * 0.25;
        band.push_back({ x, x >= 11 && x < 12 ? 12.5 : 1 });
    }
    EXPECT_EQ(profile.ground(), band);
}

TEST(ElevationProfile, WithoutAHeightMapThereIsNoGround)
{
    const auto race = threeGates();
    const ElevationProfile profile(race, nullptr);
    EXPECT_TRUE(profile.ground().empty());
    ASSERT_EQ(profile.gates().size(), 3u);
    EXPECT_EQ(profile.gates()[1].ground, std::nullopt);
    EXPECT_FALSE(profile.legs()[1].buried());
    EXPECT_EQ(profile.text({ ProfileHit::Kind::Gate, 1 }), "Race gate 2: elevation 2");
}

TEST(ElevationProfile, SkipsGatesTheMapDoesNotDrawAndKeepsTheirNumbers)
{
    auto race = routeGates({ entry(8, 10, 12, 10, 1, startPole), "not drawn",
        entry(11, 14, 15, 14, 2), "98 100 102 100 BANNER3 CHKPOLE" });
    const ElevationProfile profile(race, nullptr);
    ASSERT_EQ(profile.gates().size(), 3u);
    EXPECT_EQ(profile.gates()[1].index, 2);
    // A gate without an elevation stands on the route; its legs have no rise.
    EXPECT_EQ(profile.gates()[2].elevation, std::nullopt);
    EXPECT_EQ(profile.legs()[0].rise, 1);
    EXPECT_EQ(profile.legs()[1].rise, std::nullopt);
    EXPECT_EQ(profile.text({ ProfileHit::Kind::Leg, 0 }),
        "Race gates 1 to 3: 5 cells, rise 1, grade 0.2 per cell");
    EXPECT_EQ(profile.text({ ProfileHit::Kind::Gate, 2 }), "Race gate 4: no elevation");
}

TEST(ElevationProfile, PointerOverAGateOrALeg)
{
    const HeightMap ground = knownGround();
    const auto race = threeGates();
    const ElevationProfile profile(race, &ground);
    // 10 pixels a cell across and 10 an elevation unit up, inside the 14-pixel margins; the 17
    // cells of route on an axis of 18.
    const ProfileFrame frame(profile, 18 * 10 + 28, 16 * 10 + 28);
    ASSERT_EQ(frame.toView({ 5, 2 }).x, 64);
    ASSERT_EQ(frame.toView({ 5, 2 }).y, 154);

    const struct
    {
        const char *name;
        ViewPoint at;
        std::optional<ProfileHit> hit;
        const char *text;
    } cases[] = {
        { "on the second gate's dot", { 64, 154 }, ProfileHit { ProfileHit::Kind::Gate, 1 },
            "Race gate 2: elevation 2, ground 1" },
        { "near it", { 66, 153 }, ProfileHit { ProfileHit::Kind::Gate, 1 }, nullptr },
        { "just beyond the hit radius", { 70, 154 }, ProfileHit { ProfileHit::Kind::Leg, 1 },
            nullptr },
        { "the first gate, at the left edge", { 14, 164 }, ProfileHit { ProfileHit::Kind::Gate, 0 },
            "Race gate 1: elevation 1, ground 1" },
        { "over the first leg, high above it", { 30, 50 }, ProfileHit { ProfileHit::Kind::Leg, 0 },
            "Race gates 1 to 2: 5 cells, rise 1, grade 0.2 per cell" },
        { "over the second leg", { 100, 100 }, ProfileHit { ProfileHit::Kind::Leg, 1 },
            "Race gates 2 to 3: 12 cells, rise -0.5, grade -0.04 per cell, into the ground at "
            "13, 20" },
        { "above the plot", { 100, 5 }, std::nullopt, nullptr },
        { "right of the route, in the room after it", { 190, 100 }, std::nullopt, nullptr },
        { "left of the route", { 5, 100 }, std::nullopt, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = profile.hit(frame, c.at);
        EXPECT_EQ(hit, c.hit);
        if (hit && c.text) {
            EXPECT_EQ(profile.text(*hit), c.text);
        }
    }
}

TEST(ElevationProfile, FrameMapsBothWays)
{
    const auto race = threeGates();
    const ElevationProfile profile(race, nullptr);
    const ProfileFrame frame(profile, 400, 120);
    for (const ProfilePoint p : { ProfilePoint { 0, 0 }, { 17, 16 }, { 8.5, 3.25 } }) {
        const ProfilePoint back = frame.toProfile(frame.toView(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // The axis runs on to 18 cells: the route's 17 rounded up to a step of 16 / 8.
    EXPECT_DOUBLE_EQ(frame.toView({ 18, 0 }).x, frame.right());
    EXPECT_LT(frame.toView({ 17, 0 }).x, frame.right());
    EXPECT_EQ(frame.toView({ 17, 0 }).y, frame.bottomEdge());
    EXPECT_EQ(frame.toView({ 0, 16 }).y, frame.topEdge());
}

TEST(ElevationProfile, TheAxisRoundsTheLengthUpToAnEighthOfItsPowerOfTwo)
{
    const struct
    {
        double length;
        double shown;
    } cases[] = {
        { 0, 1 }, // a route of one gate still has a width
        { -3, 1 },
        { 16, 16 }, // a power of two and every whole step stay
        { 17, 18 },
        { 30, 30 },
        { 31.5, 32 },
        { 1000, 1024 },
        { 3000, 3072 },
        { 0.3, 0.3125 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const double shown = ProfileFrame::shownLength(c.length);
        EXPECT_EQ(shown, c.shown);
        if (c.length > 0) {
            EXPECT_GE(c.length / shown, 8.0 / 9);
        }
    }
}

TEST(ElevationProfile, ChangedFromTheGateBeforeTheFirstDifference)
{
    const HeightMap ground = knownGround();
    const auto race = threeGates();
    const ElevationProfile three(race, &ground);
    const std::vector<RouteGate> two(race.begin(), race.begin() + 2);
    auto moved = race;
    moved[2] = routeGates({ entry(11, 30, 15, 30, 1.5) })[0];
    auto higher = race;
    higher[0] = routeGates({ entry(8, 10, 12, 10, 20, startPole) })[0];
    auto firstMoved = race;
    firstMoved[0] = routeGates({ entry(8, 11, 12, 11, 1, startPole) })[0];

    const struct
    {
        const char *name;
        ElevationProfile other;
        std::optional<double> from;
    } cases[] = {
        { "the same", ElevationProfile(race, &ground), std::nullopt },
        // The leg into the third gate starts at the second, 5 cells along.
        { "the last gate taken away", ElevationProfile(two, &ground), 5.0 },
        { "the last gate moved", ElevationProfile(moved, &ground), 5.0 },
        { "the first gate moved", ElevationProfile(firstMoved, &ground), 0.0 },
        { "an elevation beyond the shown ones", ElevationProfile(higher, &ground), 0.0 },
        { "without the ground", ElevationProfile(race, nullptr), 0.0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(three.changedFrom(c.other), c.from);
        EXPECT_EQ(c.other.changedFrom(three), c.from);
    }
}

TEST(ElevationProfile, ALongRouteKeepsEveryHillInFewerPoints)
{
    // Twenty legs across the map and back: about 5000 cells, 20 000 quarter-cell samples.
    std::vector<std::string> lines;
    for (int i = 0; i <= 20; ++i) {
        const double x = i % 2 ? 250 : 5;
        lines.push_back(entry(x - 2, 10 + i * 10, x + 2, 10 + i * 10, 1));
    }
    HeightMap ground;
    // On the leg from (5, 130) to (250, 140), two fifths of the way along.
    ground.setGrey(103, 134, 255);
    const auto race = routeGates(lines);
    const ElevationProfile profile(race, &ground);
    EXPECT_LE(profile.ground().size(), ElevationProfile::groundPointLimit + 1);
    EXPECT_GT(profile.ground().size(), ElevationProfile::groundPointLimit / 2);
    const auto highest = std::max_element(profile.ground().begin(), profile.ground().end(),
        [](const ProfilePoint &a, const ProfilePoint &b) { return a.y < b.y; });
    EXPECT_EQ(highest->y, 255 / 16.0);
    EXPECT_TRUE(std::is_sorted(profile.ground().begin(), profile.ground().end(),
        [](const ProfilePoint &a, const ProfilePoint &b) { return a.x < b.x; }));
    EXPECT_EQ(profile.ground().back().x, profile.length());
}

TEST(ElevationProfile, GroundOutlineKeepsTheHighestOfEachPixelColumn)
{
    const HeightMap ground = knownGround();
    const auto race = threeGates();
    const ElevationProfile profile(race, &ground);
    // 17 cells of route over 34 of the 36 pixels of plot: 69 samples, two to a column.
    const ProfileFrame narrow(profile, 36 + 2 * ProfileFrame::margin, 100);
    const std::vector<ViewPoint> outline = narrow.groundOutline(profile);
    ASSERT_FALSE(outline.empty());
    EXPECT_LE(outline.size(), 34u + 3);
    EXPECT_EQ(outline.front().x, narrow.left());
    EXPECT_EQ(outline.back().x, narrow.toView({ 17, 0 }).x);
    EXPECT_EQ(outline.front().y, narrow.toView({ 0, 1 }).y);
    // The high cell, four samples wide, still shows at its full height.
    const auto highest = std::min_element(outline.begin(), outline.end(),
        [](const ViewPoint &a, const ViewPoint &b) { return a.y < b.y; });
    EXPECT_EQ(highest->y, narrow.toView({ 0, 12.5 }).y);
    EXPECT_TRUE(std::is_sorted(outline.begin(), outline.end(),
        [](const ViewPoint &a, const ViewPoint &b) { return a.x < b.x; }));

    // A view wider than the samples keeps every one of them.
    const ProfileFrame wide(profile, 18 * 40 + 2 * ProfileFrame::margin, 100);
    EXPECT_EQ(wide.groundOutline(profile).size(), profile.ground().size());

    // From a place on, the outline's own points, after the one before that place.
    for (const double fromX : { 0.0, 14.0, 20.0, 20.5, 31.0, 47.9, 60.0, 100.0 }) {
        SCOPED_TRACE(fromX);
        const std::vector<ViewPoint> part = narrow.groundOutline(profile, fromX);
        ASSERT_FALSE(part.empty());
        const auto first = std::find_if(outline.begin(), outline.end(),
            [&part](const ViewPoint &p) { return p.x == part.front().x && p.y == part.front().y; });
        ASSERT_NE(first, outline.end());
        EXPECT_TRUE(std::equal(part.begin(), part.end(), first, outline.end(),
            [](const ViewPoint &a, const ViewPoint &b) { return a.x == b.x && a.y == b.y; }));
        if (first != outline.begin()) {
            EXPECT_LT(part.front().x, fromX);
        }
        // Nothing at or right of the place is left out.
        EXPECT_LE(std::count_if(
                      outline.begin(), first, [fromX](const ViewPoint &p) { return p.x >= fromX; }),
            0);
    }
}

TEST(ElevationProfile, NumbersInTheTexts)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = { { 3, "3" }, { 2.5, "2.5" }, { 0.0625, "0.06" }, { -0.001, "0" }, { -0.5, "-0.5" },
        { 1e300, "?" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(routeNumber(c.value), c.text);
    }
}

} // namespace
} // namespace orvanel
