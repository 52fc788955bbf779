// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver_tour.h"

#include "map/hundredths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanel {

namespace {

// The heading of a way across the map, as the camera counts it.
double headingOf(double dx, double dy)
{
    return std::atan2(dx, dy);
}

// The turn from one heading to another the short way round, in -pi..pi.
double turn(double from, double to)
{
    return std::remainder(to - from, 2 * std::numbers::pi);
}

double smoothstep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::string number(double value)
{
    std::string text;
    appendHundredths(text, nearestHundredths(value));
    return text;
}

std::string raceGateName(int index)
{
    return "race gate " + std::to_string(index + 1);
}

} // namespace

void DriverTour::setTrack(const std::vector<std::string> &race,
    const std::vector<std::string> &other, const HeightMap *ground)
{
    const std::optional<int> was = raceGate();
    m_gates = viewGates(race, other, ground);
    m_raceCount = static_cast<int>(race.size());
    m_groundAtMiddle = groundElevation(ground, { mapSize / 2.0, mapSize / 2.0 });
    m_stops.clear();
    double distance = 0;
    for (int i = 0; i < m_raceCount; ++i) {
        const std::string &entry = race[static_cast<std::size_t>(i)];
        const auto gate = gateFromEntry(entry);
        if (!gate)
            continue;
        const MapPoint middle = gate->middle();
        if (!m_stops.empty())
            distance += std::hypot(
                middle.x - m_stops.back().middle.x, middle.y - m_stops.back().middle.y);
        const auto elevation = elevationFromEntry(entry);
        m_stops.push_back({ i, middle, elevation ? *elevation : groundElevation(ground, middle),
            distance, headingOf(gate->lineEnd.y - gate->left.y, gate->left.x - gate->lineEnd.x) });
    }
    int stop = 0;
    if (was) {
        for (int s = 0; s < stopCount(); ++s) {
            if (m_stops[static_cast<std::size_t>(s)].raceIndex <= *was)
                stop = s;
        }
    }
    if (m_stops.empty()) {
        m_stop = 0;
        m_at = 0;
        m_playing = false;
        return;
    }
    const bool same = was && m_stops[static_cast<std::size_t>(stop)].raceIndex == *was;
    m_stop = stop;
    m_at = m_stops[static_cast<std::size_t>(stop)].distance;
    if (!same) {
        m_lookYaw = 0;
        m_lookPitch = 0;
    }
}

std::optional<int> DriverTour::raceGate() const
{
    if (m_stops.empty())
        return std::nullopt;
    return m_stops[static_cast<std::size_t>(m_stop)].raceIndex;
}

void DriverTour::standAt(int stop)
{
    m_playing = false;
    m_stop = std::clamp(stop, 0, stopCount() - 1);
    m_at = m_stops[static_cast<std::size_t>(m_stop)].distance;
    m_lookYaw = 0;
    m_lookPitch = 0;
}

bool DriverTour::step(int by)
{
    if (m_stops.empty())
        return false;
    const int target = std::clamp(m_stop + by, 0, stopCount() - 1);
    // Paused between two gates, a step back first returns to the gate last passed.
    const bool between = m_at != m_stops[static_cast<std::size_t>(m_stop)].distance;
    const int to = (between && by < 0) ? m_stop + by + 1 : target;
    const int clamped = std::clamp(to, 0, stopCount() - 1);
    if (clamped == m_stop && !between && m_lookYaw == 0 && m_lookPitch == 0 && !m_playing)
        return false;
    standAt(clamped);
    return true;
}

bool DriverTour::first()
{
    return step(-stopCount());
}

bool DriverTour::last()
{
    return step(stopCount());
}

bool DriverTour::goToRaceGate(int index)
{
    for (int s = 0; s < stopCount(); ++s) {
        if (m_stops[static_cast<std::size_t>(s)].raceIndex == index) {
            if (s == m_stop && m_at == m_stops[static_cast<std::size_t>(s)].distance && !m_playing)
                return false;
            standAt(s);
            return true;
        }
    }
    return false;
}

void DriverTour::look(double yaw, double pitch)
{
    m_lookYaw = std::remainder(m_lookYaw + yaw, 2 * std::numbers::pi);
    m_lookPitch = std::clamp(m_lookPitch + pitch, -view::maxPitch, view::maxPitch);
}

bool DriverTour::setHeightFactor(int factor)
{
    factor = std::clamp(factor, view::minHeightFactor, view::maxHeightFactor);
    if (factor == m_heightFactor)
        return false;
    m_heightFactor = factor;
    return true;
}

void DriverTour::setSpeed(double cellsPerSecond)
{
    m_speed = std::clamp(cellsPerSecond, minSpeed, maxSpeed);
}

void DriverTour::play()
{
    if (m_stops.size() < 2)
        return;
    if (m_at >= routeLength()) {
        m_stop = 0;
        m_at = 0;
    }
    m_lookYaw = 0;
    m_lookPitch = 0;
    m_playing = true;
}

