// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_analysis.h"
#include "route_findings.h"

#include "core/map_size.h"
#include "map/ground_check.h"
#include "segment_grid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <system_error>
#include <tuple>

namespace orvanel {

namespace {

// A short text in place, for the parts of a finding's text: a check of a long track writes
// hundreds of texts, and each part in a string of its own cost an allocation or two more.
class Part
{
public:
    void append(std::string_view text)
    {
        const std::size_t size = std::min(text.size(), sizeof m_text - m_size);
        std::copy_n(text.data(), size, m_text + m_size);
        m_size += size;
    }
    void append(int number)
    {
        const auto [end, failed] = std::to_chars(m_text + m_size, m_text + sizeof m_text, number);
        if (failed == std::errc {})
            m_size = static_cast<std::size_t>(end - m_text);
    }
    operator std::string_view() const { return { m_text, m_size }; }

private:
    char m_text[48];
    std::size_t m_size = 0;
};

Part legName(const ElevationProfile &profile, const ProfileLeg &leg)
{
    Part part;
    part.append("race gates ");
    part.append(profile.gates()[leg.from].index + 1);
    part.append(" to ");
    part.append(profile.gates()[leg.to].index + 1);
    return part;
}

// The parts one after another, in one allocation.
// By the number of parts, so that each use is compiled for its own.
template <std::size_t count> std::string joined(const std::string_view (&parts)[count])
{
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts)
        text += part;
    return text;
}

std::string pointText(MapPoint point)
{
    return joined({ routeNumber(point.x), ", ", routeNumber(point.y) });
}

} // namespace

namespace route_detail {

// The findings, each made in one place, so that an analysis of an appended gate writes them
// exactly as the whole analysis does.
RouteFinding notDrawn(GateRef ref)
{
    return { FindingKind::NotDrawn, { ref },
        joined({ GateName(ref, true), " is not drawn: its posts are not on the map" }), {} };
}

// The start pole finding of a gate, if it has one.
std::optional<RouteFinding> startPoleFinding(GateRef ref, const RouteGate &gate)
{
    if (ref.list == MapList::Race) {
        if (ref.index == 0 && !gate.startPole)
            return RouteFinding { FindingKind::StartPole, { ref },
                "The race list does not begin with a start pole", {} };
        if (ref.index > 0 && gate.startPole)
            return RouteFinding { FindingKind::StartPole, { ref },
                joined({ GateName(ref, true),
                    " is a start pole, but only the first race gate may be one" }),
                {} };
    } else if (gate.startPole) {
        return RouteFinding { FindingKind::StartPole, { ref },
            joined({ GateName(ref, true),
                " is a start pole, but the start pole belongs first in the race list" }),
            {} };
    }
    return std::nullopt;
}

RouteFinding facing(GateRef ref)
{
    return { FindingKind::Facing, { ref },
        joined({ GateName(ref, true), " faces away from the route" }), {} };
}

RouteFinding stacked(GateRef a, GateRef b)
{
    return { FindingKind::StackedGates, { a, b },
        joined({ GateName(a, true), " stands on ", GateName(b, false) }), {} };
}

RouteFinding crossingGates(GateRef a, GateRef b, MapPoint point)
{
    return { FindingKind::CrossingGates, { a, b },
        joined({ GateName(a, true), " crosses ", GateName(b, false) }), point };
}

RouteFinding crossingRoute(
    const ElevationProfile &profile, std::size_t i, std::size_t j, MapPoint point)
{
    const auto &legs = profile.legs();
    return { FindingKind::CrossingRoute,
        { GateRef { MapList::Race, profile.gates()[legs[i].from].index },
            GateRef { MapList::Race, profile.gates()[legs[j].from].index } },
        joined({ "The route crosses itself: ", legName(profile, legs[i]), " and ",
            legName(profile, legs[j]) }),
        point };
}

RouteFinding offGround(GateRef ref, const std::string &posts)
{
    return { FindingKind::OffGround, { ref },
        joined({ GateName(ref, true), " stands off the ground: ", posts }), {} };
}

RouteFinding buried(const ElevationProfile &profile, const ProfileLeg &leg)
{
    return { FindingKind::BuriedLeg,
        { GateRef { MapList::Race, profile.gates()[leg.from].index },
            GateRef { MapList::Race, profile.gates()[leg.to].index } },
        joined({ "The leg of ", legName(profile, leg), " runs into the ground at ",
            pointText(*leg.buriedAt) }),
        leg.buriedAt };
}

std::size_t kindIndex(FindingKind kind)
{
    return static_cast<std::size_t>(kind);
}

// Whether the race gate at this place in the profile faces away from the route: from its
// leg to the next gate, the last gate from the leg into it.
bool facesAway(const RouteInput &input, const ElevationProfile &profile, std::size_t k)
{
    const auto &gates = profile.gates();
    const GateGeometry &gate = *input.race[static_cast<std::size_t>(gates[k].index)].geometry;
    const MapPoint from = k + 1 < gates.size() ? gates[k].middle : gates[k - 1].middle;
    const MapPoint to = k + 1 < gates.size() ? gates[k + 1].middle : gates[k].middle;
    const double legX = to.x - from.x;
    const double legY = to.y - from.y;
    // With the left post on the driver's left and X right, Y down on the map, forward is
    // the post line turned a quarter anticlockwise: (dy, -dx).
    const double forwardX = gate.lineEnd.y - gate.left.y;
    const double forwardY = -(gate.lineEnd.x - gate.left.x);
    if ((legX == 0 && legY == 0) || (forwardX == 0 && forwardY == 0))
        return false;
    const double dot = forwardX * legX + forwardY * legY;
    const double cross = forwardX * legY - forwardY * legX;
    const double degrees = std::atan2(std::abs(cross), dot) * 180 / std::numbers::pi;
    return degrees > route::facingLimitDegrees;
}

Segment gateLine(const GateGeometry &gate)
{
    return { gate.left, gate.lineEnd };
}

Segment legSegment(const ElevationProfile &profile, const ProfileLeg &leg)
{
    return { profile.gates()[leg.from].middle, profile.gates()[leg.to].middle };
}

// Neighbouring legs share a gate and may turn back over each other at it.
bool neighbours(std::size_t i, std::size_t j)
{
    return j - i < 2;
}

// Whether gate h stands on gate g the same way round, or turned about (its posts swapped).
// The bucket search finds every such pair: a coordinate less than the distance off another
// lies in the buckets reached from it, as the bucket of a coordinate never falls as it grows.
bool stackedWay(const GateGeometry &g, const GateGeometry &h, bool turned)
{
    const auto near = [](MapPoint a, MapPoint b) {
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        // The distance is at least each of its sides: most gates of a slot are ruled out so.
        if (!(std::fabs(dx) < route::stackedDistance && std::fabs(dy) < route::stackedDistance))
            return false;
        return std::hypot(dx, dy) < route::stackedDistance;
    };
    return turned ? near(g.left, h.right) && near(g.right, h.left)
                  : near(g.left, h.left) && near(g.right, h.right);
}

} // namespace route_detail

