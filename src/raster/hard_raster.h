// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/soft_raster.h"

#include <cstdint>
#include <span>

namespace orvanel {

// Hard pixels: each pixel drawn is set to the colour, with no softening or blending, and only
// inside both the rows and the clip area. What the map draws at thousands of gates, where a
// painter's set-up per shape costs more than the pixels.

// A pixel by its column and row.
struct PixelPos
{
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPos &, const PixelPos &) = default;
};

// A line from pixel a to pixel b, both ends in.
struct PixelLine
{
    PixelPos a;
    PixelPos b;
};

// Every hard line: one pixel wide, each the pixels of Bresenham's steps from a to b (an error
// term of dx + dy, a step in x where twice the error is at least dy, in y where it is at most
// dx), so that a line and its pieces keep the same pixels at every zoom.
void drawHardLines(PixelRows rows, std::span<const PixelLine> lines, std::uint32_t rgb,
    const PixelArea &clip = {});

// A square of 2 * half + 1 pixels a side about each centre, filled row by row.
void fillSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip = {});

// The outline one pixel wide of the same squares: their first and last rows and columns.
void outlineSquares(PixelRows rows, std::span<const PixelPos> centres, int half, std::uint32_t rgb,
    const PixelArea &clip = {});

} // namespace orvanel
