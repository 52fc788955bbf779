// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/soft_raster.h"

#include <cstddef>
#include <cstdint>
#include <string>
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

// Where two pictures of one size first differ, for a failure message; empty when they are the
// same.
inline std::string firstDifference(const TestPicture &a, const TestPicture &b)
{
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return {};
}

} // namespace orvanel
