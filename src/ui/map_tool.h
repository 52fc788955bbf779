// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/height_map.h"
#include "map/map_zoom.h"
#include "map/track_map.h"

#include <optional>
#include <string>

namespace orvanel {

class Editor;
class GateList;

// The keys the map takes besides the zoom.
enum class MapKey { Enter, Escape, Delete, Left, Right, Up, Down };

// What a tool may see of the map and do to it: the tools stand below the map editor, which holds
// them, and reach it only through this.
class MapToolHost
{
public:
    virtual Editor &editor() = 0;
    virtual const TrackMap &trackMap() const = 0;
    virtual const MapZoom &zoom() const = 0;
    // Nothing when no height map is loaded.
    virtual const HeightMap *heightMap() const = 0;
    // A move narrower than this many pixels (across plus down) after a press is no drag.
    virtual int dragDistance() const = 0;
    // Whether the list takes input, so that its gates can be edited.
    virtual bool takesInput(MapList list) const = 0;
    virtual GateList &gateList(MapList list) = 0;
    // The gate's entry in the list that takes input, rewritten and selected, in one undo step.
    virtual bool rewriteEntry(MapList list, int index, const std::string &line) = 0;
    // What the tool writes into the status line; empty for nothing.
    virtual void setToolNote(std::string note) = 0;
    // Plot, as the main window's Enter runs it.
    virtual void runPlot() = 0;
    // Something the tool shows changed.
    virtual void toolChanged() = 0;

protected:
    ~MapToolHost() = default;
};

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
