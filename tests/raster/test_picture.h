// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/soft_raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanel {

// A small picture filled with one colour, drawn into as rows and read back pixel by pixel.
struct TestPicture
{
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    TestPicture(int w, int h, std::uint32_t fill)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w * h), fill)
    { }

    PixelRows rows() { return { pixels.data(), width, height, width }; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

} // namespace orvanel
