// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/height_map.h"
#include "route_gate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanel {

class ProfileFrame;
struct ViewPoint;

// A point of the profile: x the distance along the route in cells from the first race gate, y
// an elevation.
struct ProfilePoint
{
    double x = 0;
    double y = 0;
    friend bool operator==(const ProfilePoint &, const ProfilePoint &) = default;
};

// A drawn race gate on the route.
struct ProfileGate
{
    int index; // in the race list
    MapPoint middle; // on the map, where the route passes
    double x; // along the route
    std::optional<double> elevation; // none for an entry without one
    std::optional<double> ground; // the ground's elevation under the middle, with a height map
    friend bool operator==(const ProfileGate &, const ProfileGate &) = default;
};

// The stretch of the route between two drawn race gates that follow each other.
struct ProfileLeg
{
    std::size_t from; // positions in the profile's gates
    std::size_t to;
    double length; // in cells, on the map
    std::optional<double> rise; // the elevation gained, when both gates have one
    // The first point of the leg, counted from its start, where the ground rises above the
    // straight line between the gates' elevations by more than the margin.
    std::optional<MapPoint> buriedAt;
    std::optional<double> buriedX; // that point along the route

    bool buried() const { return buriedAt.has_value(); }
    friend bool operator==(const ProfileLeg &, const ProfileLeg &) = default;
};

// What lies under the pointer in the drawn profile.
struct ProfileHit
{
    enum class Kind { Gate, Leg };
    Kind kind;
    std::size_t item; // position in gates() or legs()
    friend bool operator==(const ProfileHit &, const ProfileHit &) = default;
};

// The race route's elevation: the drawn race gates in list order at their distance along the
// route (through the gates' middles, as the map draws it), the legs between them, and with a
// height map the ground under the route.
class ElevationProfile
{
public:
    // The ground is sampled along each leg every this many cells.
    static constexpr double sampleStep = 0.25;
    // A leg is buried where the ground rises above it by more than one grey level's worth.
    static constexpr double buriedMargin = 1.0 / 16;
    // The ground band holds at most about this many points; a longer route keeps the highest
    // ground of each run of samples, so no hill drops out of the picture.
    static constexpr std::size_t groundPointLimit = 8192;
    // The elevations always shown: those a grey level gives.
    static constexpr double shownBottom = 0;
    static constexpr double shownTop = 16;
    // Within this many pixels of a gate's dot, the pointer is over the gate.
    static constexpr double hitRadius = 5;

    ElevationProfile() = default;
    ElevationProfile(std::span<const RouteGate> race, const HeightMap *ground);

    // The profile of the race list this one was made of with one drawn gate appended, `race`
    // the list with it, over the same ground: equal to the profile made anew of them, with only
    // the new leg sampled (the rest is copied). None where the ground band would be grouped
    // otherwise than by single samples, before or after, for the caller to make it anew.
    std::optional<ElevationProfile> appended(
        std::span<const RouteGate> race, const HeightMap *ground) const;

    const std::vector<ProfileGate> &gates() const { return m_gates; }
    const std::vector<ProfileLeg> &legs() const { return m_legs; }
    // The top of the ground band, left to right; empty without a height map.
    const std::vector<ProfilePoint> &ground() const { return m_ground; }
    // The route's length in cells.
    double length() const { return m_gates.empty() ? 0 : m_gates.back().x; }
    // The elevations the picture spans: at least 0 to 16, more where a gate or the ground
    // lies beyond.
    double bottom() const { return m_bottom; }
    double top() const { return m_top; }

    // The distance along the route from which on this profile and another may be drawn
    // differently: from the gate before the first gate or leg that differs, or the ground point
    // before the first that differs; 0 when the elevations shown differ. None when they are the
    // same.
    std::optional<double> changedFrom(const ElevationProfile &other) const;

    // The gate whose dot is nearest the point within the hit radius, else the leg whose
    // stretch of the route lies under it.
    std::optional<ProfileHit> hit(const ProfileFrame &frame, ViewPoint point) const;
    // The hover text: "Race gate 3: elevation 6.25, ground 6.31" or "Race gates 2 to 3:
    // 12.5 cells, rise 0.75, grade 0.06 per cell".
    std::string text(const ProfileHit &hit) const;

    friend bool operator==(const ElevationProfile &, const ElevationProfile &) = default;

private:
    // Samples one leg for the band and for a buried point; greys is room for its samples.
    void sampleLeg(ProfileLeg &leg, const HeightMap &ground, std::size_t groupSize,
        std::size_t &inGroup, double &groupTop, std::vector<std::uint8_t> &greys);

    std::vector<ProfileGate> m_gates;
    std::vector<ProfileLeg> m_legs;
    std::vector<ProfilePoint> m_ground;
    double m_bottom = shownBottom;
    double m_top = shownTop;
};

// A number as the route's texts write it: at most two decimals, no trailing zeros ("3",
// "2.5", "0.06"); a value beyond a million millions, or no number at all, reads "?".
std::string routeNumber(double value);

} // namespace orvanel
