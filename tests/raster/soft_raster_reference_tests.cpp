// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soft lines and the band against the drawers they replaced, kept here as references: each
// pixel the same, over a picture whose every pixel differs, at every slope, length, sub-pixel
// place, width and cut, and for outlines of many points to a column and few.

#include "raster/soft_raster.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// The soft line as it was drawn before its rows were cut to the line's chord: every pixel of
// the segment's stretch, widened by the reach, measured and blended one channel at a time.
void referenceSoftLine(
    PixelRows rows, PixelPoint a, PixelPoint b, double width, std::uint32_t rgb, int fromX)
{
    const auto blend = [](std::uint32_t under, std::uint32_t over, unsigned weight) {
        const unsigned keep = 256 - weight;
        const auto channel = [&](int shift) {
            const unsigned p = (under >> shift) & 0xffu;
            const unsigned q = (over >> shift) & 0xffu;
            return ((p * keep + q * weight + 128) >> 8) << shift;
        };
        return 0xff000000u | channel(16) | channel(8) | channel(0);
    };
    const auto floorOf
        = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e6, 1e6))); };
    const auto ceilOf
        = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e6, 1e6))); };
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)
        || !(width > 0) || rows.width <= 0 || rows.height <= 0)
        return;
    const double reach = width / 2 + 0.5;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 1;
    const double uy = length > 0 ? dy / length : 0;
    const double outer = reach * reach;
    const double inner = reach >= 1 ? (reach - 1) * (reach - 1) : -1;
    const std::uint32_t colour = 0xff000000u | rgb;
    const int firstRow = std::max(floorOf(std::min(a.y, b.y) - reach), 0);
    const int lastRow = std::min(ceilOf(std::max(a.y, b.y) + reach), rows.height - 1);
    const int leftEdge = std::max(fromX, 0);
    const double perDy = dy != 0 ? 1 / dy : 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double cy = row + 0.5;
        double left = std::min(a.x, b.x);
        double right = std::max(a.x, b.x);
        if (dy != 0) {
            const double t0 = std::clamp((cy - reach - a.y) * perDy, 0.0, 1.0);
            const double t1 = std::clamp((cy + reach - a.y) * perDy, 0.0, 1.0);
            left = std::min(a.x + t0 * dx, a.x + t1 * dx);
            right = std::max(a.x + t0 * dx, a.x + t1 * dx);
        }
        const int firstColumn = std::max(floorOf(left - reach), leftEdge);
        const int lastColumn = std::min(ceilOf(right + reach), rows.width - 1);
        std::uint32_t *line = rows.pixels + row * rows.stride;
        const double py = cy - a.y;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const double px = column + 0.5 - a.x;
            const double along = px * ux + py * uy;
            double squared;
            if (along < 0) {
                squared = px * px + py * py;
            } else if (along > length) {
                const double ex = px - dx;
                const double ey = py - dy;
                squared = ex * ex + ey * ey;
            } else {
                const double across = px * uy - py * ux;
                squared = across * across;
            }
            if (squared >= outer)
                continue;
            if (squared <= inner) {
                line[column] = colour;
                continue;
            }
            const double cover = reach - std::sqrt(squared);
            line[column] = cover >= 1
                ? colour
                : blend(line[column], rgb, static_cast<unsigned>(cover * 256));
        }
    }
}