namespace {

using namespace route_detail;

// Gathers the findings kind by kind, at most the limit of each, and notes a kind that had more.
class Findings
{
public:
    // Whether there is room for another of this kind; counts the one that finds none.
    bool room(FindingKind kind)
    {
        if (m_lists[kindIndex(kind)].size() < static_cast<std::size_t>(route::findingsPerKindLimit))
            return true;
        m_more[kindIndex(kind)] = true;
        return false;
    }

    void add(RouteFinding finding)
    {
        if (room(finding.kind))
            m_lists[kindIndex(finding.kind)].push_back(std::move(finding));
    }

    // The kinds in their order, the note of each kind that had more after its findings.
    std::vector<RouteFinding> take()
    {
        std::size_t total = 0;
        for (const auto &list : m_lists)
            total += list.size() + 1;
        std::vector<RouteFinding> result;
        result.reserve(total);
        for (std::size_t k = 0; k < kindCount; ++k) {
            for (RouteFinding &finding : m_lists[k])
                result.push_back(std::move(finding));
            if (m_more[k]) {
                const auto kind = static_cast<FindingKind>(k);
                result.push_back({ kind, {},
                    std::string(findingKindName(kind)) + ": only the first "
                        + std::to_string(route::findingsPerKindLimit) + " are listed",
                    std::nullopt });
            }
        }
        return result;
    }

private:
    std::array<std::vector<RouteFinding>, kindCount> m_lists;
    std::array<bool, kindCount> m_more {};
};

struct ListedGate
{
    GateRef ref;
    const RouteGate *gate;
};

void checkLists(const RouteInput &input, Findings &findings)
{
    for (const auto &[list, gates] :
        { std::pair { MapList::Race, input.race }, std::pair { MapList::Other, input.other } }) {
        for (std::size_t i = 0; i < gates.size(); ++i) {
            const GateRef ref { list, static_cast<int>(i) };
            if (!gates[i].geometry)
                findings.add(notDrawn(ref));
            if (auto pole = startPoleFinding(ref, gates[i]))
                findings.add(std::move(*pole));
        }
    }
}

void checkFacing(const RouteInput &input, const ElevationProfile &profile, Findings &findings)
{
    const auto &gates = profile.gates();
    if (gates.size() < 2)
        return;
    for (std::size_t k = 0; k < gates.size(); ++k) {
        if (facesAway(input, profile, k))
            findings.add(facing({ MapList::Race, gates[k].index }));
    }
}

std::vector<ListedGate> drawnGates(const RouteInput &input)
{
    std::vector<ListedGate> drawn;
    drawn.reserve(input.race.size() + input.other.size());
    for (const auto &[list, gates] :
        { std::pair { MapList::Race, input.race }, std::pair { MapList::Other, input.other } }) {
        for (std::size_t i = 0; i < gates.size(); ++i) {
            if (gates[i].geometry)
                drawn.push_back({ { list, static_cast<int>(i) }, &gates[i] });
        }
    }
    return drawn;
}

// Pairs of segments that cross, sorted; one more than the limit at most, so that the caller
// knows there were more.
template <typename Skip>
std::vector<std::tuple<std::size_t, std::size_t, MapPoint>> crossings(
    const std::vector<Segment> &segments, Skip skip)
{
    std::vector<std::tuple<std::size_t, std::size_t, MapPoint>> found;
    const SegmentGrid grid(segments);
    grid.forEachNearPair([&](std::size_t i, std::size_t j) {
        if (!skip(i, j) && segmentsCross(segments[i], segments[j]))
            found.emplace_back(i, j, crossingPoint(segments[i], segments[j]));
        return found.size() <= static_cast<std::size_t>(route::findingsPerKindLimit);
    });
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    return found;
}

void checkCrossingGates(const std::vector<ListedGate> &drawn, Findings &findings)
{
    std::vector<Segment> lines;
    lines.reserve(drawn.size());
    for (const ListedGate &g : drawn)
        lines.push_back(gateLine(*g.gate->geometry));
    for (const auto &[i, j, point] :
        crossings(lines, [](std::size_t, std::size_t) { return false; })) {
        findings.add(crossingGates(drawn[i].ref, drawn[j].ref, point));
    }
}

void checkCrossingRoute(const ElevationProfile &profile, Findings &findings)
{
    std::vector<Segment> segments;
    segments.reserve(profile.legs().size());
    for (const ProfileLeg &leg : profile.legs())
        segments.push_back(legSegment(profile, leg));
    for (const auto &[i, j, point] : crossings(segments, neighbours))
        findings.add(crossingRoute(profile, i, j, point));
}

void checkStacked(const std::vector<ListedGate> &drawn, Findings &findings)
{
    // The left posts in buckets two cells a side over the map, a post off it in the nearest
    // bucket at the edge: a stacked gate's left post lies within a cell of the other's left
    // post, or of its right post when it is turned about, so in one of the buckets that the
    // square a cell round that post touches. Buckets, not a sorted search: the search's
    // unforeseeable branches took most of the check's time. The buckets share the slots of a
    // table about four times as long as the gates, where a grid over the whole map would fill a
    // processor's first cache every check; gates of other buckets in a slot are only more
    // gates to look at.
    constexpr int bucketCells = 2;
    constexpr int side = mapCells / bucketCells;
    const auto bucket = [](double v) {
        if (v >= 0 && v < mapCells)
            return static_cast<int>(v) / bucketCells;
        if (!std::isfinite(v) || v < 0)
            return 0;
        return side - 1;
    };
    int slotBits = 6;
    while (slotBits < 30 && (std::size_t { 1 } << slotBits) < 4 * drawn.size())
        ++slotBits;
    const auto slot = [slotBits](int bx, int by) {
        const auto key = static_cast<std::uint32_t>(by * side + bx);
        return static_cast<std::size_t>((key * 2654435761u) >> (32 - slotBits));
    };
    std::vector<int> first(std::size_t { 1 } << slotBits, -1);
    std::vector<int> next(drawn.size(), -1);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const MapPoint left = drawn[i].gate->geometry->left;
        int &head = first[slot(bucket(left.x), bucket(left.y))];
        next[i] = head;
        head = static_cast<int>(i);
    }

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> others;
    for (std::size_t i = 0;
         i < drawn.size() && pairs.size() <= static_cast<std::size_t>(route::findingsPerKindLimit);
         ++i) {
        const GateGeometry &g = *drawn[i].gate->geometry;
        // The other gate the same way round near this left post, or turned about (its posts
        // swapped) near this right post. A gate may be both, with its posts close together:
        // counted once, so that the stop after the limit counts gates, not ways round.
        others.clear();
        for (const bool turned : { false, true }) {
            const MapPoint at = turned ? g.right : g.left;
            const double reach = route::stackedDistance;
            const int lastY = bucket(at.y + reach);
            const int firstX = bucket(at.x - reach);
            const int lastX = bucket(at.x + reach);
            for (int by = bucket(at.y - reach); by <= lastY; ++by) {
                for (int bx = firstX; bx <= lastX; ++bx) {
                    for (int k = first[slot(bx, by)]; k >= 0;
                         k = next[static_cast<std::size_t>(k)]) {
                        const auto j = static_cast<std::size_t>(k);
                        const GateGeometry &h = *drawn[j].gate->geometry;
                        if (j > i && stackedWay(g, h, turned))
                            others.push_back(j);
                    }
                }
            }
        }
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
        for (const std::size_t j : others)
            pairs.emplace_back(i, j);
    }
    for (const auto &[i, j] : pairs)
        findings.add(stacked(drawn[i].ref, drawn[j].ref));
}