bool DriverTour::advance(double seconds)
{
    if (!m_playing || m_stops.size() < 2 || !(seconds > 0))
        return false;
    m_at = std::min(m_at + m_speed * seconds, routeLength());
    while (
        m_stop + 1 < stopCount() && m_stops[static_cast<std::size_t>(m_stop) + 1].distance <= m_at)
        ++m_stop;
    if (m_at >= routeLength())
        m_playing = false;
    return true;
}

double DriverTour::legHeading(int toStop) const
{
    // The way into a stop; where two gates share their middle, the way before it.
    for (int s = toStop; s > 0; --s) {
        const Stop &a = m_stops[static_cast<std::size_t>(s) - 1];
        const Stop &b = m_stops[static_cast<std::size_t>(s)];
        if (std::hypot(b.middle.x - a.middle.x, b.middle.y - a.middle.y) > 1e-9)
            return headingOf(b.middle.x - a.middle.x, b.middle.y - a.middle.y);
    }
    return m_stops.front().facing;
}

double DriverTour::headingAt(double distance) const
{
    const int n = stopCount();
    if (n == 1)
        return m_stops.front().facing;
    const int k = m_stop;
    if (k >= n - 1)
        return legHeading(n - 1);
    const Stop &a = m_stops[static_cast<std::size_t>(k)];
    const Stop &b = m_stops[static_cast<std::size_t>(k) + 1];
    const double heading = legHeading(k + 1);
    if (k + 2 > n - 1)
        return heading;
    const double length = b.distance - a.distance;
    const double reach = std::min(easeCells, length);
    if (reach <= 0)
        return heading;
    const double into = distance - a.distance;
    const double w = smoothstep((into - (length - reach)) / reach);
    return heading + w * turn(heading, legHeading(k + 2));
}

Camera DriverTour::camera() const
{
    const double factor = m_heightFactor;
    if (m_stops.empty())
        return { mapSize / 2.0, mapSize / 2.0, (m_groundAtMiddle + view::eyeHeight) * factor,
            std::numbers::pi + m_lookYaw, m_lookPitch };
    const int k = m_stop;
    const Stop &a = m_stops[static_cast<std::size_t>(k)];
    Camera camera { a.middle.x, a.middle.y, a.elevation, 0, m_lookPitch };
    if (k + 1 < stopCount()) {
        const Stop &b = m_stops[static_cast<std::size_t>(k) + 1];
        const double length = b.distance - a.distance;
        const double t = length > 0 ? std::clamp((m_at - a.distance) / length, 0.0, 1.0) : 0;
        camera.x += (b.middle.x - a.middle.x) * t;
        camera.y += (b.middle.y - a.middle.y) * t;
        camera.eye += (b.elevation - a.elevation) * t;
    }
    camera.eye = (camera.eye + view::eyeHeight) * factor;
    camera.heading = std::remainder(headingAt(m_at) + m_lookYaw, 2 * std::numbers::pi);
    return camera;
}

std::string DriverTour::title() const
{
    const auto gate = raceGate();
    if (!gate)
        return "Driver's view";
    return "Race gate " + std::to_string(*gate + 1) + " of " + std::to_string(m_raceCount);
}

std::string DriverTour::description() const
{
    if (m_stops.empty())
        return "No race gates on the map";
    const int k = m_stop;
    const Stop &here = m_stops[static_cast<std::size_t>(k)];
    if (m_at != here.distance && k + 1 < stopCount()) {
        const Stop &next = m_stops[static_cast<std::size_t>(k) + 1];
        return "Between " + raceGateName(here.raceIndex) + " and " + raceGateName(next.raceIndex)
            + ", " + std::to_string(std::lround(next.distance - m_at)) + " cells before "
            + raceGateName(next.raceIndex);
    }
    std::string text = "Race gate " + std::to_string(here.raceIndex + 1) + ", elevation "
        + number(here.elevation) + ", ";
    if (stopCount() == 1)
        return text + "the only race gate";
    if (k + 1 >= stopCount())
        return text + "the last gate, looking on from "
            + raceGateName(m_stops[static_cast<std::size_t>(k) - 1].raceIndex);
    const Stop &next = m_stops[static_cast<std::size_t>(k) + 1];
    const long cells = std::lround(next.distance - here.distance);
    text += "looking at " + raceGateName(next.raceIndex) + ", " + std::to_string(cells)
        + (cells == 1 ? " cell ahead, " : " cells ahead, ");
    const long long rise = nearestHundredths(next.elevation - here.elevation);
    if (rise == 0)
        return text + "at the same elevation";
    std::string amount;
    appendHundredths(amount, rise < 0 ? -rise : rise);
    return text + amount + (rise > 0 ? " higher" : " lower");
}

} // namespace orvanel
