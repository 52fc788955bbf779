// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/direction_preview.h"
#include "surface.h"

#include <optional>

namespace orvanel {

// The direction preview drawn on a Surface: in the compass square, a 20-pixel line from its
// centre in the heading's direction, with a small circle at each end.
class SurfaceDirectionPreview final : public DirectionPreview
{
public:
    explicit SurfaceDirectionPreview(Surface &surface)
        : m_surface(surface)
    { }

    // The compass square in the window's client area, from (squareLeft, squareTop) to
    // (squareLeft + squareSize, squareTop + squareSize), both corners included.
    static constexpr int squareLeft = 456;
    static constexpr int squareTop = 56;
    static constexpr int squareSize = 57;
    static constexpr float centreX = squareLeft + squareSize / 2.0f;
    static constexpr float centreY = squareTop + squareSize / 2.0f;
    static constexpr Rgb markerColour { 192, 0, 0 };
    static constexpr int backgroundColourIndex = 10;

    struct Point
    {
        double x;
        double y;
        friend bool operator==(const Point &, const Point &) = default;
    };
    // Where the marker ends for a heading in degrees.
    static Point markerEnd(double headingDegrees);

    void erasebox() override;
    void drawHeadingMarker(double headingDegrees) override;
    // After a command has drawn: the surface shows it all at once.
    void finish() { m_surface.drawn(); }

    // The heading the marker shows now: none while the square is empty.
    std::optional<double> shownHeading() const { return m_shownHeading; }

private:
    Surface &m_surface;
    std::optional<double> m_shownHeading;
};

} // namespace orvanel
