// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// Where one gate of a laid line stands: its middle on the line, and its heading in whole
// degrees (0 to 359) so that it stands across the line and faces along it. A line of one point
// has no direction: its gate takes the heading Plot would use.
struct LayStation
{
    MapPoint middle;
    std::optional<int> heading;
    friend bool operator==(const LayStation &, const LayStation &) = default;
};

// A gate placed about its middle, as Plot would lay it: the left post's texts as the fields
// take them ("000.000"), and the gate the entry would draw.
struct PlacedGate
{
    std::string X1val;
    std::string Y1val;
    GateGeometry geometry;
};

// The left post that puts the gate's middle at the point for that heading (degrees, 0 towards
// +Y, 90 towards +X) and radius, rounded to three decimals, and the right post Plot works out
// from it. Nothing when the left post would leave the map (the fields take 0 to below 256).
std::optional<PlacedGate> placeGate(MapPoint middle, double heading, double radius);

// The whole-degree heading of a gate that faces along (dx, dy) as the route check judges
// facing: with the left post on the left, forward is the post line turned a quarter
// anticlockwise.
int forwardHeading(double dx, double dy);

// The line a user draws over the map, point by point, and the gates it would lay.
class LayLine
{
public:
    static constexpr int minSpacing = 4;
    static constexpr int maxSpacing = 128;
    static constexpr int defaultSpacing = 32;

    const std::vector<MapPoint> &points() const { return m_points; }
    bool empty() const { return m_points.empty(); }
    void add(MapPoint point) { m_points.push_back(point); }
    // Whether there was a point to remove.
    bool removeLast();
    void clear() { m_points.clear(); }

    // The gates along the line, every spacing cells along it: at the first point, then every
    // spacing, and at the last point unless the gate before stands less than half a spacing
    // before it. A gate across a corner point stands square to the bisector there.
    std::vector<LayStation> stations(double spacing) const;

private:
    std::vector<MapPoint> m_points;
};

} // namespace orvanel
