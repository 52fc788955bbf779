// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of the check that the whole analysis and the analysis of an appended gate share,
// so that both find and word each finding alike.

#include "route_analysis.h"
#include "segment_grid.h"

#include <cstddef>
#include <optional>
#include <string>

namespace orvanel::route_detail {

inline constexpr std::size_t kindCount = static_cast<std::size_t>(FindingKind::BuriedLeg) + 1;
std::size_t kindIndex(FindingKind kind);

RouteFinding notDrawn(GateRef ref);
// The start pole finding of a gate, if it has one.
std::optional<RouteFinding> startPoleFinding(GateRef ref, const RouteGate &gate);
RouteFinding facing(GateRef ref);
RouteFinding stacked(GateRef a, GateRef b);
RouteFinding crossingGates(GateRef a, GateRef b, MapPoint point);
// Legs i and j of the profile cross at the point.
RouteFinding crossingRoute(
    const ElevationProfile &profile, std::size_t i, std::size_t j, MapPoint point);
RouteFinding offGround(GateRef ref, const std::string &posts);
RouteFinding buried(const ElevationProfile &profile, const ProfileLeg &leg);

// Whether the race gate at this place in the profile faces away from the route.
bool facesAway(const RouteInput &input, const ElevationProfile &profile, std::size_t k);
// Whether gate h stands on gate g, the same way round or turned about.
bool stackedWay(const GateGeometry &g, const GateGeometry &h, bool turned);
// A gate's drawn line and a leg, as the crossings search takes them.
Segment gateLine(const GateGeometry &gate);
Segment legSegment(const ElevationProfile &profile, const ProfileLeg &leg);
// Whether two legs follow each other, so that their crossing does not count.
bool neighbours(std::size_t i, std::size_t j);

} // namespace orvanel::route_detail
