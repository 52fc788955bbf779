// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lay_tool.h"

#include "core/numbers.h"
#include "editor.h"
#include "lay_run.h"

#include <algorithm>

namespace orvanel {

namespace {

MapPoint onMap(MapPoint p)
{
    return { std::clamp(p.x, 0.0, mapSize), std::clamp(p.y, 0.0, mapSize) };
}

} // namespace

void LayTool::press(ViewPoint at)
{
    m_line.add(onMap(m_map.zoom().toMap(at)));
    lineChanged();
}

void LayTool::doubleClick(ViewPoint)
{
    // The double click's first press put its point on the line already.
    lay();
}

bool LayTool::key(MapKey key)
{
    switch (key) {
    case MapKey::Backspace:
        if (!m_line.removeLast())
            return false;
        lineChanged();
        return true;
    case MapKey::Escape:
        if (m_line.empty())
            return false;
        m_line.clear();
        lineChanged();
        return true;
    case MapKey::Enter:
        if (m_line.empty())
            return false;
        lay();
        return true;
    default:
        return false;
    }
}

void LayTool::putDown()
{
    m_pointer.reset();
    if (m_line.empty())
        return;
    m_line.clear();
    lineChanged();
}

bool LayTool::hover(ViewPoint at)
{
    m_pointer = onMap(m_map.zoom().toMap(at));
    if (m_line.empty())
        return false;
    m_sketch.pointer = m_pointer;
    return true;
}

void LayTool::setSpacing(int cells)
{
    const int spacing = std::clamp(cells, LayLine::minSpacing, LayLine::maxSpacing);
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    if (!m_line.empty())
        lineChanged();
}

void LayTool::lay()
{
    if (m_line.empty())
        return;
    const std::vector<LayStation> stations = m_line.stations(m_spacing);
    m_line.clear();
    m_sketchStale = true;
    const LayOutcome outcome = layStations(m_map, stations);
    m_map.setToolNote(layNote(outcome, m_map.trackMap().currentList()));
    m_map.toolChanged();
}

void LayTool::lineChanged()
{
    m_sketchStale = true;
    const std::size_t points = m_line.points().size();
    if (points == 0) {
        m_map.setToolNote({});
    } else {
        const std::size_t gates = sketch()->gates.size();
        m_map.setToolNote(std::to_string(points) + (points == 1 ? " point, " : " points, ")
            + std::to_string(gates) + (gates == 1 ? " gate" : " gates") + "; Enter lays them");
    }
    m_map.toolChanged();
}

const ToolSketch *LayTool::sketch() const
{
    if (m_line.empty())
        return nullptr;
    const EditorState &s = m_map.editor().state();
    // The radius and heading the next Plot would use: a new object type redraws the gates.
    if (m_sketchStale || s.Radius.text() != m_sketchRadius || s.Angle.text() != m_sketchAngle) {
        m_sketchRadius = s.Radius.text();
        m_sketchAngle = s.Angle.text();
        const double radius = parseNumber(m_sketchRadius);
        m_sketch.line = m_line.points();
        m_sketch.gates.clear();
        for (const LayStation &station : m_line.stations(m_spacing)) {
            const double heading = station.heading ? *station.heading : parseNumber(m_sketchAngle);
            if (const auto gate = placeGate(station.middle, heading, radius))
                m_sketch.gates.push_back(gate->geometry);
        }
        ++m_sketch.generation;
        m_sketchStale = false;
    }
    m_sketch.pointer = m_pointer;
    return &m_sketch;
}

} // namespace orvanel
