// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_layer.h"
#include "map/track_map.h"
#include "map_tool.h"

#include <string>

namespace orvanel {

// Moves and turns the gates that stand on the map. Dragging a left post moves the whole gate,
// dragging a right post turns it about its left post; the release rewrites the entry, Escape
// during the drag drops it. The arrows move the selected gate a cell, F turns it about, Delete
// deletes it. Only the list that takes input is edited.
class EditTool final : public MapTool
{
public:
    explicit EditTool(MapToolHost &map)
        : m_map(map)
    { }

    const char *name() const override { return "Edit"; }
    void press(ViewPoint at) override;
    void drag(ViewPoint at) override;
    void release(ViewPoint at) override;
    bool key(MapKey key) override;
    void cancel() override;
    std::optional<GateGeometry> preview() const override { return m_preview; }

    // The status line's word on a gate of the list that does not take input.
    static std::string otherListNote(MapList list);

private:
    struct Grab
    {
        MapList list;
        int index;
        GateLayer::Post post;
        ViewPoint from;
        std::string entry;
        bool moving = false;
    };

    bool moveSelected(double dx, double dy);
    // F: the selected gate's posts swap places, its heading turns by 180 degrees.
    bool turnSelectedAbout();

    MapToolHost &m_map;
    std::optional<Grab> m_grab;
    std::optional<std::string> m_pending; // the entry line the release would write
    std::optional<GateGeometry> m_preview;
};

} // namespace orvanel
