#pragma once

#include "core/heading_preview.h"
#include "surface.h"

namespace orvanel {

// The compass square at (456, 56)-(513, 113): a 20-pixel line from its centre in the heading's
// direction, with a small circle at each end.
class DirectionPreview final : public HeadingPreview
{
public:
    explicit DirectionPreview(Surface &surface)
        : m_surface(surface)
    { }

    static constexpr float centreX = 484.5f;
    static constexpr float centreY = 84.5f;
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

private:
    Surface &m_surface;
};

} // namespace orvanel
