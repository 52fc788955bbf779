// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/track_map.h"

#include <optional>
#include <string_view>

namespace orvanel {

// One entry as the route check reads it: the gate the map draws (none when it draws none), the
// entry's elevation, and whether it is a start pole.
struct RouteGate
{
    std::optional<GateGeometry> geometry;
    std::optional<double> elevation;
    bool startPole = false;

    static RouteGate fromEntry(std::string_view entry);
    friend bool operator==(const RouteGate &, const RouteGate &) = default;
};

} // namespace orvanel
