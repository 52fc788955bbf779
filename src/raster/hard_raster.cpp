// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hard_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
constexpr int longestWholeLine = 1 << 14;
constexpr int reciprocalShift = 48;
constexpr std::ptrdiff_t bandBytes = 64 * 1024;

// The same pixels for a line wholly inside, by a closed form of the steps: along the longer
// axis (length M) every step moves one pixel (Bresenham's test for it always holds there), and
// after i steps the line has moved floor((2 m i + M) / (2 M)) pixels along the shorter one
// (length m). That floor is a multiply by a reciprocal of 2 M, exact while the numerator times
// 2 M stays below 2^48, and it grows by a constant, so each pixel costs an add and a shift and
// no step waits for the last one's test. Only the pixels in rows [top, bottom) are drawn.
void wholeLine(PixelRows rows, PixelLine line, std::uint32_t rgb, int top, int bottom)
{
    const int dx = std::abs(line.b.x - line.a.x);
    const int dy = std::abs(line.b.y - line.a.y);
    const std::ptrdiff_t sx = line.a.x < line.b.x ? 1 : -1;
    const bool down = line.a.y < line.b.y;
    const std::ptrdiff_t sy = down ? rows.stride : -rows.stride;
    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    const std::ptrdiff_t majorStep = alongX ? sx : sy;
    const std::ptrdiff_t minorStep = alongX ? sy : sx;
    // The rows as offsets from the first one in the line's direction: [k0, k1).
    const std::int64_t k0 = down ? top - line.a.y : line.a.y - bottom + 1;
    const std::int64_t k1 = down ? bottom - line.a.y : line.a.y - top + 1;
    std::int64_t first = 0;
    std::int64_t end = major + 1;
    if (!alongX) {
        first = std::max<std::int64_t>(first, k0);
        end = std::min<std::int64_t>(end, k1);
    } else if (minor == 0) {
        if (k0 > 0 || k1 <= 0)
            return;
    } else {
        // The first step whose row offset floor((2 m i + M) / (2 M)) reaches k.
        const auto reaching = [&](std::int64_t k) {
            const std::int64_t need = 2 * std::int64_t { major } * k - major;
            const std::int64_t twiceMinor = 2 * std::int64_t { minor };
            return need <= 0 ? 0 : (need + twiceMinor - 1) / twiceMinor;
        };
        first = std::max<std::int64_t>(first, reaching(k0));
        end = std::min<std::int64_t>(end, reaching(k1));
    }
    if (first >= end)
        return;
    std::uint32_t *p = rows.pixels + line.a.y * rows.stride + line.a.x + first * majorStep;
    if (major == 0) {
        *p = rgb;
        return;
    }
    const std::uint64_t twiceMajor = 2 * static_cast<std::uint64_t>(major);
    const std::uint64_t reciprocal = (std::uint64_t { 1 } << reciprocalShift) / twiceMajor + 1;
    const std::uint64_t step = 2 * static_cast<std::uint64_t>(minor) * reciprocal;
    std::uint64_t along
        = (static_cast<std::uint64_t>(major) + static_cast<std::uint64_t>(first) * 2 * minor)
        * reciprocal;
    for (std::int64_t i = first; i < end; ++i) {
        p[static_cast<std::ptrdiff_t>(along >> reciprocalShift) * minorStep] = rgb;
        p += majorStep;
        along += step;
    }
}

void fillRow(PixelRows rows, int y, int left, int right, std::uint32_t rgb)
{
    if (left < right)
        std::fill(rows.pixels + y * rows.stride + left, rows.pixels + y * rows.stride + right, rgb);
}

// A square wholly inside, of a side known to the compiler where it can be.
template <int Side>
void solidSquare(std::uint32_t *row, std::ptrdiff_t stride, int side, std::uint32_t rgb)
{
    const int n = Side > 0 ? Side : side;
    for (int y = 0; y < n; ++y, row += stride) {
        for (int x = 0; x < n; ++x)
            row[x] = rgb;
    }
}

template <int Side>
void squareOutline(std::uint32_t *first, std::ptrdiff_t stride, int side, std::uint32_t rgb)
{
    const int n = Side > 0 ? Side : side;
    std::uint32_t *last = first + (n - 1) * stride;
    for (int x = 0; x < n; ++x) {
        first[x] = rgb;
        last[x] = rgb;
    }
    for (std::uint32_t *row = first + stride; row != last; row += stride) {
        row[0] = rgb;
        row[n - 1] = rgb;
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
    // The lines wholly inside, with their rows; the others stepped with checks.
    struct Whole
    {
        PixelLine line;
        int top;
        int bottom;
    };
    std::vector<Whole> whole;
    whole.reserve(lines.size());
    for (const PixelLine &line : lines) {
        if (holds(area, line.a) && holds(area, line.b)
            && std::max(std::abs(line.b.x - line.a.x), std::abs(line.b.y - line.a.y))
                <= longestWholeLine)
            whole.push_back(
                { line, std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y) + 1 });
        else
            cutLine(rows, area, line, rgb);
    }
    // Band by band of rows that fit a core's cache: a steep line touches a new row, and so a
    // new cache line, at every pixel, and the stores, not the steps, would cost the time. Each
    // line is listed in the bands it crosses (sorted by counting), so that a band passes over
    // no other line.
    const std::ptrdiff_t rowBytes = std::max<std::ptrdiff_t>(rows.stride, 1) * 4;
    const int band = static_cast<int>(std::max<std::ptrdiff_t>(8, bandBytes / rowBytes));
    const int bands = (area.bottom - area.top + band - 1) / band;
    const auto bandOf = [&](int row) { return (row - area.top) / band; };
    std::vector<int> starts(static_cast<std::size_t>(bands) + 1, 0);
    for (const Whole &w : whole) {
        for (int b = bandOf(w.top); b <= bandOf(w.bottom - 1); ++b)
            ++starts[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<int> listed(static_cast<std::size_t>(starts.back()));
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (int b = bandOf(whole[i].top); b <= bandOf(whole[i].bottom - 1); ++b)
            listed[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)]
                = static_cast<int>(i);
    }
    for (int b = 0; b < bands; ++b) {
        const int top = area.top + b * band;
        const int bottom = std::min(top + band, area.bottom);
        for (int k = starts[static_cast<std::size_t>(b)];
             k < starts[static_cast<std::size_t>(b) + 1]; ++k)
            wholeLine(rows,
                whole[static_cast<std::size_t>(listed[static_cast<std::size_t>(k)])].line, rgb, top,
                bottom);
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
        if (right - left == side && bottom - top == side) {
            // Wholly inside: rows of a known length.
            std::uint32_t *row = rows.pixels + top * rows.stride + left;
            if (side == 5)
                solidSquare<5>(row, rows.stride, side, rgb);
            else
                solidSquare<0>(row, rows.stride, side, rgb);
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
    for (const PixelPos c : centres) {
        const int top = c.y - half;
        const int bottom = c.y + half;
        if (c.x - half >= area.left && c.x + half < area.right && top >= area.top
            && bottom < area.bottom && half > 0) {
            // Wholly inside: the first and last rows, and the two sides between them a row at
            // a time.
            std::uint32_t *first = rows.pixels + top * rows.stride + c.x - half;
            if (side == 13)
                squareOutline<13>(first, rows.stride, side, rgb);
            else
                squareOutline<0>(first, rows.stride, side, rgb);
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
