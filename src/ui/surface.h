// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvanel {

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The window's persistent drawing surface, in client-area pixels.
class Surface
{
public:
    virtual ~Surface() = default;
    virtual void setPenWidth(int width) = 0;
    virtual void line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    virtual void circle(float cx, float cy, float radius, Rgb colour) = 0;
    virtual Rgb systemColour(int index) const = 0;
    // One drawing is done: a surface that shows its pixels asks for one repaint of everything
    // drawn since the last, not one per line.
    virtual void drawn() { }
};

} // namespace orvanel
