// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hard_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace orvanel {

namespace {

// The clip area within the rows.
PixelArea inside(const PixelRows &rows, const PixelArea &clip)
{
    return { std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, rows.width),
        std::min(clip.bottom, rows.height) };
}

bool holds(const PixelArea &area, PixelPos p)
{
    return p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom;
}

// Bresenham's steps with a check of every pixel: for lines that leave the area.
void cutLine(PixelRows rows, const PixelArea &area, PixelLine line, std::uint32_t rgb)
{
    int x = line.a.x;
    int y = line.a.y;
    const int dx = std::abs(line.b.x - x);
    const int dy = -std::abs(line.b.y - y);
    const int sx = x < line.b.x ? 1 : -1;
    const int sy = y < line.b.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (holds(area, { x, y }))
            rows.pixels[y * rows.stride + x] = rgb;
        if (x == line.b.x && y == line.b.y)
            return;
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

// Lines longer than this along their longer axis are stepped with a check of every pixel.
constexpr int longestWholeLine = 1 << 12;
constexpr int reciprocalShift = 40;
// Pictures of up to this many pixels (a map of 256 cells at zoom 8): an index stays below
// 2^(64 - 40), under the reciprocal's bits.
constexpr std::int64_t largestWholePicture = std::int64_t { 1 } << 22;
// A band of rows about the size of a core's first-level data cache, so that the stores of the
// lines that cross it stay there: on this map, 48 KiB drew the scattered routes a fifth faster
// than 64 KiB, and smaller bands cost more steps of set-up than they saved.
constexpr std::ptrdiff_t bandBytes = 48 * 1024;

// The same pixels for a line wholly inside, by a closed form of the steps: along the longer
// axis (length M) every step moves one pixel (Bresenham's test for it always holds there), and
// after i steps the line has moved floor((2 m i + M) / (2 M)) pixels along the shorter one
// (length m). That floor is a multiply by a reciprocal of 2 M, exact while the numerator times
// 2 M stays below 2^40, and it grows by a constant, so each pixel costs an add and a shift and
// no step waits for the last one's test.
struct Steps
{
    std::uint32_t *start = nullptr;
    std::ptrdiff_t majorStep = 0;
    std::ptrdiff_t minorStep = 0;
    std::uint64_t along = 0; // at step 0
    std::uint64_t step = 0;
    std::int64_t major = 0;
    std::int64_t minor = 0;
    bool alongX = false;
    bool down = false;
    int firstRow = 0;
    int top = 0; // the rows it covers, [top, bottom)
    int bottom = 0;
    std::uint64_t steepStart = 0;
    std::uint64_t steepBy = 0;

    Steps(PixelRows rows, PixelLine line)
    {
        const int dx = std::abs(line.b.x - line.a.x);
        const int dy = std::abs(line.b.y - line.a.y);
        const std::ptrdiff_t sx = line.a.x < line.b.x ? 1 : -1;
        down = line.a.y < line.b.y;
        const std::ptrdiff_t sy = down ? rows.stride : -rows.stride;
        alongX = dx >= dy;
        major = alongX ? dx : dy;
        minor = alongX ? dy : dx;
        majorStep = alongX ? sx : sy;
        minorStep = alongX ? sy : sx;
        start = rows.pixels + line.a.y * rows.stride + line.a.x;
        firstRow = line.a.y;
        top = std::min(line.a.y, line.b.y);
        bottom = std::max(line.a.y, line.b.y) + 1;
        const std::uint64_t reciprocal = major == 0
            ? 0
            : (std::uint64_t { 1 } << reciprocalShift) / (2 * static_cast<std::uint64_t>(major))
                + 1;
        along = static_cast<std::uint64_t>(major) * reciprocal;
        step = 2 * static_cast<std::uint64_t>(minor) * reciprocal;
        if (!alongX)
            prepareSteep(rows.pixels);
    }

    // The steps [first, end) of a line along x: a multiply by the stride per pixel.
    void runAlongX(std::int64_t first, std::int64_t end, std::uint32_t rgb) const
    {
        std::uint32_t *p = start + first * majorStep;
        std::uint64_t at = along + static_cast<std::uint64_t>(first) * step;
#pragma GCC unroll 4
        for (std::int64_t i = first; i < end; ++i) {
            p[static_cast<std::ptrdiff_t>(at >> reciprocalShift) * minorStep] = rgb;
            p += majorStep;
            at += step;
        }
    }

    // The steps of a steep line, whose sideways pixel adds to its index: the index and the
    // sideways position in one number, the index above the reciprocal's bits and the position
    // (turned round for a line to the left) below, so that a pixel costs one add and one shift.
    // That number at step 0 and its growth per step are worked out once, so that a band of rows
    // costs a multiply to find its first step.
    void prepareSteep(std::uint32_t *pixels)
    {
        const auto index = static_cast<std::uint64_t>(start - pixels);
        const std::uint64_t one = std::uint64_t { 1 } << reciprocalShift;
        const bool right = minorStep > 0;
        steepStart = (index << reciprocalShift) + (right ? along : one - 1 - along);
        const std::uint64_t rowStep = static_cast<std::uint64_t>(majorStep) << reciprocalShift;
        steepBy = right ? rowStep + step : rowStep - step;
    }

    void runSteep(
        std::uint32_t *pixels, std::int64_t first, std::int64_t end, std::uint32_t rgb) const
    {
        std::uint64_t both = steepStart + static_cast<std::uint64_t>(first) * steepBy;
        const std::uint64_t by = steepBy;
#pragma GCC unroll 4
        for (std::int64_t i = first; i < end; ++i) {
            pixels[both >> reciprocalShift] = rgb;
            both += by;
        }
    }

    void drawAll(std::uint32_t *pixels, std::uint32_t rgb) const
    {
        if (alongX)
            runAlongX(0, major + 1, rgb);
        else
            runSteep(pixels, 0, major + 1, rgb);
    }

    // Only the pixels in rows [rowTop, rowBottom).
    void drawRows(std::uint32_t *pixels, int rowTop, int rowBottom, std::uint32_t rgb) const
    {
        // The rows as offsets from the first one in the line's direction: [k0, k1).
        const std::int64_t k0 = down ? rowTop - firstRow : firstRow - rowBottom + 1;
        const std::int64_t k1 = down ? rowBottom - firstRow : firstRow - rowTop + 1;
        if (!alongX) {
            runSteep(pixels, std::max<std::int64_t>(k0, 0), std::min(k1, major + 1), rgb);
            return;
        }
        if (minor == 0) {
            if (k0 <= 0 && k1 > 0)
                runAlongX(0, major + 1, rgb);
            return;
        }
        // The first step whose row offset floor((2 m i + M) / (2 M)) reaches k.
        const auto reaching = [&](std::int64_t k) {
            const std::int64_t need = 2 * major * k - major;
            return need <= 0 ? 0 : (need + 2 * minor - 1) / (2 * minor);
        };
        runAlongX(std::max<std::int64_t>(reaching(k0), 0), std::min(reaching(k1), major + 1), rgb);
    }
};

void fillRow(PixelRows rows, int y, int left, int right, std::uint32_t rgb)
{
    if (left < right)
        std::fill(rows.pixels + y * rows.stride + left, rows.pixels + y * rows.stride + right, rgb);
}

// A row of the colour, copied in whole to the rows of a square: a copy of a known length is a
// few wide moves where a loop of stores is one per pixel.
struct ColourRow
{
    static constexpr int length = 16;
    std::uint32_t pixels[length];
    explicit ColourRow(std::uint32_t rgb) { std::fill_n(pixels, length, rgb); }
};

// A square wholly inside, of a side known to the compiler.
template <int Side> void solidSquare(std::uint32_t *row, std::ptrdiff_t stride, std::uint32_t rgb)
{
#pragma GCC unroll 16
    for (int y = 0; y < Side; ++y, row += stride) {
#pragma GCC unroll 16
        for (int x = 0; x < Side; ++x)
            row[x] = rgb;
    }
}

template <int Side>
void squareOutline(std::uint32_t *first, std::ptrdiff_t stride, const ColourRow &colour)
{
    static_assert(Side <= ColourRow::length);
    std::uint32_t *last = first + (Side - 1) * stride;
    std::memcpy(first, colour.pixels, Side * sizeof *first);
    std::memcpy(last, colour.pixels, Side * sizeof *last);
    const std::uint32_t rgb = colour.pixels[0];
#pragma GCC unroll 16
    for (int y = 1; y < Side - 1; ++y) {
        first[y * stride] = rgb;
        first[y * stride + Side - 1] = rgb;
    }
}

void fillColumn(PixelRows rows, int x, int top, int bottom, std::uint32_t rgb)
{
    for (std::uint32_t *p = rows.pixels + top * rows.stride + x; top < bottom;
         ++top, p += rows.stride)
        *p = rgb;
}

} // namespace

