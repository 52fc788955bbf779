// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface_direction_preview.h"

#include "core/numbers.h"

#include <cmath>

namespace orvanel {

namespace {

// The preview's own pi; the gate calculation uses 3.141592.
constexpr double previewPi = 3.14159;
constexpr double markerLength = 20;
constexpr float circleRadius = 4;

} // namespace

// Heading 0 points down the screen and 90 to the right: the sine goes to x, the cosine to y, and y
// grows downward. The centre is (484.5, 84.5), so heading 0 gives (484.5, 104.5), which rounds to
// the even (484, 104).
SurfaceDirectionPreview::Point SurfaceDirectionPreview::markerEnd(double headingDegrees)
{
    const double theta = (headingDegrees * previewPi) / 180;
    return { roundHalfEven(markerLength * std::sin(theta) + centreX, 0),
        roundHalfEven(markerLength * std::cos(theta) + centreY, 0) };
}

void SurfaceDirectionPreview::erasebox()
{
    m_shownHeading.reset();
    const Rgb background = m_surface.systemColour(backgroundColourIndex);
    m_surface.setPenWidth(1);
    for (int y = squareTop; y <= squareTop + squareSize; ++y)
        m_surface.line(squareLeft, static_cast<float>(y), squareLeft + squareSize,
            static_cast<float>(y), background);
}

void SurfaceDirectionPreview::drawHeadingMarker(double headingDegrees)
{
    m_shownHeading = headingDegrees;
    m_surface.setPenWidth(2);
    const Point end = markerEnd(headingDegrees);
    const auto ex = static_cast<float>(end.x);
    const auto ey = static_cast<float>(end.y);
    m_surface.line(centreX, centreY, ex, ey, markerColour);
    m_surface.setPenWidth(1);
    m_surface.circle(centreX, centreY, circleRadius, markerColour);
    m_surface.circle(ex, ey, circleRadius, markerColour);
}

} // namespace orvanel
