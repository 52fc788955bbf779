// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/fast_floor.h"
#include "raster/hard_raster.h"
#include "raster/marked_layer.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

constexpr std::uint32_t paper = 0xff969696;
constexpr std::uint32_t ink = 0xff4646d2;

struct Picture : TestPicture
{
    Picture(int w, int h)
        : TestPicture(w, h, paper)
    { }
};

// The map's line drawer as it was before the spans: every pixel of Bresenham's steps checked
// against the picture and the area. The reference the spans must keep, pixel for pixel.
void referenceLines(Picture &picture, const std::vector<PixelLine> &lines, std::uint32_t colour,
    const PixelArea &area = {})
{
    for (const PixelLine &line : lines) {
        int x = line.a.x;
        int y = line.a.y;
        const int dx = std::abs(line.b.x - x);
        const int dy = -std::abs(line.b.y - y);
        const int sx = x < line.b.x ? 1 : -1;
        const int sy = y < line.b.y ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            if (x >= 0 && x < picture.width && y >= 0 && y < picture.height && x >= area.left
                && x < area.right && y >= area.top && y < area.bottom)
                picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = colour;
            if (x == line.b.x && y == line.b.y)
                break;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
}

// The posts and warning squares as they were drawn: a square as one line per row, an outline
// as its four sides, through the reference line drawer.
void referenceSquares(Picture &picture, const std::vector<PixelPos> &centres, int half,
    bool outline, const PixelArea &area = {})
{
    std::vector<PixelLine> lines;
    for (const PixelPos p : centres) {
        if (outline) {
            lines.push_back({ { p.x - half, p.y - half }, { p.x + half, p.y - half } });
            lines.push_back({ { p.x + half, p.y - half }, { p.x + half, p.y + half } });
            lines.push_back({ { p.x + half, p.y + half }, { p.x - half, p.y + half } });
            lines.push_back({ { p.x - half, p.y + half }, { p.x - half, p.y - half } });
        } else {
            for (int dy = -half; dy <= half; ++dy)
                lines.push_back({ { p.x - half, p.y + dy }, { p.x + half, p.y + dy } });
        }
    }
    referenceLines(picture, lines, ink, area);
}

// A map of 256 cells at zooms 1 to 4, and areas to cut at: the whole picture, and a dirty
// rectangle inside it.
struct Cut
{
    const char *name;
    PixelArea area;
};

std::vector<Cut> cuts(int side)
{
    return { { "whole", {} },
        { "dirty rectangle", { side / 5, side / 3, side / 2 + 7, side - 9 } } };
}

TEST(HardRaster, LinesKeepTheReferencePixelsAtEveryZoomAndCut)
{
    std::mt19937 random(31);
    for (int zoom = 1; zoom <= 4; ++zoom) {
        const int side = 256 * zoom;
        // Every direction and length up to 24 pixels from one point, then long lines, some of
        // them leaving the map at each edge.
        std::vector<PixelLine> lines;
        for (int dx = -24; dx <= 24; ++dx) {
            for (int dy = -24; dy <= 24; ++dy)
                lines.push_back({ { side / 2, side / 2 }, { side / 2 + dx, side / 2 + dy } });
        }
        std::uniform_int_distribution<int> along(-40, side + 40);
        for (int i = 0; i < 400; ++i)
            lines.push_back({ { along(random), along(random) }, { along(random), along(random) } });
        for (const Cut &cut : cuts(side)) {
            SCOPED_TRACE(std::string(cut.name) + " at zoom " + std::to_string(zoom));
            // Each line alone, so that a wrong pixel is not hidden under another line's.
            for (std::size_t i = 0; i < lines.size(); i += 97) {
                Picture want(side, side);
                Picture got(side, side);
                referenceLines(want, { lines[i] }, ink, cut.area);
                drawHardLines(got.rows(), std::span(&lines[i], 1), ink, cut.area);
                ASSERT_EQ(firstDifference(want, got), "") << "line " << i;
            }
            Picture want(side, side);
            Picture got(side, side);
            referenceLines(want, lines, ink, cut.area);
            drawHardLines(got.rows(), lines, ink, cut.area);
            EXPECT_EQ(firstDifference(want, got), "");
        }
    }
}

TEST(HardRaster, EveryShortLineAloneKeepsItsPixels)
{
    // The fast steps hold for every slope: each line of up to 40 pixels each way, alone.
    for (int dx = -40; dx <= 40; ++dx) {
        for (int dy = -40; dy <= 40; ++dy) {
            Picture want(96, 96);
            Picture got(96, 96);
            const PixelLine line { { 48, 48 }, { 48 + dx, 48 + dy } };
            referenceLines(want, { line }, ink);
            drawHardLines(got.rows(), std::span(&line, 1), ink);
            ASSERT_EQ(firstDifference(want, got), "") << dx << ", " << dy;
        }
    }
}

TEST(HardRaster, SquaresAndOutlinesKeepTheReferencePixelsAtEveryZoomAndCut)
{
    for (int zoom = 1; zoom <= 4; ++zoom) {
        const int side = 256 * zoom;
        // Posts over the whole map, on and over each edge and corner.
        std::vector<PixelPos> centres;
        for (int at : { -7, -6, -2, -1, 0, 1, 2, 5, 6, 7 }) {
            for (int other : { 0, 3, side / 2, side - 4, side - 1 }) {
                centres.push_back({ at, other });
                centres.push_back({ other, at });
                centres.push_back({ side - 1 - at, other });
                centres.push_back({ other, side - 1 - at });
            }
        }
        for (int i = 0; i < 200; ++i)
            centres.push_back({ (i * 37 * zoom) % side, (i * 91 * zoom) % side });
        for (const Cut &cut : cuts(side)) {
            for (const int half : { 0, 2, 6 }) {
                for (const bool outline : { false, true }) {
                    SCOPED_TRACE(std::string(cut.name) + " at zoom " + std::to_string(zoom)
                        + (outline ? " outline" : " square") + " half " + std::to_string(half));
                    Picture want(side, side);
                    Picture got(side, side);
                    referenceSquares(want, centres, half, outline, cut.area);
                    if (outline)
                        outlineSquares(got.rows(), centres, half, ink, cut.area);
                    else
                        fillSquares(got.rows(), centres, half, ink, cut.area);
                    EXPECT_EQ(firstDifference(want, got), "");
                }
            }
        }
    }
}

// A sprite of 3 x 3: a half-covering middle column between clear ones.
struct Mark
{
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(9, 0);
    Mark()
    {
        for (int y = 0; y < 3; ++y)
            pixels[static_cast<std::size_t>(y * 3 + 1)] = 0x80800000;
    }
    Sprite sprite() const { return { pixels.data(), 3, 3, 3, nullptr }; }
};

// The layer with every mark over it, laid from nothing: what each update must equal.
Picture laidWhole(Picture layer, const Sprite &mark, std::vector<PixelPos> corners)
{
    std::sort(corners.begin(), corners.end(),
        [](PixelPos a, PixelPos b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const PixelPos at : corners)
        blendSprite(layer.rows(), mark, at.x, at.y);
    return layer;
}

Picture copyOf(PixelRows rows)
{
    Picture picture(rows.width, rows.height);
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x)
            picture.pixels[static_cast<std::size_t>(y * rows.width + x)]
                = rows.pixels[y * rows.stride + x];
    }
    return picture;
}

