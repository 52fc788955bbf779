// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/lay_line.h"
#include "map_tool.h"

#include <string>

namespace orvanel {

// Lays a route in one stroke: each press adds a point to a line, drawn dashed with the gates it
// would lay; Backspace takes the last point back, Escape drops the line; Enter or a double click
// lays the gates, one Plot each with one undo step for all, and drops the line.
class LayTool final : public MapTool
{
public:
    explicit LayTool(MapToolHost &map)
        : m_map(map)
    { }

    const char *name() const override { return "Lay"; }
    void press(ViewPoint at) override;
    void drag(ViewPoint) override { }
    void release(ViewPoint) override { }
    void doubleClick(ViewPoint at) override;
    bool key(MapKey key) override;
    // The line is in map cells, so a new zoom or list mode keeps it.
    void cancel() override { }
    void putDown() override;
    bool hover(ViewPoint at) override;
    const ToolSketch *sketch() const override;

    const LayLine &line() const { return m_line; }
    int spacing() const { return m_spacing; }
    // Kept within LayLine::minSpacing to LayLine::maxSpacing.
    void setSpacing(int cells);
    // Lays the line's gates and drops it.
    void lay();

private:
    void lineChanged();

    MapToolHost &m_map;
    LayLine m_line;
    int m_spacing = LayLine::defaultSpacing;
    std::optional<MapPoint> m_pointer;
    // The sketch for the fields' radius and heading as they were when it was made.
    mutable ToolSketch m_sketch;
    mutable bool m_sketchStale = true;
    mutable std::string m_sketchRadius;
    mutable std::string m_sketchAngle;
};

} // namespace orvanel
