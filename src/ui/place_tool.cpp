// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "place_tool.h"

#include "core/numbers.h"
#include "editor.h"

#include <cmath>

namespace orvanel {

void PlaceTool::press(ViewPoint at)
{
    m_pressedAt = at;
    Editor &editor = m_map.editor();
    EditorState &s = editor.state();
    // Written as typed, so the input filter sees them exactly as keys.
    for (auto [field, coordinate] : { std::pair { &s.X1val, at.x }, { &s.Y1val, at.y } }) {
        const std::string text = m_map.zoom().fieldText(coordinate);
        editor.editField(*field, text, text.size());
    }
    // The ground where the press put the left post, as its fields now read.
    if (const HeightMap *ground = m_map.heightMap()) {
        const auto grey = ground->greyAt(parseNumber(s.X1val.text()), parseNumber(s.Y1val.text()));
        if (grey) {
            const std::string text = std::to_string(*grey);
            editor.editField(s.Zval, text, text.size());
        }
    }
}

void PlaceTool::drag(ViewPoint at)
{
    if (!m_pressedAt)
        return;
    // A hand that shakes on the press is no drag yet.
    if (std::abs(at.x - m_pressedAt->x) + std::abs(at.y - m_pressedAt->y) < m_map.dragDistance())
        return;
    const auto heading = dragHeading(*m_pressedAt, at);
    if (!heading)
        return;
    const std::string text = std::to_string(*heading);
    Field &angle = m_map.editor().state().Angle;
    if (angle.text() != text)
        m_map.editor().editField(angle, text, text.size());
}

void PlaceTool::release(ViewPoint)
{
    m_pressedAt.reset();
}

bool PlaceTool::key(MapKey key)
{
    if (key != MapKey::Enter)
        return false;
    m_map.runPlot();
    return true;
}

} // namespace orvanel
