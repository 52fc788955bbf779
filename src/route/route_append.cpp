// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of a gate appended at the end of a list, worked into the analysis from before.
// A file of its own, so that the whole analysis is compiled as it was without it.

#include "route_analysis.h"
#include "route_findings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvanel {

using namespace route_detail;

namespace {

// Race gates first, each list in its order: the order of the drawn gates.
bool refBefore(const GateRef &a, const GateRef &b)
{
    return std::pair(a.list != MapList::Race, a.index)
        < std::pair(b.list != MapList::Race, b.index);
}

} // namespace

bool listedBefore(const RouteFinding &a, const RouteFinding &b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind;
    // A kind's note names no gate and comes after its findings.
    if (a.gates.empty() || b.gates.empty())
        return !a.gates.empty() && b.gates.empty();
    return std::lexicographical_compare(
        a.gates.begin(), a.gates.end(), b.gates.begin(), b.gates.end(), refBefore);
}

std::optional<AppendedFindings> appendFindings(std::vector<RouteFinding> &findings,
    const ElevationProfile &profile, const RouteInput &input, MapList list)
{
    const bool race = list == MapList::Race;
    const std::span<const RouteGate> gates = race ? input.race : input.other;
    if (gates.empty())
        return std::nullopt;
    const std::size_t last = gates.size() - 1;
    const RouteGate &gate = gates[last];
    const GateRef ref { list, static_cast<int>(last) };
    const auto &profileGates = profile.gates();
    const auto &legs = profile.legs();
    // A drawn race gate ends the profile, with the leg into it.
    const bool onRoute = race && gate.geometry;
    if (onRoute && (profileGates.empty() || profileGates.back().index != ref.index))
        return std::nullopt;

    // A kind without its note listed all it found, its searches run to their end (they stop
    // only past the limit): with what the gate adds and takes away still within the limit, the
    // whole analysis lists exactly those. A note anywhere leaves the whole analysis to do.
    // The findings are listed kind by kind, a kind's note last of it: each kind's block is
    // found by its ends, and its note, if any, is its last.
    std::array<std::size_t, kindCount> count {};
    auto from = findings.begin();
    while (from != findings.end()) {
        const FindingKind kind = from->kind;
        const auto to = std::partition_point(
            from, findings.end(), [kind](const RouteFinding &f) { return f.kind == kind; });
        if ((to - 1)->gates.empty())
            return std::nullopt;
        count[kindIndex(kind)] += static_cast<std::size_t>(to - from);
        from = to;
    }

    std::vector<RouteFinding> added;
    std::optional<std::size_t> removedAt;
    if (!gate.geometry)
        added.push_back(notDrawn(ref));
    if (auto pole = startPoleFinding(ref, gate))
        added.push_back(std::move(*pole));

    if (onRoute && profileGates.size() >= 2) {
        // The gate that was last faces its leg out now, where it faced the leg into it.
        const std::size_t k = profileGates.size() - 2;
        const RouteFinding before = facing({ MapList::Race, profileGates[k].index });
        const auto at = std::lower_bound(findings.begin(), findings.end(), before, listedBefore);
        const bool was = at != findings.end() && !listedBefore(before, *at);
        const bool now = facesAway(input, profile, k);
        if (was && !now) {
            removedAt = static_cast<std::size_t>(at - findings.begin());
            --count[kindIndex(FindingKind::Facing)];
        } else if (!was && now) {
            added.push_back(before);
        }
        if (facesAway(input, profile, k + 1))
            added.push_back(facing(ref));
    }

    if (gate.geometry) {
        const GateGeometry &g = *gate.geometry;
        std::size_t drawn = 0;
        for (const std::span<const RouteGate> each : { input.race, input.other }) {
            for (const RouteGate &other : each)
                drawn += other.geometry.has_value();
        }
        // The crossings search puts the lines into a grid sized by their number: its buckets
        // must stay as they were for the crossings found before to stay the same.
        const int side = SegmentGrid::sideFor(drawn);
        if (side != SegmentGrid::sideFor(drawn - 1))
            return std::nullopt;
        const Segment line = gateLine(g);
        // Before the exact tests, the first halves of both, worked out as they do: a stacked
        // gate's left post lies less than the distance across from one of this gate's posts,
        // and crossing lines lie within the reach of mayShareBucket across. Most gates are
        // ruled out so, a few comparisons each.
        const double reach = 2 * mapSize / side;
        const double lineLeft = std::min(line.a.x, line.b.x);
        const double lineRight = std::max(line.a.x, line.b.x);
        const auto near = [&g](double x) {
            return std::fabs(x - g.left.x) < route::stackedDistance
                || std::fabs(x - g.right.x) < route::stackedDistance;
        };
        for (const auto &[otherList, others] : { std::pair { MapList::Race, input.race },
                 std::pair { MapList::Other, input.other } }) {
            for (std::size_t i = 0; i < others.size(); ++i) {
                if (!others[i].geometry)
                    continue;
                const GateGeometry &o = *others[i].geometry;
                const double oLeft = std::min(o.left.x, o.lineEnd.x);
                const double oRight = std::max(o.left.x, o.lineEnd.x);
                if (!near(o.left.x) && (lineRight + reach < oLeft || oRight + reach < lineLeft))
                    continue;
                const GateRef otherRef { otherList, static_cast<int>(i) };
                if (otherRef == ref)
                    continue;
                // Each pair as the whole analysis takes it: the gate drawn first, first.
                const bool first = refBefore(otherRef, ref);
                const GateGeometry &a = first ? *others[i].geometry : g;
                const GateGeometry &b = first ? g : *others[i].geometry;
                const GateRef aRef = first ? otherRef : ref;
                const GateRef bRef = first ? ref : otherRef;
                if (stackedWay(a, b, false) || stackedWay(a, b, true))
                    added.push_back(stacked(aRef, bRef));
                const Segment aLine = gateLine(a);
                const Segment bLine = first ? line : gateLine(b);
                if (SegmentGrid::mayShareBucket(aLine, bLine, side) && segmentsCross(aLine, bLine)
                    && SegmentGrid::shareBucket(aLine, bLine, side))
                    added.push_back(crossingGates(aRef, bRef, crossingPoint(aLine, bLine)));
            }
        }
    }

    if (onRoute && !legs.empty()) {
        const int side = SegmentGrid::sideFor(legs.size());
        if (side != SegmentGrid::sideFor(legs.size() - 1))
            return std::nullopt;
        const std::size_t newest = legs.size() - 1;
        const Segment leg = legSegment(profile, legs[newest]);
        for (std::size_t i = 0; i < newest; ++i) {
            if (neighbours(i, newest))
                continue;
            const Segment earlier = legSegment(profile, legs[i]);
            if (SegmentGrid::mayShareBucket(earlier, leg, side) && segmentsCross(earlier, leg)
                && SegmentGrid::shareBucket(earlier, leg, side))
                added.push_back(crossingRoute(profile, i, newest, crossingPoint(earlier, leg)));
        }
    }

    if (input.ground) {
        const auto known = race ? input.raceGround : input.otherGround;
        std::string worked;
        const std::string *posts = last < known.size() && known[last] ? &*known[last] : nullptr;
        if (!posts) {
            worked = groundText(gate, *input.ground);
            posts = &worked;
        }
        if (!posts->empty())
            added.push_back(offGround(ref, *posts));
        if (onRoute && !legs.empty() && legs.back().buriedAt)
            added.push_back(buried(profile, legs.back()));
    }

    for (const RouteFinding &finding : added) {
        // Past the limit the whole analysis would drop some and add its note.
        if (++count[kindIndex(finding.kind)]
            > static_cast<std::size_t>(route::findingsPerKindLimit))
            return std::nullopt;
    }
    // Each where the whole analysis lists it; none where it already has a finding.
    std::sort(added.begin(), added.end(), listedBefore);
    std::vector<std::size_t> places;
    places.reserve(added.size());
    for (const RouteFinding &finding : added) {
        const auto at = std::lower_bound(findings.begin(), findings.end(), finding, listedBefore);
        if (at != findings.end() && !listedBefore(finding, *at))
            return std::nullopt;
        places.push_back(static_cast<std::size_t>(at - findings.begin()));
    }

    // In place, so that only the findings after the first change move, each once; a little
    // room to spare, so that the next appends move nothing else.
    AppendedFindings change;
    if (removedAt) {
        const auto at = findings.begin() + static_cast<std::ptrdiff_t>(*removedAt);
        change.removed.emplace(*removedAt, std::move(*at));
        findings.erase(at);
        for (std::size_t &place : places) {
            if (place > *removedAt)
                --place;
        }
    }
    const std::size_t kept = findings.size();
    if (findings.capacity() < kept + added.size())
        findings.reserve(kept + added.size() + 16);
    findings.resize(kept + added.size());
    const auto at
        = [&findings](std::size_t i) { return findings.begin() + static_cast<std::ptrdiff_t>(i); };
    std::size_t end = kept;
    for (std::size_t j = added.size(); j-- > 0;) {
        std::move_backward(at(places[j]), at(end), at(end + j + 1));
        *at(places[j] + j) = std::move(added[j]);
        end = places[j];
    }
    change.added.reserve(added.size());
    for (std::size_t j = 0; j < added.size(); ++j)
        change.added.push_back(places[j] + j);
    return change;
}

