// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace orvanel {

// A point in a picture's pixels, x across and y down from its top-left corner; a pixel's centre
// lies half a pixel in.
struct PixelPoint
{
    double x = 0;
    double y = 0;
};

// A picture's memory as rows of 32-bit pixels 0xffRRGGBB, the rows `stride` pixels apart. The
// profile draws its band and legs straight into it: a general painter spends most of a short
// line's time in setting the line up.
struct PixelRows
{
    std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct Sprite;

// A sprite that is blended later at this place, over the whole picture from the line's fromX
// on: its opaque pixels then become its own whatever lay under them, so a line leaves those of
// its opaque spans alone.
struct Cover
{
    const Sprite *sprite = nullptr;
    int x = 0;
    int y = 0;
};

// A line of this width with round ends and an edge softened over one pixel: each pixel whose
// centre lies within width/2 + 1/2 of the segment is blended with the colour by how far
// within, fully where it lies within width/2 - 1/2. Pixels left of fromX are left alone, and
// so are those the covers' opaque spans will cover.
void drawSoftLine(PixelRows rows, PixelPoint a, PixelPoint b, double width, std::uint32_t rgb,
    int fromX = 0, std::span<const Cover> covers = {});

// Paints every pixel from fromX on: in the colour where its centre lies between the outline's
// ends, on or below the outline (a polyline from left to right) and above the bottom; in the
// background colour elsewhere. Without an outline, all in the background colour.
void fillUnder(PixelRows rows, std::span<const PixelPoint> outline, double bottom,
    std::uint32_t rgb, std::uint32_t backgroundRgb, int fromX = 0);

// The working room of fillUnder, kept by a caller that fills again and again: asking for it
// anew after others freed many small blocks cost more than the filling.
struct BandRoom
{
    // A row's first column whose band begins there, and each column's next in its row's.
    std::vector<int> head;
    std::vector<int> next;
};
void fillUnder(PixelRows rows, std::span<const PixelPoint> outline, double bottom,
    std::uint32_t rgb, std::uint32_t backgroundRgb, int fromX, BandRoom &room);

// The columns [begin, end) of one row of a sprite outside which the row is wholly clear.
struct SpriteSpan
{
    int begin = 0;
    int end = 0;
    friend bool operator==(const SpriteSpan &, const SpriteSpan &) = default;
};

// A small picture of premultiplied 0xAARRGGBB pixels.
struct Sprite
{
    const std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    // Where known, one span a row, so that a round sprite's clear corners cost nothing.
    const SpriteSpan *spans = nullptr;
    // Where known, a span of opaque pixels in each row, that lines drawn before it may leave
    // alone.
    const SpriteSpan *opaque = nullptr;
    // Where known, each row's blocks of four pixels that hold all its pixels that are not
    // clear, apart and inside the row, from left to right: row r's are blocks[firstBlock[r]]
    // up to blocks[firstBlock[r + 1]]. A sprite is then blended four pixels at a time, and the
    // clear middle of a ring costs nothing.
    const struct SpriteBlock *blocks = nullptr;
    const int *firstBlock = nullptr;
};

// The span of each of the sprite's rows, an empty one where the whole row is clear.
std::vector<SpriteSpan> spriteSpans(const Sprite &sprite);
// The longest run of opaque pixels in each of the sprite's rows, an empty one where there is
// none.
std::vector<SpriteSpan> opaqueSpans(const Sprite &sprite);

// Four pixels of a sprite's row from a column on, made ready to blend: the amount each keeps
// of what lies under it in each of its channels, its colour, and which are clear.
struct alignas(16) SpriteBlock
{
    std::uint16_t keep[16] {};
    std::uint32_t colour[4] {};
    std::uint32_t clear[4] {};
    int column = 0;
};

// The blocks of every row of a sprite, worked out once for a sprite laid many times; none
// where the machine blends a pixel at a time, or where a row's blocks would not fit apart.
struct SpriteBlocks
{
    std::vector<SpriteBlock> blocks;
    // One a row and one past the last; empty where there are no blocks.
    std::vector<int> firstBlock;
};
SpriteBlocks spriteBlocks(const Sprite &sprite);
// The sprite with the blocks made of its pixels as they are now, which must stay as long as
// it is laid.
Sprite withBlocks(Sprite sprite, const SpriteBlocks &blocks);

// A rectangle of pixels, right and bottom outside it; all of them by default.
struct PixelArea
{
    int left = 0;
    int top = 0;
    int right = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::max();
};

// The sprite laid over the rows with its top-left corner at (x, y); only its part inside the
// area. Its blocks, where it has them, give the same pixels as blending each pixel by itself.
void blendSprite(PixelRows rows, const Sprite &sprite, int x, int y, const PixelArea &area = {});

} // namespace orvanel