// The band as it was filled: each column's first row from the outline over its centre, worked
// out as before, and each pixel then by its column and row.
void referenceBand(PixelRows rows, const std::vector<PixelPoint> &outline, double bottom,
    std::uint32_t rgb, std::uint32_t backgroundRgb, int fromX)
{
    const auto ceilOf
        = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e6, 1e6))); };
    const bool band = !outline.empty() && std::isfinite(bottom) && std::isfinite(outline.front().x)
        && std::isfinite(outline.back().x);
    const int endRow = band ? std::clamp(ceilOf(bottom - 0.5), 0, rows.height) : 0;
    for (int column = std::max(fromX, 0); column < rows.width; ++column) {
        const double cx = column + 0.5;
        int firstRow = std::numeric_limits<int>::max();
        if (band && cx >= outline.front().x && cx <= outline.back().x) {
            std::size_t at = 0;
            while (at + 1 < outline.size() && outline[at + 1].x < cx)
                ++at;
            const PixelPoint p = outline[at];
            const PixelPoint q = at + 1 < outline.size() ? outline[at + 1] : p;
            const double y
                = q.x > p.x ? p.y + (cx - p.x) / (q.x - p.x) * (q.y - p.y) : std::min(p.y, q.y);
            if (std::isfinite(y))
                firstRow = std::max(ceilOf(y - 0.5), 0);
        }
        for (int row = 0; row < rows.height; ++row)
            rows.pixels[row * rows.stride + column]
                = 0xff000000u | (row >= firstRow && row < endRow ? rgb : backgroundRgb);
    }
}

// A picture whose pixels all differ, so that a blend that read the wrong pixel, or a pixel
// written twice, shows.
struct Picture : TestPicture
{
    Picture(int w, int h)
        : TestPicture(w, h, 0)
    {
        std::mt19937 random(7);
        for (std::uint32_t &p : pixels)
            p = 0xff000000u | (random() & 0xffffffu);
    }
};

struct Line
{
    PixelPoint a;
    PixelPoint b;
};

TEST(SoftRasterReference, LinesKeepTheReferencePixelsAtEverySlopeLengthPlaceAndCut)
{
    constexpr int side = 48;
    // From a point at each quarter-pixel place and a few odd ones, every direction in steps of
    // three degrees and the exact ones between (level, upright, diagonal, and a hair off each),
    // at lengths from none to beyond the picture.
    std::vector<Line> lines;
    const double places[] = { 0, 0.25, 0.5, 0.75, 0.1, 0.999999, 0.3333 };
    std::vector<double> angles;
    for (int degrees = 0; degrees < 360; degrees += 3)
        angles.push_back(degrees * std::numbers::pi / 180);
    for (const double exact : { 0.0, 0.5, 1.0, 1.5 }) {
        for (const double hair : { -1e-9, 0.0, 1e-9, 1e-4 })
            angles.push_back(exact * std::numbers::pi + hair);
    }
    const double lengths[] = { 0, 0.3, 1, 2.5, 4, 7, 15, 60 };
    for (const double place : places) {
        for (const double angle : angles) {
            for (const double length : lengths) {
                const PixelPoint a { 20 + place, 21 + place * 0.7 };
                lines.push_back(
                    { a, { a.x + length * std::cos(angle), a.y + length * std::sin(angle) } });
            }
        }
    }
    // Long legs across the whole picture and out of it at each edge, as a profile's legs run
    // past its ends when the frame is narrow.
    std::mt19937 random(31);
    std::uniform_real_distribution<double> along(-30, side + 30);
    for (int i = 0; i < 300; ++i)
        lines.push_back({ { along(random), along(random) }, { along(random), along(random) } });
    // Lines nearly level, a few pixels long, as most of a route's legs are.
    std::uniform_real_distribution<double> rise(-2, 2);
    for (int i = 0; i < 300; ++i) {
        const PixelPoint a { along(random) / 2 + 10, along(random) / 2 + 10 };
        lines.push_back({ a, { a.x + 3 + rise(random) + 2, a.y + rise(random) } });
    }
    // The legs' widths at one and two pixels a view cell, and one under a pixel; cut where the
    // picture begins, just right of the lines' start, and right of the whole picture.
    const Picture base(side, side);
    Picture fast = base;
    Picture reference = base;
    for (const double width : { 1.5, 2.5, 3.0, 5.0, 0.7 }) {
        for (const int fromX : { 0, 21, 60 }) {
            SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(fromX));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                fast.pixels = base.pixels;
                reference.pixels = base.pixels;
                drawSoftLine(fast.rows(), lines[i].a, lines[i].b, width, 0x4646d2, fromX);
                referenceSoftLine(reference.rows(), lines[i].a, lines[i].b, width, 0x4646d2, fromX);
                ASSERT_EQ(fast.pixels, reference.pixels)
                    << "line " << i << " from (" << lines[i].a.x << ", " << lines[i].a.y << ") to ("
                    << lines[i].b.x << ", " << lines[i].b.y << ") first differs at "
                    << firstDifference(fast, reference);
            }
        }
    }
    // And the line drawn at all: a test of nothing would pass the comparison too.
    fast.pixels = base.pixels;
    drawSoftLine(fast.rows(), { 3, 3.5 }, { 30, 3.5 }, 1.5, 0x4646d2);
    EXPECT_EQ(fast.at(10, 3), 0xff4646d2u);
}

