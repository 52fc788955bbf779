// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elevation_profile.h"
#include "map/map_zoom.h"

#include <limits>
#include <vector>

namespace orvanel {

// The profile drawn in a view of a given size in pixels: the route's length, with some room
// after it, across the plot area, the profile's elevations from its bottom up, with margins for
// the numbers.
class ProfileFrame
{
public:
    static constexpr double margin = 14;
    // Each power of two of the route's length is cut into this many steps of the X axis.
    static constexpr int lengthSteps = 8;

    ProfileFrame(const ElevationProfile &profile, double width, double height);

    // The length the X axis spans: the route's, rounded up to a whole step of the power of two
    // below it, so that it fills at least eight ninths of the width. A gate added at the end of
    // the route, or taken away, mostly leaves the axis as it was, and so the picture drawn up
    // to that gate.
    static double shownLength(double length);

    ViewPoint toView(ProfilePoint point) const
    {
        return { margin + point.x * m_xScale,
            margin + m_plotHeight - (point.y - m_bottom) * m_yScale };
    }
    ProfilePoint toProfile(ViewPoint point) const;
    // The ground's top edge in the view: its first and last points and, between them, the
    // highest of each pixel column, so that drawing the band costs the view's width and not
    // the route's length (a long route has thousands of samples to a column).
    // From a view x on, the same points as far as they lie at or right of it, after one point
    // left of it; for drawing again only a part of the band.
    std::vector<ViewPoint> groundOutline(const ElevationProfile &profile,
        double fromX = -std::numeric_limits<double>::infinity()) const;
    // The same into a vector of the caller's, whose room is kept from one drawing to the next:
    // a large block asked for anew after the analysis freed its many small ones cost more
    // than making the outline.
    void groundOutline(
        const ElevationProfile &profile, double fromX, std::vector<ViewPoint> &outline) const;

    // The plot area inside the margins.
    double left() const { return margin; }
    double right() const { return margin + m_plotWidth; }
    double topEdge() const { return margin; }
    double bottomEdge() const { return margin + m_plotHeight; }

    friend bool operator==(const ProfileFrame &, const ProfileFrame &) = default;

private:
    double m_length;
    double m_bottom;
    double m_span;
    double m_plotWidth;
    double m_plotHeight;
    // Pixels a cell across and an elevation unit up.
    double m_xScale;
    double m_yScale;
};

} // namespace orvanel
