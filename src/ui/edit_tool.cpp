// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_tool.h"

#include "editor.h"
#include "map/entry_rewrite.h"

#include <cmath>

namespace orvanel {

// Turns a mouse drag on the map into one rewritten list entry. A press grabs a gate of the list
// that takes input, a drag computes a candidate line and its preview from the grabbed entry, and
// the release hands the candidate to MapEditor::rewriteEntry. cancel clears grab, candidate and
// preview together; press starts with it and release ends with it, so nothing carries over between
// drags. The arrow keys skip this state and rewrite the selected entry directly.
std::string EditTool::otherListNote(MapList list)
{
    return list == MapList::Race ? "Race gates are edited in Race mode"
                                 : "Non-race gates are edited in Other mode";
}

void EditTool::press(ViewPoint at)
{
    cancel();
    const TrackMap &map = m_map.trackMap();
    const MapList current = map.currentList();
    const MapList other = current == MapList::Race ? MapList::Other : MapList::Race;
    // The list that takes input first, as the right-click chooses.
    const auto hit = map.layer(current).hitPost(m_map.zoom(), at);
    if (!hit) {
        if (map.layer(other).hitPost(m_map.zoom(), at))
            m_map.setToolNote(otherListNote(other));
        else
            m_map.setToolNote({});
        return;
    }
    const std::string &entry = map.list(current).at(hit->index);
    // A move by zero serves as a test: an entry that movedEntry cannot rewrite is refused before a
    // grab starts.
    if (!movedEntry(entry, 0, 0)) {
        m_map.setToolNote("This entry has no elevation and cannot be edited on the map");
        return;
    }
    m_map.setToolNote({});
    m_map.editor().selectRow(m_map.gateList(current), hit->index);
    // The grab holds its own copy of the entry, so each drag starts from the original line and not
    // from the last candidate.
    m_grab = Grab { current, hit->index, hit->post, at, entry };
}

void EditTool::drag(ViewPoint at)
{
    if (!m_grab)
        return;
    const double dxView = at.x - m_grab->from.x;
    const double dyView = at.y - m_grab->from.y;
    // Travel is the sum of both axes: 3 right and 2 down count as 5. Once moving is set the
    // threshold no longer applies, so a drag back towards the press still updates the preview.
    if (!m_grab->moving && std::abs(dxView) + std::abs(dyView) < m_map.dragDistance())
        return;
    m_grab->moving = true;
    const int z = m_map.zoom().zoom();
    std::optional<std::string> line;
    // At zoom 4 a drag of 10.4 view pixels rounds to 10 and moves the gate 2.5 cells.
    if (m_grab->post == GateLayer::Post::Left) {
        // In whole pixels of the view, so the gate moves in steps of 1/z of a cell.
        line = movedEntry(m_grab->entry, std::round(dxView) / z, std::round(dyView) / z);
    } else if (const auto gate = gateFromEntry(m_grab->entry)) {
        if (const auto heading = dragHeading(m_map.zoom().toView(gate->left), at))
            line = turnedEntry(m_grab->entry, *heading);
    }
    // Where the move would leave the map, the last good place stays.
    if (line) {
        m_pending = std::move(line);
        m_preview = gateFromEntry(*m_pending);
    }
    m_map.toolChanged();
}

void EditTool::release(ViewPoint)
{
    // Only the entry that was grabbed: the list may have changed under the drag.
    if (m_grab && m_pending
        && m_map.trackMap().list(m_grab->list).at(m_grab->index) == m_grab->entry)
        m_map.rewriteEntry(m_grab->list, m_grab->index, *m_pending);
    cancel();
}

void EditTool::cancel()
{
    // Noted before the resets: the map is told only when a preview was on show.
    const bool shown = m_preview.has_value();
    m_grab.reset();
    m_pending.reset();
    m_preview.reset();
    if (shown)
        m_map.toolChanged();
}

bool EditTool::moveSelected(double dx, double dy)
{
    const MapList current = m_map.trackMap().currentList();
    const GateList &list = m_map.trackMap().list(current);
    const int selected = list.selected();
    if (selected < 0 || m_grab)
        return false;
    if (const auto line = movedEntry(list.at(selected), dx, dy))
        m_map.rewriteEntry(current, selected, *line);
    // True even when movedEntry gave no line: with a gate selected and no drag running, the key
    // counts as handled.
    return true;
}

bool EditTool::turnSelectedAbout()
{
    const MapList current = m_map.trackMap().currentList();
    const GateList &list = m_map.trackMap().list(current);
    const int selected = list.selected();
    if (selected < 0 || m_grab)
        return false;
    if (const auto line = turnedAboutEntry(list.at(selected)))
        m_map.rewriteEntry(current, selected, *line);
    return true;
}

bool EditTool::key(MapKey key)
{
    switch (key) {
    case MapKey::Escape:
        if (!m_grab)
            return false;
        cancel();
        return true;
    case MapKey::Enter:
        m_map.runPlot();
        return true;
    case MapKey::Delete:
        if (m_grab || m_map.trackMap().list(m_map.trackMap().currentList()).selected() < 0)
            return false;
        m_map.editor().choosePopupEntry(PopupEntry::mnuDel);
        return true;
    case MapKey::F:
        return turnSelectedAbout();
    case MapKey::Backspace:
        return false;
    case MapKey::Left:
        return moveSelected(-1, 0);
    case MapKey::Right:
        return moveSelected(1, 0);
    case MapKey::Up:
        return moveSelected(0, -1);
    case MapKey::Down:
        return moveSelected(0, 1);
    }
    return false;
}

} // namespace orvanel
