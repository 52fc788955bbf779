// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/height_map.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// One gate as the driver's view draws it: its two posts on the map, the elevation its entry
// gives (in units, before the height factor) and its band's colour.
struct ViewGate
{
    MapPoint left;
    MapPoint right;
    double elevation = 0;
    std::uint32_t colour = 0;
    friend bool operator==(const ViewGate &, const ViewGate &) = default;
};

// The band's colour of a gate by its label and list: a start pole, or each banner type, in a
// colour of its own; a non-race gate in cyan.
std::uint32_t gateColour(std::string_view label, bool race);

// The gates of both lists that the map draws, non-race first. The posts stand where the map
// draws the gate's line (a wrapped right post at the map's edge). An entry without an
// elevation stands on the ground under its middle (on 0 without a height map).
std::vector<ViewGate> viewGates(const std::vector<std::string> &race,
    const std::vector<std::string> &other, const HeightMap *ground);

// The ground's elevation under a map point in units: the grey level of its cell / 16; 0 off the
// map or without a height map.
double groundElevation(const HeightMap *ground, MapPoint at);

} // namespace orvanel
