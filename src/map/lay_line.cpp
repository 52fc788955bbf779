// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lay_line.h"

#include "core/gate_calculation.h"
#include "core/numbers.h"

#include <cmath>
#include <numbers>

namespace orvanel {

namespace {

// How close along the line a gate must stand to a point to stand on it.
constexpr double onPoint = 1e-9;

struct Segment
{
    MapPoint from;
    MapPoint to;
    double ux;
    double uy;
    double start; // its distance along the line from the first point
    double length;
};

// The left post's coordinate as its field would hold it; nothing off the map.
std::optional<std::string> postText(double v)
{
    double rounded = roundHalfEven(v, 3);
    if (!(rounded >= 0 && rounded < mapSize))
        return std::nullopt;
    if (rounded == 0)
        rounded = 0; // no "-000.000"
    std::string text = formatPattern(rounded, "000.000");
    if (parseNumber(text) >= mapSize)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<PlacedGate> placeGate(MapPoint middle, double heading, double radius)
{
    if (!std::isfinite(middle.x) || !std::isfinite(middle.y) || !std::isfinite(heading)
        || !std::isfinite(radius))
        return std::nullopt;
    // Half the way Plot goes to the right post, with Plot's own angle, so that the middle of
    // the entry's posts comes back to the point.
    const double angle = (heading * 3.141592) / 180;
    auto x1 = postText(middle.x - radius / 2 * std::sin(angle));
    auto y1 = postText(middle.y - radius / 2 * std::cos(angle));
    if (!x1 || !y1)
        return std::nullopt;
    const MapPoint left { parseNumber(*x1), parseNumber(*y1) };
    const GateResult result = calculateGate(heading, left.x, left.y, 0, radius);
    return PlacedGate { std::move(*x1), std::move(*y1),
        gateFromPosts(left, { result.x2, result.y2 }, false) };
}

int forwardHeading(double dx, double dy)
{
    // Forward is (cos a, -sin a) for heading a, the right post lying along (sin a, cos a).
    const double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    const long whole = std::lround(degrees);
    return static_cast<int>(((whole % 360) + 360) % 360);
}

bool LayLine::removeLast()
{
    if (m_points.empty())
        return false;
    m_points.pop_back();
    return true;
}

std::vector<LayStation> LayLine::stations(double spacing) const
{
    std::vector<LayStation> stations;
    if (m_points.empty() || !(spacing > 0))
        return stations;
    // Points clicked twice at one place make no segment.
    std::vector<Segment> segments;
    segments.reserve(m_points.size());
    double length = 0;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const MapPoint from = m_points[i - 1];
        const MapPoint to = m_points[i];
        const double d = std::hypot(to.x - from.x, to.y - from.y);
        if (!(d > 0))
            continue;
        segments.push_back({ from, to, (to.x - from.x) / d, (to.y - from.y) / d, length, d });
        length += d;
    }
    if (segments.empty()) {
        stations.push_back({ m_points.front(), std::nullopt });
        return stations;
    }

    std::vector<double> at { 0 };
    for (int k = 1; k * spacing < length - onPoint; ++k)
        at.push_back(k * spacing);
    if (length - at.back() >= spacing / 2)
        at.push_back(length);

    stations.reserve(at.size());
    std::size_t k = 0;
    for (const double s : at) {
        while (k + 1 < segments.size() && s > segments[k].start + segments[k].length + onPoint)
            ++k;
        const Segment &seg = segments[k];
        const double into = s - seg.start;
        MapPoint middle { seg.from.x + seg.ux * into, seg.from.y + seg.uy * into };
        double fx = seg.ux;
        double fy = seg.uy;
        if (s >= length - onPoint && k + 1 == segments.size()) {
            middle = seg.to;
        } else if (std::abs(seg.length - into) <= onPoint && k + 1 < segments.size()) {
            // On a corner point: across the bisector of the ways in and out.
            const Segment &next = segments[k + 1];
            middle = seg.to;
            const double bx = seg.ux + next.ux;
            const double by = seg.uy + next.uy;
            if (std::hypot(bx, by) > 1e-12) {
                fx = bx;
                fy = by;
            } else {
                fx = next.ux;
                fy = next.uy;
            }
        } else if (std::abs(into) <= onPoint) {
            middle = seg.from;
        }
        stations.push_back({ middle, forwardHeading(fx, fy) });
    }
    return stations;
}

} // namespace orvanel