void drawHardLines(
    PixelRows rows, std::span<const PixelLine> lines, std::uint32_t rgb, const PixelArea &clip)
{
    const PixelArea area = inside(rows, clip);
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    // Band by band of rows that fit a core's cache: a steep line touches a new row, and so a
    // new cache line, at every pixel, and the stores, not the steps, would cost the time. A
    // line that fits in a band is drawn at once; a longer one is listed in the bands it
    // crosses (sorted by counting), so that a band passes over no other line. Lines that leave
    // the area are stepped with checks.
    const std::ptrdiff_t rowBytes = std::max<std::ptrdiff_t>(rows.stride, 1) * 4;
    const int band = static_cast<int>(std::max<std::ptrdiff_t>(8, bandBytes / rowBytes));
    std::vector<Steps> longLines;
    const bool fits
        = std::int64_t { rows.height } * rows.stride <= largestWholePicture && rows.stride > 0;
    for (const PixelLine &line : lines) {
        if (!fits || !holds(area, line.a) || !holds(area, line.b)
            || std::max(std::abs(line.b.x - line.a.x), std::abs(line.b.y - line.a.y))
                > longestWholeLine) {
            cutLine(rows, area, line, rgb);
            continue;
        }
        const Steps steps(rows, line);
        if (steps.bottom - steps.top <= band)
            steps.drawAll(rows.pixels, rgb);
        else
            longLines.push_back(steps);
    }
    if (longLines.empty())
        return;
    // The lines by the band of their first row (sorted by counting), then a sweep down the
    // bands with the lines that reach each: a line costs its bands' few set-up instructions, not
    // a listing in each of them.
    const int bands = (area.bottom - area.top + band - 1) / band;
    const auto bandOf = [&](int row) { return static_cast<std::size_t>((row - area.top) / band); };
    std::vector<std::size_t> starts(static_cast<std::size_t>(bands) + 1, 0);
    for (const Steps &line : longLines)
        ++starts[bandOf(line.top) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    // Every entry is written below: left uninitialised.
    const std::unique_ptr<const Steps *[]> byTop(new const Steps *[longLines.size()]);
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const Steps &line : longLines)
        byTop[next[bandOf(line.top)]++] = &line;
    std::vector<const Steps *> reaching;
    reaching.reserve(longLines.size());
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const int top = area.top + static_cast<int>(b) * band;
        const int bottom = std::min(top + band, area.bottom);
        for (std::size_t k = starts[b]; k < starts[b + 1]; ++k)
            reaching.push_back(byTop[k]);
        // The same colour everywhere: the order the lines are drawn in does not matter.
        for (std::size_t k = 0; k < reaching.size();) {
            const Steps *line = reaching[k];
            line->drawRows(rows.pixels, top, bottom, rgb);
            if (line->bottom <= bottom) {
                reaching[k] = reaching.back();
                reaching.pop_back();
            } else {
                ++k;
            }
        }
    }
}

void fillSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip)
{
    const PixelArea area = inside(rows, clip);
    const int side = 2 * half + 1;
    for (const PixelPos c : centres) {
        const int left = std::max(c.x - half, area.left);
        const int right = std::min(c.x + half + 1, area.right);
        const int top = std::max(c.y - half, area.top);
        const int bottom = std::min(c.y + half + 1, area.bottom);
        if (side == 5 && right - left == side && bottom - top == side) {
            // Wholly inside, of the posts' side: rows of a known length.
            solidSquare<5>(rows.pixels + top * rows.stride + left, rows.stride, rgb);
            continue;
        }
        for (int y = top; y < bottom; ++y)
            fillRow(rows, y, left, right, rgb);
    }
}

void outlineSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip)
{
    const PixelArea area = inside(rows, clip);
    const int side = 2 * half + 1;
    const ColourRow colour(rgb);
    for (const PixelPos c : centres) {
        const int top = c.y - half;
        const int bottom = c.y + half;
        if (side == 13 && c.x - half >= area.left && c.x + half < area.right && top >= area.top
            && bottom < area.bottom) {
            // Wholly inside, of the warning squares' side: the first and last rows, and the two
            // sides between them a row at a time.
            squareOutline<13>(rows.pixels + top * rows.stride + c.x - half, rows.stride, colour);
            continue;
        }
        const int left = std::max(c.x - half, area.left);
        const int right = std::min(c.x + half + 1, area.right);
        for (const int y : { top, bottom }) {
            if (y >= area.top && y < area.bottom)
                fillRow(rows, y, left, right, rgb);
        }
        const int from = std::max(top + 1, area.top);
        const int to = std::min(bottom, area.bottom);
        for (const int x : { c.x - half, c.x + half }) {
            if (x >= area.left && x < area.right)
                fillColumn(rows, x, from, to, rgb);
        }
    }
}

} // namespace orvanel
