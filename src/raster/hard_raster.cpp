// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hard_raster.h"

#include <algorithm>
#include <cstdlib>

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

// The same steps for a line wholly inside: along its longer axis every step moves one pixel
// that way (Bresenham's test for it always holds there), so only the other axis is tested, by
// a pointer that moves a pixel or a row.
void wholeLine(PixelRows rows, PixelLine line, std::uint32_t rgb)
{
    const int dx = std::abs(line.b.x - line.a.x);
    const int dy = -std::abs(line.b.y - line.a.y);
    const std::ptrdiff_t sx = line.a.x < line.b.x ? 1 : -1;
    const std::ptrdiff_t sy = line.a.y < line.b.y ? rows.stride : -rows.stride;
    std::uint32_t *p = rows.pixels + line.a.y * rows.stride + line.a.x;
    int error = dx + dy;
    if (dx >= -dy) {
        for (int step = 0; step < dx; ++step) {
            *p = rgb;
            const int twice = 2 * error;
            error += dy;
            p += sx;
            if (twice <= dx) {
                error += dx;
                p += sy;
            }
        }
    } else {
        for (int step = 0; step < -dy; ++step) {
            *p = rgb;
            const int twice = 2 * error;
            error += dx;
            p += sy;
            if (twice >= dy) {
                error += dy;
                p += sx;
            }
        }
    }
    *p = rgb;
}

void fillRow(PixelRows rows, int y, int left, int right, std::uint32_t rgb)
{
    if (left < right)
        std::fill(rows.pixels + y * rows.stride + left, rows.pixels + y * rows.stride + right, rgb);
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
    for (const PixelLine &line : lines) {
        if (holds(area, line.a) && holds(area, line.b))
            wholeLine(rows, line, rgb);
        else
            cutLine(rows, area, line, rgb);
    }
}

void fillSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip)
{
    const PixelArea area = inside(rows, clip);
    for (const PixelPos c : centres) {
        const int left = std::max(c.x - half, area.left);
        const int right = std::min(c.x + half + 1, area.right);
        const int bottom = std::min(c.y + half + 1, area.bottom);
        for (int y = std::max(c.y - half, area.top); y < bottom; ++y)
            fillRow(rows, y, left, right, rgb);
    }
}

void outlineSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip)
{
    const PixelArea area = inside(rows, clip);
    for (const PixelPos c : centres) {
        const int top = c.y - half;
        const int bottom = c.y + half;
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