void checkGround(const RouteInput &input, const ElevationProfile &profile, Findings &findings)
{
    for (const auto &[list, gates, known] :
        { std::tuple { MapList::Race, input.race, input.raceGround },
            std::tuple { MapList::Other, input.other, input.otherGround } }) {
        for (std::size_t i = 0; i < gates.size(); ++i) {
            std::string worked;
            const std::string *posts = i < known.size() && known[i] ? &*known[i] : nullptr;
            if (!posts) {
                worked = groundText(gates[i], *input.ground);
                posts = &worked;
            }
            if (posts->empty())
                continue;
            if (!findings.room(FindingKind::OffGround))
                break;
            findings.add(offGround({ list, static_cast<int>(i) }, *posts));
        }
    }
    for (const ProfileLeg &leg : profile.legs()) {
        if (!leg.buriedAt)
            continue;
        findings.add(buried(profile, leg));
    }
}

} // namespace

std::string groundText(const RouteGate &gate, const HeightMap &ground)
{
    std::string text;
    if (!gate.geometry || !gate.elevation)
        return text;
    // The right post where the entry puts it, as the map's own check has it.
    const GroundCheck check(ground,
        { gate.geometry->left.x, gate.geometry->left.y, gate.geometry->right.x,
            gate.geometry->right.y, *gate.elevation });
    check.appendText(text, false);
    return text;
}

