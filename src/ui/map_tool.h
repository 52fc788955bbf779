// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/map_zoom.h"

#include <optional>

namespace orvanel {

// The keys the map takes besides the zoom.
enum class MapKey { Enter, Escape, Delete, Left, Right, Up, Down };

// One way of working with the left mouse button and the keys on the map. The map editor holds
// the tools and hands each event to the current one; nothing else asks which one that is.
class MapTool
{
public:
    virtual ~MapTool() = default;

    // The name that begins the status line.
    virtual const char *name() const = 0;

    virtual void press(ViewPoint at) = 0;
    // A move with the left button held.
    virtual void drag(ViewPoint at) = 0;
    virtual void release(ViewPoint at) = 0;
    // Whether the tool took the key.
    virtual bool key(MapKey key) = 0;
    // The drag ends without a change, as when the tool is put down for another.
    virtual void cancel() = 0;

    // The gate as the drag would leave it, drawn dashed over the map.
    virtual std::optional<GateGeometry> preview() const { return std::nullopt; }
};

} // namespace orvanel