TEST(SoftRasterReference, ARouteOfLegsDrawnOverEachOtherKeepsTheReferencePixels)
{
    // A route's legs end to end, each over the one before and the band's colours, in both
    // colours and widths, over a picture with a stride wider than its rows.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> step(0.5, 9);
    std::uniform_real_distribution<double> height(-4, 84);
    for (const int fromX : { 0, 90 }) {
        Picture fast(420, 80);
        Picture reference(420, 80);
        const PixelRows narrowFast { fast.pixels.data(), 400, 80, 420 };
        const PixelRows narrowReference { reference.pixels.data(), 400, 80, 420 };
        PixelPoint at { -3, height(random) };
        while (at.x < 410) {
            const PixelPoint next { at.x + step(random), height(random) };
            const bool buried = random() % 5 == 0;
            const double width = buried ? 2.5 : 1.5;
            const std::uint32_t rgb = buried ? 0xdc0000 : 0x4646d2;
            drawSoftLine(narrowFast, at, next, width, rgb, fromX);
            referenceSoftLine(narrowReference, at, next, width, rgb, fromX);
            at = next;
        }
        EXPECT_EQ(fast.pixels, reference.pixels)
            << "from " << fromX << " first differs at " << firstDifference(fast, reference);
    }
}

TEST(SoftRasterReference, TheBandKeepsTheReferencePixelsForManyPointsAColumnAndFew)
{
    // Outlines of a point to many columns and of many points to a column, rising above the
    // picture and falling below the bottom, with the ends inside the picture and beyond it,
    // and one that reaches a million pixels off; each from several columns on.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> height(-12, 70);
    std::vector<std::vector<PixelPoint>> outlines;
    for (const double step : { 9.3, 1.0, 0.37, 0.05 }) {
        for (const double start : { 2.2, -5.0 }) {
            std::vector<PixelPoint> outline;
            for (double x = start; x < 130; x += step)
                outline.push_back({ x, height(random) });
            outlines.push_back(outline);
        }
    }
    outlines.push_back({ { 3, 20 }, { 40, -2e6 }, { 41, 3e6 }, { 90, 30.5 } });
    outlines.push_back({ { 10.5, 30 } });
    // Level on a row's edge, where the centre is the outline.
    outlines.push_back({ { 0, 10.5 }, { 60, 10.5 }, { 61, 12 }, { 130, 12 } });
    // Straight up, back to the left, a point without a height, and two at the same place.
    const double none = std::numeric_limits<double>::quiet_NaN();
    outlines.push_back({ { 4.5, 20 }, { 30.5, 40 }, { 30.5, 8 }, { 27, 25 }, { 50, 30 },
        { 70.5, none }, { 80, 33.2 }, { 80, 33.2 }, { 110.5, 44 } });
    outlines.push_back({});
    const Picture base(120, 60);
    Picture fast = base;
    Picture reference = base;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (const double bottom : { 55.3, 70.0, 20.5 }) {
            for (const int fromX : { 0, 7, 64, 119, 130 }) {
                fast.pixels = base.pixels;
                reference.pixels = base.pixels;
                fillUnder(fast.rows(), outlines[i], bottom, 0xb09670, 0xffffff, fromX);
                referenceBand(reference.rows(), outlines[i], bottom, 0xb09670, 0xffffff, fromX);
                ASSERT_EQ(fast.pixels, reference.pixels)
                    << "outline " << i << ", bottom " << bottom << ", from " << fromX
                    << ": first differs at " << firstDifference(fast, reference);
            }
        }
    }
}

