// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"
#include "map/height_map.h"
#include "map/map_zoom.h"
#include "map/track_map.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {

class Editor;
class GateList;

// The keys the map takes besides the zoom.
enum class MapKey { Enter, Escape, Delete, Backspace, Left, Right, Up, Down, F };

// What a tool draws dashed over the map besides one gate: a line through points, its last leg
// on to the pointer, and the gates it would lay.
struct ToolSketch
{
    std::vector<MapPoint> line;
    std::optional<MapPoint> pointer;
    std::vector<GateGeometry> gates;
    // One more whenever the line or its gates change (not the pointer), so that a view may
    // keep its picture of them until then.
    int generation = 0;
};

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
    // Runs the steps as one action of the user's (so Plots inside it, say).
    virtual void runAction(const std::function<void()> &steps) = 0;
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
    // Another tool is chosen.
    virtual void putDown() { cancel(); }
    // The second press of a double click, in place of its press.
    virtual void doubleClick(ViewPoint at) { press(at); }
    // The pointer over the map without a button; whether what the tool draws changed.
    virtual bool hover(ViewPoint) { return false; }

    // The gate as the drag would leave it, drawn dashed over the map.
    virtual std::optional<GateGeometry> preview() const { return std::nullopt; }
    // What else it draws dashed; nothing for none.
    virtual const ToolSketch *sketch() const { return nullptr; }
};

} // namespace orvanel
