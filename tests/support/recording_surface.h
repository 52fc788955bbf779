// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/surface.h"

#include <string>
#include <vector>

namespace orvanel::testing {

// Records every drawing call, so tests can check the exact calls and end points.
class RecordingSurface final : public Surface
{
public:
    struct Call
    {
        enum class Kind { PenWidth, Line, Circle } kind;
        float a = 0, b = 0, c = 0, d = 0; // width / x1 y1 x2 y2 / cx cy r
        Rgb colour {};
        friend bool operator==(const Call &, const Call &) = default;
    };

    static constexpr Rgb background { 212, 208, 200 };
    std::vector<Call> calls;
    int drawnCount = 0; // the drawings done

    void drawn() override { ++drawnCount; }

    void setPenWidth(int width) override
    {
        calls.push_back({ Call::Kind::PenWidth, static_cast<float>(width) });
    }
    void line(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        calls.push_back({ Call::Kind::Line, x1, y1, x2, y2, colour });
    }
    void circle(float cx, float cy, float radius, Rgb colour) override
    {
        calls.push_back({ Call::Kind::Circle, cx, cy, radius, 0, colour });
    }
    Rgb systemColour(int index) const override
    {
        return index == 10 ? background : Rgb { 0, 0, 0 };
    }
};

} // namespace orvanel::testing
