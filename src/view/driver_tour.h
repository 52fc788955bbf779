// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera.h"
#include "map/height_map.h"
#include "view_gates.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// The driver's view without the window: where the camera stands on the race route and where it
// looks, the steps from gate to gate, the look-around, the fly-through, the height factor, and
// the texts that say all that. It is given the lists' entries and the height map whenever they
// change; the window only shows what it says.
class DriverTour
{
public:
    // Over this many cells before each gate (or the whole leg, when shorter) the fly-through's
    // heading turns from one leg's direction to the next's, eased in and out.
    static constexpr double easeCells = 8;
    static constexpr double defaultSpeed = 20;
    static constexpr double minSpeed = 1;
    static constexpr double maxSpeed = 200;

    // The lists and the ground as they are now. The camera keeps its race gate (by its place in
    // the list, or the last one when the list grew shorter); a flight goes on from there.
    void setTrack(const std::vector<std::string> &race, const std::vector<std::string> &other,
        const HeightMap *ground);

    // The race gates the route passes, by their index in the race list.
    int stopCount() const { return static_cast<int>(m_stops.size()); }
    int raceCount() const { return m_raceCount; }
    // The race gate the camera stands at, or during a flight the last one it passed; none
    // without race gates on the map.
    std::optional<int> raceGate() const;

    // Each returns whether the camera moved; they pause a flight and end the look-around.
    bool step(int by);
    bool first();
    bool last();
    // To a race gate by its index in the list; refused (false) for one the map does not draw.
    bool goToRaceGate(int index);

    // The look-around of a drag: yaw and pitch in radians added to the line of sight, kept
    // until the next gate.
    void look(double yaw, double pitch);
    double lookYaw() const { return m_lookYaw; }
    double lookPitch() const { return m_lookPitch; }

    int heightFactor() const { return m_heightFactor; }
    // 1 to 8; whether it changed.
    bool setHeightFactor(int factor);
    double speed() const { return m_speed; }
    void setSpeed(double cellsPerSecond);

    // The fly-through: Space plays and pauses. Played at the last gate, it starts again from the
    // first one.
    bool playing() const { return m_playing; }
    void play();
    void pause() { m_playing = false; }
    void togglePlay() { m_playing ? pause() : play(); }
    // Moves a playing flight on by so many seconds at its speed; it stops at the last gate.
    // Whether the camera moved.
    bool advance(double seconds);
    // How far the camera is along the route from the first gate, in cells.
    double distance() const { return m_at; }
    double routeLength() const { return m_stops.empty() ? 0 : m_stops.back().distance; }

    Camera camera() const;
    // "Race gate 4 of 9"; "Driver's view" without race gates.
    std::string title() const;
    // Where the camera stands and what it looks at: "Race gate 4, elevation 8.25, looking at
    // race gate 5, 37 cells ahead, 2.5 higher".
    std::string description() const;

    const std::vector<ViewGate> &gates() const { return m_gates; }

private:
    struct Stop
    {
        int raceIndex;
        MapPoint middle;
        double elevation;
        double distance; // along the route from the first stop
        double facing; // the gate's own forward heading, for a route of one gate
    };
    void standAt(int stop);
    double legHeading(int toStop) const;
    // The heading at a place along the route, eased towards each gate.
    double headingAt(double distance) const;

    std::vector<ViewGate> m_gates;
    std::vector<Stop> m_stops;
    int m_raceCount = 0;
    int m_stop = 0; // the stop the camera stands at or last passed
    double m_at = 0;
    bool m_playing = false;
    double m_lookYaw = 0;
    double m_lookPitch = 0;
    int m_heightFactor = 1;
    double m_speed = defaultSpeed;
    // Without race gates: where the view stands, on the ground at the map's middle.
    double m_groundAtMiddle = 0;
};

} // namespace orvanel