// A dot of radius three at a quarter-pixel phase, its edge covered by sampling, premultiplied,
// with its rows' spans and opaque spans, as the profile draws its gates.
struct Dot
{
    std::vector<std::uint32_t> pixels;
    std::vector<SpriteSpan> spans;
    std::vector<SpriteSpan> opaque;
    Sprite sprite;

    Dot(int phaseX, int phaseY)
        : pixels(100)
    {
        const double cx = 4 + phaseX / 4.0;
        const double cy = 4 + phaseY / 4.0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 8; ++sy)
                    for (int sx = 0; sx < 8; ++sx)
                        inside += std::hypot(x + (sx + 0.5) / 8 - cx, y + (sy + 0.5) / 8 - cy) < 3;
                const std::uint32_t alpha = static_cast<std::uint32_t>(inside * 255 / 64);
                const auto channel = [alpha](std::uint32_t c) { return c * alpha / 255; };
                pixels[static_cast<std::size_t>(y * 10 + x)]
                    = (alpha << 24) | (channel(0x46) << 16) | (channel(0x46) << 8) | channel(0xd2);
            }
        }
        sprite = { pixels.data(), 10, 10, 10 };
        spans = spriteSpans(sprite);
        opaque = opaqueSpans(sprite);
        sprite.spans = spans.data();
        sprite.opaque = opaque.data();
    }
};

// A gate of a route of legs: its place, and its dot (if any) laid with its top-left corner
// there, as the profile lays one.
struct DottedGate
{
    PixelPoint at;
    const Sprite *sprite;
    int x, y;
};

DottedGate dottedGate(PixelPoint at, const Sprite *sprite)
{
    return { at, sprite, static_cast<int>(std::floor(at.x)) - 4,
        static_cast<int>(std::floor(at.y)) - 4 };
}

// Which of the sixteen dots, by the quarter pixel of its place.
std::size_t dotPhase(PixelPoint at)
{
    const auto phase = [](double v) { return static_cast<int>((v - std::floor(v)) * 4); };
    return static_cast<std::size_t>(phase(at.y) * 4 + phase(at.x));
}

TEST(SoftRasterReference, LegsLeaveAloneOnlyWhatTheirDotsCoverOpaquely)
{
    // Gates at random places and phases, a few pixels apart as on a long route and further,
    // with legs between them and their dots over them: with the dots as covers, the same
    // pixels as with none, whole and from a column on.
    std::vector<Dot> dots;
    for (int phase = 0; phase < 16; ++phase)
        dots.emplace_back(phase % 4, phase / 4);
    ASSERT_GT(std::count_if(dots[5].opaque.begin(), dots[5].opaque.end(),
                  [](const SpriteSpan &s) { return s.end - s.begin >= 3; }),
        2);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> step(0.3, 14);
    std::uniform_real_distribution<double> height(-6, 66);
    for (int route = 0; route < 40; ++route) {
        std::vector<DottedGate> gates;
        for (double x = -8; x < 140; x += step(random)) {
            const PixelPoint at { x, height(random) };
            gates.push_back(dottedGate(at, &dots[dotPhase(at)].sprite));
        }
        for (const int fromX : { 0, 37 }) {
            const Picture base(128, 60);
            Picture covered = base;
            Picture plain = base;
            for (std::size_t i = 0; i + 1 < gates.size(); ++i) {
                const bool buried = i % 7 == 3;
                const double width = buried ? 2.5 : route % 2 ? 1.5 : 3.0;
                const Cover ends[] = { { gates[i].sprite, gates[i].x, gates[i].y },
                    { gates[i + 1].sprite, gates[i + 1].x, gates[i + 1].y } };
                drawSoftLine(
                    covered.rows(), gates[i].at, gates[i + 1].at, width, 0x4646d2, fromX, ends);
                drawSoftLine(plain.rows(), gates[i].at, gates[i + 1].at, width, 0x4646d2, fromX);
            }
            ASSERT_NE(covered.pixels, plain.pixels) << "the covers leave pixels alone";
            for (const DottedGate &gate : gates) {
                blendSprite(covered.rows(), *gate.sprite, gate.x, gate.y, PixelArea { fromX });
                blendSprite(plain.rows(), *gate.sprite, gate.x, gate.y, PixelArea { fromX });
            }
            ASSERT_EQ(covered.pixels, plain.pixels)
                << "route " << route << " from " << fromX << ": first differs at "
                << firstDifference(covered, plain);
        }
    }
}

