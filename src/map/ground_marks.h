// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The ground under every drawn gate of both lists, one slot per entry, kept in step with the
// lists and the height map: worked out once per change of either, so that painting, the status
// line and a pointer move only read it.
class GroundMarks
{
public:
    // Everything again, as after a new height map (or none).
    void reset(const HeightMap *ground, const TrackMap &map);
    // One change of a list, after the track map's layer has followed it.
    void apply(
        const HeightMap *ground, const TrackMap &map, MapList list, const ListChange &change);

    // The gates of both lists that stand off the ground.
    int offCount() const { return m_off[0] + m_off[1]; }
    int offCount(MapList list) const { return m_off[slot(list)]; }
    // Nothing for an entry that is not drawn, has no elevation, or without a height map.
    const std::vector<std::optional<GroundCheck>> &checks(MapList list) const
    {
        return m_checks[slot(list)];
    }
    const GroundCheck *check(MapList list, int index) const;

private:
    static std::size_t slot(MapList list) { return list == MapList::Race ? 0 : 1; }
    void resetList(const HeightMap *ground, const TrackMap &map, MapList list);
    void count(MapList list, const std::optional<GroundCheck> &check, int step);

    std::vector<std::optional<GroundCheck>> m_checks[2];
    int m_off[2] = { 0, 0 };
};

} // namespace orvanel