void takeBack(std::vector<RouteFinding> &findings, AppendedFindings &change)
{
    std::vector<RouteFinding> merged;
    merged.reserve(findings.size() + 1);
    std::size_t next = 0;
    const auto restore = [&] {
        if (change.removed && merged.size() == change.removed->first) {
            merged.push_back(std::move(change.removed->second));
            change.removed.reset();
        }
    };
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (next < change.added.size() && change.added[next] == i) {
            ++next;
            continue;
        }
        restore();
        merged.push_back(std::move(findings[i]));
    }
    restore();
    findings = std::move(merged);
    change.added.clear();
}

bool appendChangesProfile(const RouteInput &input, MapList list)
{
    return list == MapList::Race && !input.race.empty() && input.race.back().geometry;
}

std::optional<RouteAnalysis> analyseAppend(
    const RouteAnalysis &before, const RouteInput &input, MapList list)
{
    const std::span<const RouteGate> gates = list == MapList::Race ? input.race : input.other;
    if (gates.empty())
        return std::nullopt;
    RouteAnalysis result { before.findings, before.profile };
    if (appendChangesProfile(input, list)) {
        std::optional<ElevationProfile> profile = before.profile.appended(input.race, input.ground);
        if (!profile)
            return std::nullopt;
        result.profile = std::move(*profile);
    }
    if (!appendFindings(result.findings, result.profile, input, list))
        return std::nullopt;
    return result;
}

} // namespace orvanel
