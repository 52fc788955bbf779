// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elevation_profile.h"
#include "map_zoom.h"

#include <vector>

namespace orvanel {

// The profile drawn in a view of a given size in pixels: the route's length across the plot
// area, the profile's elevations from its bottom up, with margins for the numbers.
class ProfileFrame
{
public:
    static constexpr double margin = 14;

    ProfileFrame(const ElevationProfile &profile, double width, double height);

    ViewPoint toView(ProfilePoint point) const;
    ProfilePoint toProfile(ViewPoint point) const;
    // The ground's top edge in the view: its first and last points and, between them, the
    // highest of each pixel column, so that drawing the band costs the view's width and not
    // the route's length (a long route has thousands of samples to a column).
    std::vector<ViewPoint> groundOutline(const ElevationProfile &profile) const;

    // The plot area inside the margins.
    double left() const { return margin; }
    double right() const { return margin + m_plotWidth; }
    double topEdge() const { return margin; }
    double bottomEdge() const { return margin + m_plotHeight; }

private:
    double m_length;
    double m_bottom;
    double m_span;
    double m_plotWidth;
    double m_plotHeight;
};

} // namespace orvanel
