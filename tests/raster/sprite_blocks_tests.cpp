// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/soft_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// The blend as it was before sprites had blocks, kept as the measure of the pixels: each pixel
// of the row's span tested for clear and opaque and blended by itself.
void referenceBlend(PixelRows rows, const Sprite &sprite, int x, int y, const PixelArea &area)
{
    const int left = std::max({ x, area.left, 0 });
    const int right = std::min({ x + sprite.width, area.right, rows.width });
    const int top = std::max({ y, area.top, 0 });
    const int bottom = std::min({ y + sprite.height, area.bottom, rows.height });
    for (int row = top; row < bottom; ++row) {
        std::uint32_t *line = rows.pixels + row * rows.stride;
        const std::uint32_t *over = sprite.pixels + (row - y) * sprite.stride;
        int first = left;
        int last = right;
        if (sprite.spans) {
            const SpriteSpan span = sprite.spans[row - y];
            first = std::max(first, x + span.begin);
            last = std::min(last, x + span.end);
        }
        for (int column = first; column < last; ++column) {
            const std::uint32_t src = over[column - x];
            const unsigned alpha = src >> 24;
            if (alpha == 0)
                continue;
            if (alpha == 255) {
                line[column] = src;
                continue;
            }
            const std::uint32_t under = line[column];
            const std::uint32_t keep = 255 - alpha;
            std::uint32_t redBlue = (under & 0xff00ffu) * keep + 0x800080u;
            redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
            std::uint32_t green = ((under >> 8) & 0xffu) * keep + 0x80u;
            green = ((green + (green >> 8)) >> 8) & 0xffu;
            line[column] = 0xff000000u | ((src & 0xffffffu) + (redBlue | (green << 8)));
        }
    }
}

std::uint32_t premultiplied(double coverage, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    const auto alpha
        = static_cast<std::uint32_t>(std::lround(std::clamp(coverage, 0.0, 1.0) * 255));
    const auto scaled = [&](std::uint32_t c) { return (c * alpha + 127) / 255; };
    return alpha << 24 | scaled(r) << 16 | scaled(g) << 8 | scaled(b);
}

// A picture kept with its spans and blocks, as the profile and the map keep theirs.
struct KeptSprite
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<SpriteSpan> spans;
    SpriteBlocks blocks;

    KeptSprite(int w, int h, std::vector<std::uint32_t> from)
        : width(w)
        , height(h)
        , pixels(std::move(from))
    {
        spans = spriteSpans(plain());
        blocks = spriteBlocks(plain());
    }
    Sprite plain() const { return { pixels.data(), width, height, width }; }
    Sprite withSpans() const
    {
        Sprite sprite = plain();
        sprite.spans = spans.data();
        return sprite;
    }
    Sprite kept() const { return withBlocks(withSpans(), blocks); }
};

// A disc of radius 3 with a soft edge whose centre is this far into the pixel at (4, 4), as
// the profile's dots are drawn at sixteen phases.
KeptSprite disc(double dx, double dy)
{
    std::vector<std::uint32_t> pixels(100);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const double d = std::hypot(column + 0.5 - (4 + dx), row + 0.5 - (4 + dy));
            pixels[static_cast<std::size_t>(row * 10 + column)]
                = premultiplied(3.5 - d, 70, 70, 210);
        }
    }
    return { 10, 10, pixels };
}

// A dashed ring 22 wide, clear in its middle, as the map's ring marks are.
KeptSprite ring()
{
    std::vector<std::uint32_t> pixels(22 * 22);
    for (int row = 0; row < 22; ++row) {
        for (int column = 0; column < 22; ++column) {
            const double dx = column + 0.5 - 11;
            const double dy = row + 0.5 - 11;
            const double angle = std::atan2(dy, dx) + std::numbers::pi;
            const bool dash = std::fmod(angle * 8, 12) < 8;
            const double edge = 1.5 - std::abs(std::hypot(dx, dy) - 8);
            pixels[static_cast<std::size_t>(row * 22 + column)]
                = dash ? premultiplied(edge, 220, 0, 160) : 0;
        }
    }
    return { 22, 22, pixels };
}

std::vector<std::uint32_t> background(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (std::uint32_t &pixel : pixels)
        pixel = static_cast<std::uint32_t>(random());
    // Any alpha, which a clear pixel of the sprite leaves as it is; plain black and white too,
    // where a channel's blend rounds at its ends.
    std::fill_n(pixels.begin(), width * 3, 0xff000000u);
    std::fill_n(pixels.end() - width * 3, width * 3, 0xffffffffu);
    return pixels;
}

