// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_layer.h"
#include "gate_ref.h"
#include "map_zoom.h"
#include "model/editor_state.h"

#include <optional>

namespace orvanel {

// What changed in the map: the gates of a list (or a list's selection), or only the next gate
// (where it stands, or the list it goes to).
enum class MapChange { Gates, NextGate };

// What the track map shows of the editor state: the gates of both lists, the gate that Plot
// would add now, and which gate lies under a point. It follows the state through the state's
// own notifications and tells its observers when anything it shows has changed.
class TrackMap
{
public:
    explicit TrackMap(EditorState &state);
    TrackMap(const TrackMap &) = delete;
    TrackMap &operator=(const TrackMap &) = delete;

    const GateLayer &layer(MapList which) const
    {
        return which == MapList::Race ? m_race : m_other;
    }
    const GateList &list(MapList which) const;
    // Entries of both lists that are left out of the drawing.
    int notDrawn() const { return m_race.notDrawn() + m_other.notDrawn(); }

    const std::optional<GateGeometry> &nextGate() const { return m_nextGate; }
    // The list the next Plot adds to.
    MapList currentList() const;

    // The gate of either list whose left post is nearest the point, within the hit distance;
    // at equal distance the race gate, drawn over the non-race gates.
    std::optional<GateRef> gateAt(const MapZoom &view, ViewPoint point) const;
    // The gate a right-click edits: the current list's gate within the hit distance, even where
    // a gate of the other list stands nearer or on it; else the other list's gate, which the
    // editor then refuses as it refuses the disabled list.
    std::optional<GateRef> gateToEdit(const MapZoom &view, ViewPoint point) const;

    // After the layers have followed the change.
    Signal<MapChange> changed;

private:
    void subscribe();
    void updateNextGate();

    EditorState &m_state;
    GateLayer m_race;
    GateLayer m_other;
    std::optional<GateGeometry> m_nextGate;
    MapList m_nextList = MapList::Race;
    // Last, so they end first.
    Connections m_subscriptions;
};

} // namespace orvanel
