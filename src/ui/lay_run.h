// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/lay_line.h"
#include "map_tool.h"

#include <span>
#include <string>

namespace orvanel {

// What a run of laid gates did.
struct LayOutcome
{
    int laid = 0;
    int proposed = 0;
    // Gates whose left post would have left the map: not laid.
    int leftOut = 0;
    // The list met its limit: the gates after the last laid one were not laid.
    bool listFull = false;
};

// Lays the gates in order, each as Plot lays it: its left post (about its middle, at the
// radius the fields hold then), its heading and, over a height map, the ground's grey level
// at the left post typed into the fields as the Place tool types them, then Plot, into the
// list of the current mode. Only the first takes the list's snapshot, so one Undo takes the
// run back. A list at its limit stops the run.
LayOutcome layStations(MapToolHost &map, std::span<const LayStation> stations);

// The status line's word on a run: how many were laid and why some were not.
std::string layNote(const LayOutcome &outcome, MapList list);

} // namespace orvanel
