#pragma once

#include "ground_check.h"
#include "track_map.h"

#include <optional>
#include <vector>

namespace orvanel {

// A gate of the track map against the ground under its posts.
struct GroundMark
{
    MapList list;
    int index;
    GroundCheck check;
};

// The ground under one drawn gate: nothing for an entry that is not drawn or has no elevation.
std::optional<GroundCheck> gateGround(
    const HeightMap &ground, const TrackMap &map, MapList list, int index);

// Every drawn gate of both lists that stands off the ground at either post, non-race gates
// first, each list in its order.
std::vector<GroundMark> gatesOffGround(const HeightMap &ground, const TrackMap &map);

} // namespace orvanel
