// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gate_calculation.h"
#include "core/numbers.h"
#include "map/lay_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace orvanel {
namespace {

LayLine lineThrough(std::initializer_list<MapPoint> points)
{
    LayLine line;
    for (const MapPoint p : points)
        line.add(p);
    return line;
}

struct Expected
{
    double x;
    double y;
    int heading;
};

// Headings: along +X is 0, along +Y (down the map) 270, along -Y 90; a corner of +X then +Y
// stands across its bisector, 315.
TEST(LayLine, StationsAlongStraightCornerAndZigZagLinesAtThreeSpacings)
{
    const LayLine straight = lineThrough({ { 10, 128 }, { 110, 128 } });
    const LayLine corner = lineThrough({ { 50, 50 }, { 150, 50 }, { 150, 150 } });
    // Diagonals of 45 degrees, each 40 * sqrt(2) long; both corners stand across +X.
    const LayLine zigZag = lineThrough({ { 20, 100 }, { 60, 60 }, { 100, 100 }, { 140, 60 } });
    const struct
    {
        const char *name;
        const LayLine &line;
        int spacing;
        std::vector<Expected> stations;
    } cases[] = {
        // 100 long: the last point 4 after the gate at 96, less than half of 32.
        { "straight 32", straight, 32,
            { { 10, 128, 0 }, { 42, 128, 0 }, { 74, 128, 0 }, { 106, 128, 0 } } },
        { "straight 20", straight, 20,
            { { 10, 128, 0 }, { 30, 128, 0 }, { 50, 128, 0 }, { 70, 128, 0 }, { 90, 128, 0 },
                { 110, 128, 0 } } },
        { "straight 64", straight, 64, { { 10, 128, 0 }, { 74, 128, 0 }, { 110, 128, 0 } } },
        { "corner 32", corner, 32,
            { { 50, 50, 0 }, { 82, 50, 0 }, { 114, 50, 0 }, { 146, 50, 0 }, { 150, 78, 270 },
                { 150, 110, 270 }, { 150, 142, 270 } } },
        { "corner 50", corner, 50,
            { { 50, 50, 0 }, { 100, 50, 0 }, { 150, 50, 315 }, { 150, 100, 270 },
                { 150, 150, 270 } } },
        { "corner 100", corner, 100, { { 50, 50, 0 }, { 150, 50, 315 }, { 150, 150, 270 } } },
        { "zig-zag 40", zigZag, 40,
            { { 20, 100, 45 }, { 48.284, 71.716, 45 }, { 76.569, 76.569, 315 },
                { 104.853, 95.147, 45 }, { 133.137, 66.863, 45 } } },
        // 169.7 long: 41.7 after the gate at 128 is less than 64.
        { "zig-zag 128", zigZag, 128, { { 20, 100, 45 }, { 110.510, 89.490, 45 } } },
        // At 160 the gate is 9.7 before the end, more than 8: the last point has its gate.
        { "zig-zag 16", zigZag, 16,
            { { 20, 100, 45 }, { 31.314, 88.686, 45 }, { 42.627, 77.373, 45 },
                { 53.941, 66.059, 45 }, { 65.255, 65.255, 315 }, { 76.569, 76.569, 315 },
                { 87.882, 87.882, 315 }, { 99.196, 99.196, 315 }, { 110.510, 89.490, 45 },
                { 121.823, 78.177, 45 }, { 133.137, 66.863, 45 }, { 140, 60, 45 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto stations = c.line.stations(c.spacing);
        ASSERT_EQ(stations.size(), c.stations.size());
        for (std::size_t i = 0; i < stations.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(stations[i].middle.x, c.stations[i].x, 5e-4);
            EXPECT_NEAR(stations[i].middle.y, c.stations[i].y, 5e-4);
            EXPECT_EQ(stations[i].heading, c.stations[i].heading);
        }
    }
}

TEST(LayLine, TheLastPointHasAGateFromHalfASpacingOn)
{
    const struct
    {
        double length;
        std::size_t gates;
    } cases[] = {
        { 48 - 1e-3, 2 },
        { 48, 3 },
        { 48 + 1e-3, 3 },
        { 64, 3 }, // the last point is itself a spacing on
        { 32 + 16 - 1e-3 + 32, 3 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const auto stations = lineThrough({ { 10, 10 }, { 10 + c.length, 10 } }).stations(32);
        ASSERT_EQ(stations.size(), c.gates);
        if (c.gates == 3 && c.length < 64) {
            EXPECT_EQ(stations.back().middle, (MapPoint { 10 + c.length, 10 }));
        }
    }
}

TEST(LayLine, OnePointOrTheSamePointTwiceHasOneGateWithoutAHeading)
{
    for (const LayLine &line :
        { lineThrough({ { 30, 40 } }), lineThrough({ { 30, 40 }, { 30, 40 } }) }) {
        const auto stations = line.stations(32);
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0], (LayStation { { 30, 40 }, std::nullopt }));
    }
    LayLine line = lineThrough({ { 30, 40 }, { 30, 40 }, { 30, 80 } });
    EXPECT_EQ(line.stations(32).size(), 2u);
    EXPECT_TRUE(line.removeLast());
    EXPECT_EQ(line.points().size(), 2u);
    line.clear();
    EXPECT_TRUE(line.stations(32).empty());
    EXPECT_FALSE(line.removeLast());
}

TEST(LayLine, ForwardHeadingIsWholeDegreesTheWayTheRouteCheckFaces)
{
    const struct
    {
        double dx;
        double dy;
        int heading;
    } cases[] = {
        { 1, 0, 0 }, { 0, -1, 90 }, { -1, 0, 180 }, { 0, 1, 270 }, { 1, -1, 45 }, { 1, 1, 315 },
        { std::cos(0.4 * M_PI / 180), -std::sin(0.4 * M_PI / 180), 0 },
        { std::cos(0.6 * M_PI / 180), -std::sin(0.6 * M_PI / 180), 1 },
        { 1, 0.001, 0 }, // -0.06 degrees: 0, not 360
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        const int heading = forwardHeading(c.dx, c.dy);
        EXPECT_EQ(heading, c.heading);
        // Forward, as the check reads it from the posts: the post line (sin, cos) turned a
        // quarter anticlockwise.
        const double a = heading * M_PI / 180;
        EXPECT_GT(std::cos(a) * c.dx + -std::sin(a) * c.dy, 0.99 * std::hypot(c.dx, c.dy));
    }
}

TEST(LayLine, PlaceGatePutsTheMiddleOnThePointAndWrapsTheRightPostAsPlot)
{
    const struct
    {
        const char *name;
        MapPoint middle;
        int heading;
        double radius;
        const char *x1;
        const char *y1;
        bool wrapped;
    } cases[] = {
        { "across +X", { 100, 100 }, 0, 5, "100.000", "097.500", false },
        { "across a diagonal", { 100, 100 }, 45, 5, "098.232", "098.232", false },
        { "banner 1", { 100, 100 }, 90, 3, "098.500", "100.000", false },
        // Down the map's left edge: the right post at -1.5 wraps to 254.5.
        { "right post over the left edge", { 1, 100 }, 270, 5, "003.500", "100.000", true },
        { "right post over the bottom", { 100, 255 }, 0, 5, "100.000", "252.500", true },
        { "right post onto 256", { 253.5, 100 }, 90, 5, "251.000", "100.000", true },
        { "odd heading", { 37.3, 201.9 }, 233, 4, "038.897", "203.104", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto gate = placeGate(c.middle, c.heading, c.radius);
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->X1val, c.x1);
        EXPECT_EQ(gate->Y1val, c.y1);
        EXPECT_EQ(gate->geometry.wrapped, c.wrapped);
        // The right post is Plot's from that left post, and the posts' middle (before the
        // wrap) is the point to the entry's three decimals.
        const double x1 = parseNumber(gate->X1val);
        const double y1 = parseNumber(gate->Y1val);
        const GateResult plotted = calculateGate(c.heading, x1, y1, 0, c.radius);
        EXPECT_EQ(gate->geometry.right, (MapPoint { plotted.x2, plotted.y2 }));
        const MapPoint right = unwrappedRight(gate->geometry.left, gate->geometry.right);
        EXPECT_NEAR((x1 + right.x) / 2, c.middle.x, 1e-3);
        EXPECT_NEAR((y1 + right.y) / 2, c.middle.y, 1e-3);
    }
    // The left post would leave the map.
    EXPECT_FALSE(placeGate({ 1, 100 }, 90, 5));
    EXPECT_FALSE(placeGate({ 100, 254 }, 180, 5));
    EXPECT_FALSE(placeGate({ 255.9999, 100 }, 0, 5));
}

} // namespace
} // namespace orvanel