bool operator==(const PixelArea &a, const PixelArea &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(MarkedLayer, BuildsAgainExactlyThePartsThatChanged)
{
    Picture layer(40, 30);
    const Mark mark;
    MarkedLayer marked;
    const std::vector<PixelPos> marks { { 4, 4 }, { 5, 5 }, { 20, 10 } };

    SCOPED_TRACE("the first update lays every mark over the whole layer");
    PixelRows shown = marked.update(layer.rows(), mark.sprite(), marks);
    EXPECT_TRUE(marked.builtWhole());
    EXPECT_EQ(firstDifference(copyOf(shown), laidWhole(layer, mark.sprite(), marks)), "");

    // Nothing changed: nothing is built.
    marked.update(layer.rows(), mark.sprite(), marks);
    EXPECT_FALSE(marked.builtWhole());
    EXPECT_TRUE(marked.builtParts().empty());

    // A part of the layer drawn over (under two overlapping marks, and cut at the edge): only
    // it is built again, as the layer has it now with the marks over it.
    for (int y = 3; y < 8; ++y) {
        for (int x = 0; x < 7; ++x)
            layer.pixels[static_cast<std::size_t>(y * 40 + x)] = ink;
    }
    const PixelArea part { -2, 3, 7, 8 };
    marked.layerChanged(std::span(&part, 1));
    shown = marked.update(layer.rows(), mark.sprite(), marks);
    ASSERT_EQ(marked.builtParts().size(), 1u);
    EXPECT_TRUE((marked.builtParts()[0] == PixelArea { 0, 3, 7, 8 }));
    EXPECT_EQ(firstDifference(copyOf(shown), laidWhole(layer, mark.sprite(), marks)), "");

    // A mark that goes and one that comes: their squares only.
    const std::vector<PixelPos> moved { { 4, 4 }, { 5, 5 }, { 30, 20 } };
    shown = marked.update(layer.rows(), mark.sprite(), moved);
    ASSERT_EQ(marked.builtParts().size(), 2u);
    EXPECT_TRUE((marked.builtParts()[0] == PixelArea { 20, 10, 23, 13 }));
    EXPECT_TRUE((marked.builtParts()[1] == PixelArea { 30, 20, 33, 23 }));
    EXPECT_EQ(firstDifference(copyOf(shown), laidWhole(layer, mark.sprite(), moved)), "");

    // The layer drawn anew: everything.
    marked.layerRedrawn();
    marked.update(layer.rows(), mark.sprite(), moved);
    EXPECT_TRUE(marked.builtWhole());

    // More parts than are worth building one by one: everything, once.
    std::vector<PixelArea> many(MarkedLayer::partsLimit, PixelArea { 1, 1, 2, 2 });
    marked.layerChanged(std::span(many.data(), many.size() - 1));
    marked.update(layer.rows(), mark.sprite(), moved);
    EXPECT_FALSE(marked.builtWhole());
    EXPECT_EQ(marked.builtParts().size(), many.size() - 1);
    marked.layerChanged(many);
    marked.layerChanged(std::span(many.data(), 1));
    marked.update(layer.rows(), mark.sprite(), moved);
    EXPECT_TRUE(marked.builtWhole());

    // A layer of another size: everything.
    Picture larger(41, 30);
    shown = marked.update(larger.rows(), mark.sprite(), moved);
    EXPECT_TRUE(marked.builtWhole());
    EXPECT_EQ(shown.width, 41);
}

// The marks come in any order, with a few or many of them gone, come, moved, doubled or
// reordered between updates, and parts drawn over between them: each update equals laying them
// all whole, and a mere reordering builds nothing.
TEST(MarkedLayer, FollowsTheMarksInAnyOrderAsLayingThemWhole)
{
    Picture layer(48, 40);
    const Mark mark;
    MarkedLayer marked;
    std::mt19937 random(31);
    const auto near = [&](int side) { return static_cast<int>(random() % (side + 4)) - 2; };
    std::vector<PixelPos> marks;
    for (int i = 0; i < 60; ++i)
        marks.push_back({ near(48), near(40) });
    marked.update(layer.rows(), mark.sprite(), marks);
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const auto at = [&] { return static_cast<std::size_t>(random() % marks.size()); };
        const auto index = [&] { return marks.begin() + static_cast<std::ptrdiff_t>(at()); };
        switch (random() % 8) {
        case 0:
            marks.insert(index(), PixelPos { near(48), near(40) });
            break;
        case 1:
            marks.erase(index());
            break;
        case 2: // one more on the same corner
            marks.insert(index(), marks[at()]);
            break;
        case 3:
            marks[at()] = { near(48), near(40) };
            break;
        case 4:
            std::swap(marks[at()], marks[at()]);
            break;
        case 5:
            std::shuffle(marks.begin(), marks.end(), random);
            break;
        case 6:
            for (int i = 0; i < 20; ++i)
                marks[at()] = { near(48), near(40) };
            break;
        default: {
            const PixelArea part { near(48), near(40), near(48) + 6, near(40) + 4 };
            for (int y = std::max(part.top, 0); y < std::min(part.bottom, 40); ++y) {
                for (int x = std::max(part.left, 0); x < std::min(part.right, 48); ++x)
                    layer.pixels[static_cast<std::size_t>(y * 48 + x)] = ink + step;
            }
            marked.layerChanged(std::span(&part, 1));
        }
        }
        if (marks.size() < 10)
            marks.push_back({ near(48), near(40) });
        const PixelRows shown = marked.update(layer.rows(), mark.sprite(), marks);
        ASSERT_FALSE(marked.builtWhole());
        ASSERT_EQ(firstDifference(copyOf(shown), laidWhole(layer, mark.sprite(), marks)), "");
    }

    for (const bool many : { false, true }) {
        SCOPED_TRACE(many ? "all reordered" : "two swapped");
        if (many)
            std::reverse(marks.begin(), marks.end());
        else
            std::swap(marks[3], marks[4]);
        marked.update(layer.rows(), mark.sprite(), marks);
        EXPECT_TRUE(marked.builtParts().empty());
    }
}

// The library's rounding, half away from zero, for every kind of value a place can have.
TEST(FastLround, RoundsAsTheLibraryDoes)
{
    std::vector<double> values { 0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
        -0.49999999999999994, 4503599627370495.5, 3.9e15 + 0.5, -3.9e15 - 0.5, 4.0e15, -4.0e15,
        1.0e18, -1.0e18 };
    for (int i = -2000; i <= 2000; ++i) {
        values.push_back(i / 8.0);
        values.push_back(std::nextafter(i / 2.0, 1.0e9));
        values.push_back(std::nextafter(i / 2.0, -1.0e9));
    }
    for (const double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(fastLround(v), std::lround(v));
    }
}

} // namespace
} // namespace orvanel