TEST(SoftRasterReference, ShortLegsUnderTheirDotsKeepTheReferencePixels)
{
    // Legs of a few pixels between dots, as a long route's are, where most of a leg's rows lie
    // wholly under its dots: with the dots as covers, then laid, the pixels of the reference
    // drawn without covers and the same dots laid. Some gates have no dot and some dots no
    // opaque spans; dots run off every edge of the picture, and the picture is cut at the
    // left, inside it and beyond it.
    std::vector<Dot> dots;
    for (int phase = 0; phase < 16; ++phase)
        dots.emplace_back(phase % 4, phase / 4);
    Dot clearDot(1, 2);
    clearDot.sprite.opaque = nullptr;
    std::mt19937 random(23);
    std::uniform_real_distribution<double> step(0.2, 6);
    std::uniform_real_distribution<double> height(-6, 46);
    for (int route = 0; route < 60; ++route) {
        std::vector<DottedGate> gates;
        for (double x = -8; x < 72; x += step(random)) {
            PixelPoint at { x, height(random) };
            if (route % 3 == 0 && gates.size() % 4 == 1)
                at.y = gates.back().at.y + (random() % 3) - 1.0;
            const int kind = static_cast<int>(random() % 10);
            const Sprite *sprite = kind == 0 ? nullptr
                : kind == 1                  ? &clearDot.sprite
                                             : &dots[dotPhase(at)].sprite;
            gates.push_back(dottedGate(at, sprite));
        }
        for (const int fromX : { 0, 13, 70 }) {
            const Picture base(64, 40);
            Picture covered = base;
            Picture reference = base;
            for (std::size_t i = 0; i + 1 < gates.size(); ++i) {
                const double width = i % 5 == 2 ? 2.5 : route % 2 ? 1.5 : 3.0;
                const Cover ends[] = { { gates[i].sprite, gates[i].x, gates[i].y },
                    { gates[i + 1].sprite, gates[i + 1].x, gates[i + 1].y } };
                drawSoftLine(
                    covered.rows(), gates[i].at, gates[i + 1].at, width, 0x4646d2, fromX, ends);
                referenceSoftLine(
                    reference.rows(), gates[i].at, gates[i + 1].at, width, 0x4646d2, fromX);
            }
            for (const DottedGate &gate : gates) {
                if (!gate.sprite)
                    continue;
                blendSprite(covered.rows(), *gate.sprite, gate.x, gate.y, PixelArea { fromX });
                blendSprite(reference.rows(), *gate.sprite, gate.x, gate.y, PixelArea { fromX });
            }
            ASSERT_EQ(covered.pixels, reference.pixels)
                << "route " << route << " from " << fromX << ": first differs at "
                << firstDifference(covered, reference);
            if (fromX == 0) {
                ASSERT_NE(covered.pixels, base.pixels) << "route " << route << " drew nothing";
            }
        }
    }
}

TEST(SoftRasterReference, OpaqueSpansAreTheLongestRunOfOpaquePixels)
{
    const std::uint32_t c = 0x00000000;
    const std::uint32_t h = 0x80800000;
    const std::uint32_t o = 0xff0000ff;
    // Opaque runs of one and two, of three after one, none, and the whole row.
    const std::vector<std::uint32_t> pixels { o, h, o, o, h, c, o, h, o, o, o, c, c, h, c, h, c, h,
        o, o, o, o, o, o };
    const Sprite sprite { pixels.data(), 6, 4, 6 };
    EXPECT_EQ(opaqueSpans(sprite), (std::vector<SpriteSpan> { { 2, 4 }, { 2, 5 }, {}, { 0, 6 } }));
}

} // namespace
} // namespace orvanel
