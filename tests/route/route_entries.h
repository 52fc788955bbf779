// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"
#include "route/route_gate.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orvanel::testing {

inline constexpr const char *startPole = "BANNERS STRPOLE";
inline constexpr const char *banner = "BANNER3 CHKPOLE";

// An entry line with its posts where they are given, in the program's layout.
inline std::string entry(
    double x1, double y1, double x2, double y2, double elevation = 1, const char *label = banner)
{
    return formatPattern(x1, "000.000") + ' ' + formatPattern(y1, "000.000") + "  "
        + formatPattern(x2, "000.000") + ' ' + formatPattern(y2, "000.000") + "  "
        + formatPattern(elevation, "00.00") + ' ' + label;
}

// The gate whose middle stands at (x, y) with the heading a, as Plot places the right post:
// (sin a, cos a) from the left post. Its driver faces (cos a, -sin a).
inline std::string gateAround(double x, double y, double heading, double elevation = 1,
    const char *label = banner, double radius = 4)
{
    const double a = heading * std::numbers::pi / 180;
    const double dx = radius / 2 * std::sin(a);
    const double dy = radius / 2 * std::cos(a);
    return entry(x - dx, y - dy, x + dx, y + dy, elevation, label);
}

// The gate at (x, y) whose driver faces the point (tx, ty).
inline std::string gateFacing(
    double x, double y, double tx, double ty, double elevation = 1, const char *label = banner)
{
    const double heading = std::atan2(-(ty - y), tx - x) * 180 / std::numbers::pi;
    return gateAround(x, y, heading, elevation, label);
}

inline std::vector<RouteGate> routeGates(const std::vector<std::string> &entries)
{
    std::vector<RouteGate> gates;
    for (const std::string &e : entries)
        gates.push_back(RouteGate::fromEntry(e));
    return gates;
}

// Race gates round an oval about (128, 128), each facing the next, the first a start pole.
inline std::vector<std::string> ovalTrack(int count, double elevation = 1)
{
    std::vector<std::string> lines;
    const auto at = [count](int i) {
        const double t = 2 * std::numbers::pi * i / count;
        return std::pair { 128 + 90 * std::cos(t), 128 + 50 * std::sin(t) };
    };
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = at(i);
        const auto [tx, ty] = at(i + 1);
        lines.push_back(gateFacing(x, y, tx, ty, elevation, i == 0 ? startPole : banner));
    }
    return lines;
}

} // namespace orvanel::testing
