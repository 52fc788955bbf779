// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elevation_profile.h"

#include "map/hundredths.h"
#include "profile_frame.h"

#include <algorithm>
#include <cmath>

namespace orvanel {

namespace {

double distance(MapPoint a, MapPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::optional<double> groundElevation(const HeightMap &ground, MapPoint at)
{
    const auto grey = ground.greyAt(at.x, at.y);
    if (!grey)
        return std::nullopt;
    return *grey / 16.0;
}

// The quarter-cell samples strictly inside a leg of this length, not counting its start.
std::size_t samplesAfterStart(double length)
{
    if (!(length > 0))
        return 0;
    const double steps = std::ceil(length / ElevationProfile::sampleStep) - 1;
    return static_cast<std::size_t>(std::max(steps, 0.0));
}

} // namespace

std::string routeNumber(double value)
{
    if (!(std::abs(value) < 1e12))
        return "?";
    // Rounded half away from zero, and -0.001 reads "0", not "-0".
    std::string text;
    appendHundredths(text, std::llround(value * 100));
    return text;
}

ElevationProfile::ElevationProfile(std::span<const RouteGate> race, const HeightMap *ground)
{
    double x = 0;
    for (std::size_t i = 0; i < race.size(); ++i) {
        if (!race[i].geometry)
            continue;
        const MapPoint middle = race[i].geometry->middle();
        if (!m_gates.empty()) {
            const std::size_t from = m_gates.size() - 1;
            const double length = distance(m_gates.back().middle, middle);
            x += length;
            m_legs.push_back({ from, from + 1, length, std::nullopt, std::nullopt, std::nullopt });
        }
        std::optional<double> elevation = race[i].elevation;
        if (elevation && !std::isfinite(*elevation))
            elevation.reset();
        m_gates.push_back({ static_cast<int>(i), middle, x, elevation,
            ground ? groundElevation(*ground, middle) : std::nullopt });
    }
    for (ProfileLeg &leg : m_legs) {
        const auto &a = m_gates[leg.from].elevation;
        const auto &b = m_gates[leg.to].elevation;
        if (a && b)
            leg.rise = *b - *a;
    }

    if (ground && !m_gates.empty()) {
        std::size_t samples = 1;
        for (const ProfileLeg &leg : m_legs)
            samples += 1 + samplesAfterStart(leg.length);
        const std::size_t groupSize = (samples + groundPointLimit - 1) / groundPointLimit;
        m_ground.reserve(samples / groupSize + 2);
        std::size_t inGroup = 0;
        double groupTop = 0;
        std::vector<std::uint8_t> greys;
        for (ProfileLeg &leg : m_legs)
            sampleLeg(leg, *ground, groupSize, inGroup, groupTop, greys);
        // The last gate closes the band.
        const ProfileGate &last = m_gates.back();
        const double top = last.ground.value_or(0);
        m_ground.push_back({ last.x, inGroup > 0 ? std::max(groupTop, top) : top });
    }

    for (const ProfileGate &gate : m_gates) {
        if (gate.elevation) {
            m_bottom = std::min(m_bottom, *gate.elevation);
            m_top = std::max(m_top, *gate.elevation);
        }
    }
}

std::optional<ElevationProfile> ElevationProfile::appended(
    std::span<const RouteGate> race, const HeightMap *ground) const
{
    if (race.empty() || !race.back().geometry)
        return std::nullopt;
    // A first gate has no leg to add to: the whole is as cheap.
    if (m_gates.empty())
        return ElevationProfile(race, ground);
    const std::size_t index = race.size() - 1;
    const MapPoint middle = race[index].geometry->middle();
    const double length = distance(m_gates.back().middle, middle);
    std::size_t samples = 1;
    if (ground) {
        if (m_ground.empty())
            return std::nullopt; // not made over this ground
        // The band keeps every sample only while they are few enough; past that the groups
        // of samples shift along the whole route.
        for (const ProfileLeg &leg : m_legs)
            samples += 1 + samplesAfterStart(leg.length);
        if (samples > groundPointLimit
            || samples + 1 + samplesAfterStart(length) > groundPointLimit)
            return std::nullopt;
    }

    // The same steps the whole profile takes for its last gate, in the same order.
    // A copy with room for the new gate, leg and samples, so that none is copied twice. Every
    // member, as the copy would take it.
    ElevationProfile profile;
    profile.m_gates.reserve(m_gates.size() + 1);
    profile.m_gates = m_gates;
    profile.m_legs.reserve(m_legs.size() + 1);
    profile.m_legs = m_legs;
    profile.m_ground.reserve(m_ground.size() + (ground ? samplesAfterStart(length) + 1 : 0));
    profile.m_ground = m_ground;
    profile.m_bottom = m_bottom;
    profile.m_top = m_top;
    const std::size_t from = profile.m_gates.size() - 1;
    profile.m_legs.push_back({ from, from + 1, length, std::nullopt, std::nullopt, std::nullopt });
    std::optional<double> elevation = race[index].elevation;
    if (elevation && !std::isfinite(*elevation))
        elevation.reset();
    profile.m_gates.push_back({ static_cast<int>(index), middle, profile.m_gates.back().x + length,
        elevation, ground ? groundElevation(*ground, middle) : std::nullopt });
    ProfileLeg &leg = profile.m_legs.back();
    const auto &a = profile.m_gates[leg.from].elevation;
    if (a && elevation)
        leg.rise = *elevation - *a;
    if (ground) {
        // Without groups the band is each leg's samples and then the last gate's ground: the
        // old last gate's point gives way to the new leg's samples.
        profile.m_ground.pop_back();
        std::size_t inGroup = 0;
        double groupTop = 0;
        std::vector<std::uint8_t> greys;
        profile.sampleLeg(leg, *ground, 1, inGroup, groupTop, greys);
        const ProfileGate &last = profile.m_gates.back();
        profile.m_ground.push_back({ last.x, last.ground.value_or(0) });
    }
    // Maxima and minima of finite values, so the order they are taken in does not matter.
    if (elevation) {
        profile.m_bottom = std::min(profile.m_bottom, *elevation);
        profile.m_top = std::max(profile.m_top, *elevation);
    }
    return profile;
}

void ElevationProfile::sampleLeg(ProfileLeg &leg, const HeightMap &ground, std::size_t groupSize,
    std::size_t &inGroup, double &groupTop, std::vector<std::uint8_t> &greys)
{
    const ProfileGate &a = m_gates[leg.from];
    const ProfileGate &b = m_gates[leg.to];
    const std::size_t count = samplesAfterStart(leg.length);
    const double perCell = leg.length > 0 ? 1 / leg.length : 0;
    const double ax = a.middle.x;
    const double ay = a.middle.y;
    const double dx = b.middle.x - ax;
    const double dy = b.middle.y - ay;
    const double startX = a.x;
    const auto pointAt = [&](std::size_t j) {
        const double t = static_cast<double>(j) * sampleStep * perCell;
        return MapPoint { ax + t * dx, ay + t * dy };
    };

    // The hot loop of the whole check, so in three plain passes: the grey levels under the
    // samples first (every point between two middles on the map lies on the map, so its cell
    // is read straight from the grid), then the band, then the search for a buried point.
    const std::uint8_t *cells = ground.data();
    const auto cellOf = [](double v) {
        const int cell = static_cast<int>(v);
        return static_cast<std::size_t>(
            cell < 0 ? 0 : (cell >= HeightMap::side ? HeightMap::side - 1 : cell));
    };
    greys.resize(count + 1);
    std::uint8_t highestGrey = 0;
    for (std::size_t j = 0; j <= count; ++j) {
        const MapPoint at = pointAt(j);
        const std::uint8_t grey = cells[cellOf(at.y) * HeightMap::side + cellOf(at.x)];
        greys[j] = grey;
        highestGrey = std::max(highestGrey, grey);
    }
    m_top = std::max(m_top, highestGrey / 16.0);

    if (groupSize == 1) {
        // Written in place: a plain loop without a check of room each sample.
        const std::size_t first = m_ground.size();
        m_ground.resize(first + count + 1);
        ProfilePoint *points = m_ground.data() + first;
        for (std::size_t j = 0; j <= count; ++j)
            points[j] = { startX + static_cast<double>(j) * sampleStep, greys[j] / 16.0 };
    } else {
        std::size_t group = inGroup;
        double highest = groupTop;
        for (std::size_t j = 0; j <= count; ++j) {
            const double here = greys[j] / 16.0;
            if (group == 0) {
                highest = here;
                m_ground.push_back({ startX + static_cast<double>(j) * sampleStep, here });
            } else if (here > highest) {
                highest = here;
                m_ground.back().y = here;
            }
            if (++group == groupSize)
                group = 0;
        }
        inGroup = group;
        groupTop = highest;
    }

    if (!leg.rise)
        return;
    const double from = *a.elevation;
    const double rise = *leg.rise;
    // Ground that nowhere rises above the lower end by the margin buries nothing.
    if (highestGrey / 16.0 - std::min(from, from + rise) <= buriedMargin)
        return;
    // The start is the gate itself, which the check of its posts covers.
    for (std::size_t j = 1; j <= count; ++j) {
        const double t = static_cast<double>(j) * sampleStep * perCell;
        if (greys[j] / 16.0 - (from + t * rise) > buriedMargin) {
            leg.buriedAt = pointAt(j);
            leg.buriedX = startX + static_cast<double>(j) * sampleStep;
            return;
        }
    }
}

std::optional<double> ElevationProfile::changedFrom(const ElevationProfile &other) const
{
    if (m_bottom != other.m_bottom || m_top != other.m_top)
        return 0.0;
    // The first position where two sequences differ, or where the shorter one ends.
    const auto firstDifference = [](const auto &a, const auto &b) -> std::optional<std::size_t> {
        const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
        if (at == a.end() && a.size() == b.size())
            return std::nullopt;
        return static_cast<std::size_t>(at - a.begin());
    };
    std::optional<double> from;
    const auto keep = [&from](double x) { from = from ? std::min(*from, x) : x; };
    // Gates and legs: the gates before the first difference are the same in both, and the
    // legs into a gate begin at the gate before it.
    if (const auto gate = firstDifference(m_gates, other.m_gates))
        keep(*gate == 0 ? 0 : m_gates[*gate - 1].x);
    if (const auto leg = firstDifference(m_legs, other.m_legs)) {
        const bool here = *leg < m_legs.size();
        const std::size_t start = here ? m_legs[*leg].from : other.m_legs[*leg].from;
        keep((here ? m_gates : other.m_gates)[start].x);
    }
    if (const auto point = firstDifference(m_ground, other.m_ground))
        keep(*point == 0 ? 0 : m_ground[*point - 1].x);
    return from;
}

std::optional<ProfileHit> ElevationProfile::hit(const ProfileFrame &frame, ViewPoint point) const
{
    std::optional<ProfileHit> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < m_gates.size(); ++i) {
        if (!m_gates[i].elevation)
            continue;
        const ViewPoint dot = frame.toView({ m_gates[i].x, *m_gates[i].elevation });
        const double d = std::hypot(dot.x - point.x, dot.y - point.y);
        if (d <= hitRadius && (!best || d <= bestDistance)) {
            best = ProfileHit { ProfileHit::Kind::Gate, i };
            bestDistance = d;
        }
    }
    if (best)
        return best;
    if (point.y < frame.topEdge() || point.y > frame.bottomEdge())
        return std::nullopt;
    const double x = frame.toProfile(point).x;
    // The legs lie left to right; the first whose stretch holds x.
    const auto leg = std::partition_point(
        m_legs.begin(), m_legs.end(), [&](const ProfileLeg &l) { return m_gates[l.to].x < x; });
    if (leg == m_legs.end() || m_gates[leg->from].x > x)
        return std::nullopt;
    return ProfileHit { ProfileHit::Kind::Leg, static_cast<std::size_t>(leg - m_legs.begin()) };
}

std::string ElevationProfile::text(const ProfileHit &hit) const
{
    if (hit.kind == ProfileHit::Kind::Gate) {
        const ProfileGate &gate = m_gates.at(hit.item);
        std::string text(std::string_view(GateName({ MapList::Race, gate.index }, true)));
        text += ": ";
        text += gate.elevation ? "elevation " + routeNumber(*gate.elevation) : "no elevation";
        if (gate.ground)
            text += ", ground " + routeNumber(*gate.ground);
        return text;
    }
    const ProfileLeg &leg = m_legs.at(hit.item);
    std::string text = "Race gates " + std::to_string(m_gates[leg.from].index + 1) + " to "
        + std::to_string(m_gates[leg.to].index + 1) + ": " + routeNumber(leg.length) + " cells";
    if (leg.rise) {
        text += ", rise " + routeNumber(*leg.rise);
        if (leg.length > 0)
            text += ", grade " + routeNumber(*leg.rise / leg.length) + " per cell";
    }
    if (leg.buriedAt)
        text += ", into the ground at " + routeNumber(leg.buriedAt->x) + ", "
            + routeNumber(leg.buriedAt->y);
    return text;
}

} // namespace orvanel
