// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map_size.h"

#include <optional>
#include <string_view>

namespace orvanel {

// A point's coordinates run from 0 to mapSize, X to the right and Y downwards, as the gate
// calculation places the right post.

struct MapPoint
{
    double x = 0;
    double y = 0;
    friend bool operator==(const MapPoint &, const MapPoint &) = default;
};

// One gate as the map draws it.
struct GateGeometry
{
    MapPoint left;
    MapPoint right; // where the entry puts the right post
    // The end of the gate's line: the right post itself, or for a right post that the wrap
    // brought back onto the map, the point where the line towards its unwrapped position
    // leaves the map.
    MapPoint lineEnd;
    bool wrapped = false;
    bool startPole = false; // the label ends in "STRPOLE"

    // The middle of the drawn line, where the race route passes.
    MapPoint middle() const { return { (left.x + lineEnd.x) / 2, (left.y + lineEnd.y) / 2 }; }
    friend bool operator==(const GateGeometry &, const GateGeometry &) = default;
};

// Reads an entry line: left post X Y, right post X Y, an optional elevation, then the label.
// The line is split at blanks and each piece read with the leading-number parse. Nothing comes
// back unless the four coordinates are numbers within 0 to 256 (whatever a loaded file holds).
std::optional<GateGeometry> gateFromEntry(std::string_view entry);

// The entry's elevation, the number after the four coordinates; nothing for an entry that the
// map does not draw or that has no elevation there.
std::optional<double> elevationFromEntry(std::string_view entry);

// The gate between two posts on the map. A right post more than half the map away from the
// left post on an axis was wrapped there; its unwrapped position is the nearest one 256 cells
// off on that axis.
GateGeometry gateFromPosts(MapPoint left, MapPoint right, bool startPole);

// The right post where it stood before the wrap brought it onto the map: the nearest position
// 256 cells off on an axis where it lies more than half the map away from the left post.
MapPoint unwrappedRight(MapPoint left, MapPoint right);

// The pieces of an entry line after its four coordinates, as the line has them.
struct EntryTail
{
    std::string_view elevation; // empty when no number follows the coordinates
    std::string_view label; // the rest, from its first non-blank character
};
// Nothing for an entry whose four coordinates the map does not read.
std::optional<EntryTail> entryTail(std::string_view entry);

} // namespace orvanel
