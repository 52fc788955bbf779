// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_map.h"

#include "next_gate.h"

namespace orvanel {

// Keeps the map's picture of the editor state current and answers which gate lies under a point.
// The constructor first fills both layers and computes the next gate, then subscribes, so later
// notifications find a complete starting state. From then on a list change goes to that list's
// layer, and a change of the plot inputs recomputes the next gate; only after that is `changed`
// emitted, so observers read data that is already up to date.
TrackMap::TrackMap(EditorState &state)
    : m_state(state)
{
    m_race.reset(state.lstRace.entries());
    m_other.reset(state.lstOther.entries());
    updateNextGate();
    subscribe();
}

void TrackMap::subscribe()
{
    const auto follow = [this](GateList &list, GateLayer &layer) {
        m_subscriptions += list.changed.connect([this, &list, &layer](ListChange c) {
            layer.apply(list, c);
            // A new selection is shown too, so every change is one to show.
            changed.emit(MapChange::Gates);
        });
    };
    follow(m_state.lstRace, m_race);
    follow(m_state.lstOther, m_other);

    // Many field writes of one Plot leave the next gate as it was: only a change is told. Its
    // list is part of it, as the gate is drawn in that list's colour.
    const auto next = [this] {
        const std::optional<GateGeometry> before = m_nextGate;
        const MapList beforeList = m_nextList;
        updateNextGate();
        if (m_nextGate != before || m_nextList != beforeList)
            changed.emit(MapChange::NextGate);
    };
    for (Field *field : { &m_state.X1val, &m_state.Y1val, &m_state.Angle, &m_state.Radius })
        m_subscriptions += field->changed.connect(next);
    m_subscriptions += m_state.Label10.changed.connect(next);
    m_subscriptions += m_state.optRace.changed.connect(next);
}

const GateList &TrackMap::list(MapList which) const
{
    return gateList(m_state, which);
}

MapList TrackMap::currentList() const
{
    return m_state.optRace.isOn() ? MapList::Race : MapList::Other;
}

std::optional<GateRef> TrackMap::gateAt(const MapZoom &view, ViewPoint point) const
{
    const auto race = m_race.hit(view, point);
    const auto other = m_other.hit(view, point);
    if (race && (!other || race->distance <= other->distance))
        return GateRef { MapList::Race, race->index };
    if (other)
        return GateRef { MapList::Other, other->index };
    return std::nullopt;
}

std::optional<GateRef> TrackMap::gateToEdit(const MapZoom &view, ViewPoint point) const
{
    const MapList current = currentList();
    const MapList other = current == MapList::Race ? MapList::Other : MapList::Race;
    for (const MapList which : { current, other }) {
        if (const auto hit = layer(which).hit(view, point))
            return GateRef { which, hit->index };
    }
    return std::nullopt;
}

void TrackMap::updateNextGate()
{
    m_nextList = currentList();
    m_nextGate = orvanel::nextGate({ m_state.X1val.text(), m_state.Y1val.text(),
        m_state.Angle.text(), m_state.Radius.text(), m_state.Label10.caption() });
}

} // namespace orvanel