// The sprite laid with its blocks and as before, at places inside, across each edge, and in
// clip areas, on a background of varied colours whose rows lie apart wider than they are.
void expectSamePixels(const KeptSprite &sprite)
{
    constexpr int width = 40;
    constexpr int height = 36;
    constexpr int stride = 43;
    const int w = sprite.width;
    const int h = sprite.height;
    const struct
    {
        int x, y;
        PixelArea area;
    } places[] = {
        { 5, 6, {} },
        { 17, 9, {} },
        { -3, 8, {} },
        { width - w + 4, 10, {} },
        { 12, -5, {} },
        { 9, height - h + 6, {} },
        { -w / 2, -h / 2, {} },
        { width - w / 2, height - h / 2, {} },
        { 10, 10, { 13, 0, width, height } },
        { 10, 10, { 0, 0, 10 + w - 3, height } },
        { 10, 10, { 0, 12, width, 10 + h - 2 } },
        { 10, 10, { 11, 11, 10 + w - 1, 10 + h - 1 } },
        { 10, 10, { 10, 10, 10 + w, 10 + h } },
        { 10, 10, { 30 + w, 0, width, height } },
        { -w, 4, {} },
        { width, 4, {} },
    };
    for (const auto &place : places) {
        SCOPED_TRACE(std::to_string(place.x) + "," + std::to_string(place.y) + " in "
            + std::to_string(place.area.left) + "," + std::to_string(place.area.top));
        for (const bool withSpans : { false, true }) {
            std::vector<std::uint32_t> expected = background(stride, height, 7);
            std::vector<std::uint32_t> got = expected;
            const Sprite measure = withSpans ? sprite.withSpans() : sprite.plain();
            referenceBlend(
                { expected.data(), width, height, stride }, measure, place.x, place.y, place.area);
            Sprite kept = sprite.kept();
            if (!withSpans)
                kept.spans = nullptr;
            blendSprite({ got.data(), width, height, stride }, kept, place.x, place.y, place.area);
            ASSERT_EQ(got, expected);
        }
    }
}

TEST(SpriteBlocks, TheDotsAtEveryPhaseBlendAsPixelByPixel)
{
    for (int phaseY = 0; phaseY < 4; ++phaseY) {
        for (int phaseX = 0; phaseX < 4; ++phaseX) {
            SCOPED_TRACE(std::to_string(phaseX) + "/" + std::to_string(phaseY));
            expectSamePixels(disc(phaseX / 4.0, phaseY / 4.0));
        }
    }
}

TEST(SpriteBlocks, TheRingBlendsAsPixelByPixel)
{
    const KeptSprite mark = ring();
    expectSamePixels(mark);
    // Its middle is clear and has no block where blocks are made.
    for (std::size_t row = 0; row + 1 < mark.blocks.firstBlock.size(); ++row) {
        for (int k = mark.blocks.firstBlock[row]; k < mark.blocks.firstBlock[row + 1]; ++k) {
            const int begin = mark.blocks.blocks[static_cast<std::size_t>(k)].column;
            EXPECT_TRUE(begin + 4 <= 8 || begin >= 14 || row < 8 || row >= 14) << row;
        }
    }
}

TEST(SpriteBlocks, EveryAlphaOverEveryBackgroundBlendsAsPixelByPixel)
{
    // Premultiplied pixels of every alpha, clear and opaque ones among them; some rows wholly
    // clear, and some with a single pixel near the right edge, whose block then ends there.
    std::mt19937 random(3);
    const int width = 16;
    const int height = 64;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Every fourth pixel never clear, so that the row's blocks lie side by side.
            std::uint32_t alpha = random() % 5 == 0 ? 0 : random() % 256;
            if (column % 4 == 0)
                alpha = std::max(alpha, 1u);
            if (row % 9 == 4)
                alpha = 0;
            const auto channel = [&] { return alpha == 0 ? 0 : random() % (alpha + 1); };
            pixels[static_cast<std::size_t>(row * width + column)]
                = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
        if (row % 9 == 5) {
            std::fill_n(pixels.begin() + row * width, width, 0u);
            pixels[static_cast<std::size_t>(row * width + 14)] = 0x80402010u;
        }
    }
    const KeptSprite sprite(width, height, pixels);
    expectSamePixels(sprite);
    if (!sprite.blocks.firstBlock.empty()) {
        EXPECT_EQ(sprite.blocks.blocks.size(), 4 * 50 + 7);
        // The single pixel's block.
        EXPECT_EQ(
            sprite.blocks.blocks[static_cast<std::size_t>(sprite.blocks.firstBlock[5])].column, 12);
    }
}

TEST(SpriteBlocks, BlocksStayInsideTheRowAndApart)
{
    // A row too narrow for a block, and rows whose last pixels would need blocks that overlap:
    // no blocks, so such a sprite is blended pixel by pixel.
    const KeptSprite narrow(3, 2, { 0xff000000u, 0, 0x80000000u, 0, 0, 0 });
    EXPECT_TRUE(narrow.blocks.firstBlock.empty());
    EXPECT_EQ(narrow.kept().blocks, nullptr);
    const KeptSprite crowded(6, 1, { 0, 0xff000000u, 0, 0, 0, 0x80000000u });
    EXPECT_TRUE(crowded.blocks.firstBlock.empty());
    const KeptSprite fits(6, 2, { 0, 0xff000000u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80000000u });
    if (!fits.blocks.firstBlock.empty()) {
        ASSERT_EQ(fits.blocks.blocks.size(), 2u);
        EXPECT_EQ(fits.blocks.blocks[0].column, 1);
        EXPECT_EQ(fits.blocks.blocks[1].column, 2);
        EXPECT_EQ(fits.blocks.firstBlock, (std::vector<int> { 0, 1, 2 }));
    }
    expectSamePixels(narrow);
    expectSamePixels(crowded);
    expectSamePixels(fits);
}

} // namespace
} // namespace orvanel
