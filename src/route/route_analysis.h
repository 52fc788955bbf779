// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elevation_profile.h"
#include "map/gate_geometry.h"
#include "map/height_map.h"
#include "route_gate.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvanel {

// What a finding is about, in the order the check lists them.
enum class FindingKind {
    NotDrawn,
    StartPole,
    Facing,
    StackedGates,
    CrossingGates,
    CrossingRoute,
    OffGround,
    BuriedLeg,
};

// The user's name of a kind: "Crossing route".
const char *findingKindName(FindingKind kind);
// A row's tooltip: the kind's name, and for a gate facing away how to turn it about.
std::string findingKindTip(FindingKind kind);

// One mistake of the route, with the gates it concerns (one or two, none for the note that a
// kind has more findings than are listed) and the text the check shows.
struct RouteFinding
{
    FindingKind kind;
    std::vector<GateRef> gates;
    std::string text;
    // Where on the map it is, where one point says it: a crossing, the first buried point.
    std::optional<MapPoint> point;
    friend bool operator==(const RouteFinding &, const RouteFinding &) = default;
};

// The thresholds of the check.
namespace route {
// A race gate faces away from the route when its forward direction and its leg make an
// angle over this many degrees.
inline constexpr double facingLimitDegrees = 90;
// Two gates are stacked when their posts are each less than this many cells apart.
inline constexpr double stackedDistance = 1;
// At most this many findings of one kind are listed; a note says when there are more.
inline constexpr int findingsPerKindLimit = 200;
} // namespace route

// The route as a user sees it: every finding of both lists' gates, and the race route's
// elevation profile over the ground when one is given.
struct RouteAnalysis
{
    std::vector<RouteFinding> findings;
    ElevationProfile profile;
};

struct RouteInput
{
    std::span<const RouteGate> race;
    std::span<const RouteGate> other;
    const HeightMap *ground = nullptr;
    // Each gate's groundText over this ground, worked out before, one per gate; where one is
    // missing, or the whole list, the check works it out.
    std::span<const std::optional<std::string>> raceGround = {};
    std::span<const std::optional<std::string>> otherGround = {};
};

// How far the posts of a gate stand off the ground, as the off-the-ground finding ends ("left
// post 2 grey levels above the ground"); empty when the gate stands on it or has no place or
// elevation.
std::string groundText(const RouteGate &gate, const HeightMap &ground);

RouteAnalysis analyseRoute(const RouteInput &input);

// The order the findings are listed in: kind by kind, and within a kind by the gates named,
// race gates first and each list in its order, the kind's note last. A pair of gates by the
// first, then the second; a leg by its first gate. No two findings share a place.
bool listedBefore(const RouteFinding &a, const RouteFinding &b);

// What a gate appended to a list changed in the findings, so that the change can be taken back:
// the one finding it took away (the race gate that was last no longer faces away) with its
// place before, and the places of the findings it added, ascending, after.
struct AppendedFindings
{
    std::optional<std::pair<std::size_t, RouteFinding>> removed;
    std::vector<std::size_t> added;
};

// Whether the gate appended last to `list` changes the race profile: only a drawn race gate
// does, and for any other the profile before is the profile after.
bool appendChangesProfile(const RouteInput &input, MapList list);

// Brings the findings of the input as it was before a gate was appended to the end of `list`,
// over the same ground, to those of `input`, given the profile of `input`: from what the gate
// adds, at a small share of the whole analysis, findings equal to analyseRoute(input)'s. None,
// and the findings left alone, where that cannot be told so: a kind that had more findings
// than it lists, or would have; the crossings search's grid of another size.
std::optional<AppendedFindings> appendFindings(std::vector<RouteFinding> &findings,
    const ElevationProfile &profile, const RouteInput &input, MapList list);

// The findings as they were before the append that made the change.
void takeBack(std::vector<RouteFinding> &findings, AppendedFindings &change);

// The analysis of `input`, from `before`, that of the same input without the last gate of
// `list`, over the same ground: equal to analyseRoute(input), or none where appendFindings or
// the profile's append cannot tell it.
std::optional<RouteAnalysis> analyseAppend(
    const RouteAnalysis &before, const RouteInput &input, MapList list);

} // namespace orvanel