const char *findingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::NotDrawn:
        return "Not drawn";
    case FindingKind::StartPole:
        return "Start pole";
    case FindingKind::Facing:
        return "Facing";
    case FindingKind::StackedGates:
        return "Stacked gates";
    case FindingKind::CrossingGates:
        return "Crossing gates";
    case FindingKind::CrossingRoute:
        return "Crossing route";
    case FindingKind::OffGround:
        return "Off the ground";
    case FindingKind::BuriedLeg:
        return "Buried leg";
    }
    return "";
}

std::string findingKindTip(FindingKind kind)
{
    if (kind == FindingKind::Facing)
        return "Facing: F in the Edit tool turns the selected gate about";
    return findingKindName(kind);
}

RouteAnalysis analyseRoute(const RouteInput &input)
{
    RouteAnalysis result { {}, ElevationProfile(input.race, input.ground) };
    Findings findings;
    checkLists(input, findings);
    checkFacing(input, result.profile, findings);
    const std::vector<ListedGate> drawn = drawnGates(input);
    checkStacked(drawn, findings);
    checkCrossingGates(drawn, findings);
    checkCrossingRoute(result.profile, findings);
    if (input.ground)
        checkGround(input, result.profile, findings);
    result.findings = findings.take();
    return result;
}

} // namespace orvanel
