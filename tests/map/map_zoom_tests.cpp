// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gate_calculation.h"
#include "map/map_zoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanel {
namespace {

TEST(MapZoom, ZoomsInWholeStepsFromOneToFour)
{
    MapZoom view;
    EXPECT_EQ(view.zoom(), 2);
    EXPECT_EQ(view.viewSize(), 512);
    EXPECT_TRUE(view.zoomIn());
    EXPECT_TRUE(view.zoomIn());
    EXPECT_FALSE(view.zoomIn());
    EXPECT_EQ(view.zoom(), 4);
    EXPECT_EQ(view.viewSize(), 1024);
    EXPECT_FALSE(view.setZoom(9));
    EXPECT_TRUE(view.setZoom(0));
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_FALSE(view.zoomOut());
    EXPECT_EQ(view.viewSize(), 256);
    EXPECT_EQ(MapZoom(7).zoom(), 4);
}

TEST(MapZoom, CellCoversZoomPixelsFromTheTopLeft)
{
    for (int zoom = MapZoom::minZoom; zoom <= MapZoom::maxZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        const MapZoom view(zoom);
        const MapPoint cells[] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 123.5, 7.25 }, { 256, 256 } };
        for (const MapPoint cell : cells) {
            const ViewPoint shown = view.toView(cell);
            EXPECT_DOUBLE_EQ(shown.x, cell.x * zoom);
            EXPECT_DOUBLE_EQ(shown.y, cell.y * zoom);
            const MapPoint back = view.toMap(shown);
            EXPECT_DOUBLE_EQ(back.x, cell.x);
            EXPECT_DOUBLE_EQ(back.y, cell.y);
        }
        // The last pixel of cell 5 is still cell 5; the next one is cell 6.
        EXPECT_LT(view.toMap({ 6.0 * zoom - 1, 0 }).x, 6);
        EXPECT_GE(view.toMap({ 5.0 * zoom + zoom - 1, 0 }).x, 5);
    }
}

TEST(MapZoom, PressGivesTheFieldTextInStepsOfOneZoomth)
{
    struct Case
    {
        int zoom;
        double pixel;
        const char *text;
    } cases[] = {
        { 2, 247, "123.5" },
        { 2, 246, "123" },
        { 2, 0, "0" },
        { 2, 1, "0.5" },
        { 2, 511, "255.5" },
        { 2, 246.6, "123.5" }, // rounded to the nearest step
        { 2, 512, "255.5" }, // the view's edge: kept below 256
        { 2, -3, "0" },
        { 1, 255, "255" },
        { 1, 17, "17" },
        { 3, 256, "85.333" },
        { 3, 257, "85.667" },
        { 3, 767, "255.667" },
        { 4, 1, "0.25" },
        { 4, 1023, "255.75" },
        { 4, 502, "125.5" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + " at " + std::to_string(c.pixel));
        const std::string text = MapZoom(c.zoom).fieldText(c.pixel);
        EXPECT_EQ(text, c.text);
        EXPECT_LE(text.size(), 7u); // the coordinate fields' limit
    }
}

TEST(MapZoom, ScrollKeepingPutsTheCellUnderTheSamePointOfTheViewport)
{
    // The pointer 100, 50 pixels into the viewport over cell (150.5, 80.25).
    const MapPoint cell { 150.5, 80.25 };
    const ViewPoint pointer { 100, 50 };
    for (int zoom = MapZoom::minZoom; zoom <= MapZoom::maxZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        const MapZoom z(zoom);
        const ViewPoint scroll = z.scrollKeeping(cell, pointer);
        // The cell's view pixel, less the scroll, is where the pointer is.
        EXPECT_DOUBLE_EQ(z.toView(cell).x - scroll.x, pointer.x);
        EXPECT_DOUBLE_EQ(z.toView(cell).y - scroll.y, pointer.y);
        EXPECT_DOUBLE_EQ(scroll.x, 150.5 * zoom - 100);
    }
}

TEST(DragHeading, FollowsTheCalculationsConvention)
{
    struct Case
    {
        const char *name;
        double dx, dy;
        int heading;
    } cases[] = {
        { "down", 0, 10, 0 },
        { "down right", 10, 10, 45 },
        { "right", 10, 0, 90 },
        { "up right", 10, -10, 135 },
        { "up", 0, -10, 180 },
        { "up left", -10, -10, 225 },
        { "left", -10, 0, 270 },
        { "down left", -10, 10, 315 },
        // Just left of down: 359.94 rounds to 360, which is heading 0.
        { "wrap rounds to 0", -0.01, 10, 0 },
        { "wrap below 359.5", -1, 100, 359 },
        { "just right of down", 1, 100, 1 },
        { "one pixel", 1, 0, 90 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ViewPoint from { 100, 100 };
        EXPECT_EQ(dragHeading(from, { from.x + c.dx, from.y + c.dy }), c.heading);
    }
    EXPECT_FALSE(dragHeading({ 5, 5 }, { 5, 5 }));
}

TEST(DragHeading, ADragTowardsTheRightPostGivesItsHeadingBack)
{
    // The calculation puts the right post in the direction of the heading; a drag from the left
    // post to it reads that heading, for every heading the field admits.
    const double x1 = 128;
    const double y1 = 128;
    for (int heading = 0; heading < 360; ++heading) {
        SCOPED_TRACE(heading);
        const GateResult gate = calculateGate(heading, x1, y1, 0, 50);
        EXPECT_EQ(dragHeading({ x1, y1 }, { gate.x2, gate.y2 }), heading);
    }
}

} // namespace
} // namespace orvanel
