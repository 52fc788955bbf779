// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/height_map.h"

#include <string>
#include <vector>

namespace orvanel::bench {

// Tracks for the route check: race gates round a spiral (a track, each gate a few cells on from
// the last) or scattered over the whole map, every tenth one wrapped at the right edge, and
// scattered non-race gates; in the program's entry layout, the first race gate a start pole.
struct RouteTrack
{
    std::vector<std::string> race;
    std::vector<std::string> other;

    RouteTrack(int race, int other, bool raceScattered);
};

// Rolling ground: slopes with ridges, so that gates and legs meet it in every way.
HeightMap rollingGround();

} // namespace orvanel::bench
