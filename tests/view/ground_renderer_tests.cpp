// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ground_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace orvanel {
namespace {

using namespace view;

constexpr double north = std::numbers::pi; // the line of sight (0, -1)

// A picture of its own with the renderer that drew it.
struct Picture
{
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    GroundRenderer renderer;

    Picture(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0)
    { }

    void render(const Camera &camera, const std::vector<ViewGate> &gates = {})
    {
        renderer.render({ pixels.data(), width, height, width }, camera, gates);
    }
    std::uint32_t at(int u, int v) const
    {
        return pixels[static_cast<std::size_t>(v) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(u)];
    }
    // The first row from the top in a column that shows something nearer than the sky.
    int topOfGround(int u) const
    {
        for (int v = 0; v < height; ++v) {
            if (std::isfinite(renderer.depth(u, v)))
                return v;
        }
        return height;
    }
    bool shows(std::uint32_t colour) const
    {
        for (const std::uint32_t p : pixels) {
            if (p == colour)
                return true;
        }
        return false;
    }
};

// Grey level 16 × units across the rows from the top of the map down to lastRow.
HeightMap wallMap(int lastRow, int grey)
{
    HeightMap map;
    for (int y = 0; y <= lastRow; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, static_cast<std::uint8_t>(grey));
    return map;
}

// A colour faded towards the horizon's sky as the renderer fades what lies so far away.
std::uint32_t faded(std::uint32_t colour, double distance)
{
    const auto weight
        = static_cast<std::uint32_t>(std::min(maxFade, distance / fadeDistance) * 256);
    const auto channel = [&](int shift) {
        const std::uint32_t a = (colour >> shift) & 0xffu;
        const std::uint32_t b = (skyHorizon >> shift) & 0xffu;
        return ((a * (256 - weight) + b * weight) >> 8) << shift;
    };
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

// The farthest a row's ground may lie beyond where the projection puts it: one step of the
// ground's walk along the line of sight.
double stepAt(double distance)
{
    return std::max(nearStep, distance * stepGrowth) + 1e-4;
}

TEST(GroundRenderer, FlatGroundHorizonIsTheMiddleAndRowsLieAtTheirDistance)
{
    // At the map's south edge looking north over flat ground: 255 cells of ground ahead.
    Picture picture(200, 100);
    const Camera camera { 128.5, 255.5, eyeHeight, north, 0 };
    picture.render(camera);
    const double focal = focalLength(200);
    const int middle = 100;
    EXPECT_FALSE(std::isfinite(picture.renderer.depth(middle, 49))) << "the row above the horizon";
    for (const int row : { 50, 51, 55, 60, 75, 99 }) {
        SCOPED_TRACE(row);
        const double expected = focal * eyeHeight / (row + 0.5 - 50);
        const double seen = picture.renderer.depth(middle, row);
        EXPECT_GE(seen, expected - 1e-4);
        EXPECT_LE(seen, expected + stepAt(expected));
    }
    // Every column alike: the horizon stays level, with no roll.
    for (const int u : { 0, 37, 150, 199 }) {
        SCOPED_TRACE(u);
        EXPECT_EQ(picture.topOfGround(u), 50);
    }
}

TEST(GroundRenderer, WallTopEdgeIsAtTheProjectedRow)
{
    struct Case
    {
        int lastRow;
        int grey;
        double cameraY;
    };
    const Case cases[] = {
        { 99, 160, 150.5 }, // 10 units high, its face 51 cells ahead
        { 99, 64, 120.5 }, // 4 units, 21 cells
        { 179, 240, 240.5 }, // 15 units, 61 cells
        { 49, 32, 150.5 }, // 2 units, 101 cells
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastRow << " " << c.grey << " " << c.cameraY);
        Picture picture(200, 200);
        const HeightMap map = wallMap(c.lastRow, c.grey);
        picture.renderer.setGround(&map, 1);
        picture.render({ 128.5, c.cameraY, eyeHeight, north, 0 });
        // The wall is at full height from the centre of its nearest row on.
        const double distance = c.cameraY - (c.lastRow + 0.5);
        const double top = 100 + focalLength(200) * (eyeHeight - c.grey / 16.0) / distance;
        const int expected = static_cast<int>(std::ceil(top - 0.5));
        for (const int u : { 60, 100, 140 }) {
            SCOPED_TRACE(u);
            EXPECT_NEAR(picture.topOfGround(u), expected, 1);
            EXPECT_NEAR(picture.renderer.depth(u, expected + 1), distance, stepAt(distance) + 1);
        }
    }
}

TEST(GroundRenderer, GatePostsStandAtTheProjectedColumns)
{
    for (const double distance : { 8.0, 20.0, 45.0 }) {
        SCOPED_TRACE(distance);
        Picture picture(320, 180);
        const Camera camera { 128, 200, eyeHeight, north, 0 };
        const ViewGate gate { { 125.5, 200 - distance }, { 130.5, 200 - distance }, 0,
            banner2Colour };
        picture.render(camera, { gate });
        const double focal = focalLength(320);
        // Half way up the posts and the band, as the projection places them.
        const int postRow = static_cast<int>(90 + focal * (eyeHeight - 0.4) / distance);
        const int bandRow = static_cast<int>(90 + focal * (eyeHeight - 0.875) / distance);
        for (const double across : { -2.5, 2.5 }) {
            const int column = static_cast<int>(std::floor(160 + focal * across / distance));
            SCOPED_TRACE(column);
            EXPECT_EQ(picture.at(column, postRow), faded(postColour, distance))
                << std::hex << picture.at(column, postRow);
            // Nothing of the post two pixels beyond its width.
            const int beyond = static_cast<int>(std::ceil(focal * postWidth / 2 / distance)) + 2;
            EXPECT_NE(picture.at(column + (across < 0 ? -beyond : beyond), postRow),
                faded(postColour, distance));
            EXPECT_FLOAT_EQ(picture.renderer.depth(column, postRow), static_cast<float>(distance));
        }
        EXPECT_EQ(picture.at(160, bandRow), faded(banner2Colour, distance)) << "the band";
        EXPECT_FALSE(std::isfinite(picture.renderer.depth(160, postRow))) << "the sky under it";
    }
}

TEST(GroundRenderer, RidgeBetweenTwoGatesHidesTheSecond)
{
    HeightMap ridge;
    for (int y = 150; y <= 152; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            ridge.setGrey(x, y, 64);
    const Camera camera { 128, 200.5, eyeHeight, north, 0 };
    const ViewGate near { { 125.5, 180 }, { 130.5, 180 }, 0, startPoleColour };
    const ViewGate far { { 125.5, 100 }, { 130.5, 100 }, 0, banner1Colour };
    Picture flat(240, 135);
    flat.render(camera, { near, far });
    EXPECT_TRUE(flat.shows(faded(near.colour, 20.5)));
    EXPECT_TRUE(flat.shows(faded(far.colour, 100.5)));

    Picture hidden(240, 135);
    hidden.renderer.setGround(&ridge, 1);
    hidden.render(camera, { near, far });
    EXPECT_TRUE(hidden.shows(faded(near.colour, 20.5)));
    EXPECT_FALSE(hidden.shows(faded(far.colour, 100.5)));
}

TEST(GroundRenderer, HeightFactorScalesHeightsAndNotDistances)
{
    const HeightMap map = wallMap(99, 48); // 3 units, its face 51 cells from the camera
    const double distance = 51;
    const double focal = focalLength(200);
    for (const int factor : { 1, 2, 4, 8 }) {
        SCOPED_TRACE(factor);
        Picture picture(200, 200);
        picture.renderer.setGround(&map, factor);
        EXPECT_EQ(picture.renderer.heightFactor(), factor);
        EXPECT_DOUBLE_EQ(picture.renderer.heightAt(128.5, 50.5), 3.0 * factor);
        EXPECT_DOUBLE_EQ(picture.renderer.heightAt(128.5, 150.5), 0);
        const double eye = eyeHeight * factor;
        const ViewGate gate { { 60, 150.5 }, { 65, 150.5 }, 2, banner3Colour };
        picture.render({ 128.5, 150.5, eye, north, 0 }, { gate });
        const double top = 100 + focal * (eye - 3.0 * factor) / distance;
        EXPECT_NEAR(picture.topOfGround(100), std::ceil(top - 0.5), 1);
        // The same ground row lies as far at every factor: the eye rose with the ground.
        EXPECT_NEAR(picture.renderer.depth(100, 150), focal * eye / 50.5, stepAt(30));
        EXPECT_NEAR(picture.renderer.depth(100, top + 2), distance, stepAt(distance) + 1);
    }
    Picture clamped(10, 10);
    clamped.renderer.setGround(&map, 12);
    EXPECT_EQ(clamped.renderer.heightFactor(), maxHeightFactor);
}

TEST(GroundRenderer, BeyondTheMapEdgeThereIsNoGround)
{
    // Looking out over the west edge from two cells inside it: the ground ends two cells out.
    Picture picture(200, 100);
    picture.render({ 2, 128, eyeHeight, -std::numbers::pi / 2, 0 });
    const double focal = focalLength(200);
    const int lastGroundRow = static_cast<int>(std::ceil(50 + focal * eyeHeight / 2 - 0.5));
    EXPECT_NEAR(picture.topOfGround(100), lastGroundRow, 1);
    EXPECT_EQ(picture.at(100, lastGroundRow - 3), skyHorizon) << "haze where no ground is";
}

TEST(GroundRenderer, OddSizesAndCamerasOffTheMapStayInsideThePicture)
{
    struct Case
    {
        int width;
        int height;
        Camera camera;
    };
    const Case cases[] = {
        { 1, 1, { 128, 128, 0.25, 0, 0 } },
        { 3, 500, { -40, 300, 90, 1, 0.6 } },
        { 640, 2, { 256, 0, -5, -2, -1 } },
        { 17, 19, { 1e6, -1e6, 1e3, 10, 10 } },
    };
    const HeightMap map = wallMap(200, 255);
    for (const Case &c : cases) {
        Picture picture(c.width, c.height);
        picture.renderer.setGround(&map, 8);
        picture.render(c.camera,
            { { { 0, 0 }, { 256, 256 }, 15, banner1Colour },
                { { 130, 128 }, { 128, 128 }, 0, 0 } });
        for (const std::uint32_t p : picture.pixels)
            EXPECT_EQ(p >> 24, 0xffu);
    }
}

} // namespace
} // namespace orvanel
