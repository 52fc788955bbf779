// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lay_run.h"

#include "core/numbers.h"
#include "core/undo.h"
#include "editor.h"
#include "model/counter.h"

#include <limits>
#include <optional>

namespace orvanel {

namespace {

void type(Editor &editor, Field &field, const std::string &text)
{
    editor.editField(field, text, text.size());
}

std::string gates(int count)
{
    return std::to_string(count) + (count == 1 ? " gate" : " gates");
}

} // namespace

LayOutcome layStations(MapToolHost &map, std::span<const LayStation> stations)
{
    LayOutcome outcome;
    outcome.proposed = static_cast<int>(stations.size());
    map.runAction([&] {
        Editor &editor = map.editor();
        EditorState &s = editor.state();
        std::optional<SnapshotHold> hold;
        for (const LayStation &station : stations) {
            const bool race = map.trackMap().currentList() == MapList::Race;
            if (!canStepCounter(race ? s.RaceCount : s.OtherCount, +1)) {
                outcome.listFull = true;
                break;
            }
            const double heading = station.heading ? *station.heading : parseNumber(s.Angle.text());
            const auto gate = placeGate(station.middle, heading, parseNumber(s.Radius.text()));
            if (!gate) {
                ++outcome.leftOut;
                continue;
            }
            type(editor, s.X1val, gate->X1val);
            type(editor, s.Y1val, gate->Y1val);
            if (station.heading)
                type(editor, s.Angle, std::to_string(*station.heading));
            if (const HeightMap *ground = map.heightMap()) {
                // The ground at the left post as its fields now read, as a press of Place
                // takes it.
                if (const auto grey
                    = ground->greyAt(parseNumber(s.X1val.text()), parseNumber(s.Y1val.text())))
                    type(editor, s.Zval, std::to_string(*grey));
            }
            map.runPlot();
            ++outcome.laid;
            // The first Plot took the snapshot of the list as it stood before the run.
            if (!hold)
                hold.emplace(s);
        }
    });
    return outcome;
}

std::string layNote(const LayOutcome &outcome, MapList list)
{
    std::string note = outcome.laid == outcome.proposed
        ? "Laid " + gates(outcome.laid)
        : "Laid " + std::to_string(outcome.laid) + " of " + gates(outcome.proposed);
    if (outcome.listFull)
        note += std::string(": the ") + (list == MapList::Race ? "race" : "non-race")
            + " list is full (" + std::to_string(std::numeric_limits<std::int16_t>::max())
            + " entries)";
    if (outcome.leftOut > 0)
        note += std::string(outcome.listFull ? "; " : ": ") + gates(outcome.leftOut)
            + (outcome.leftOut == 1 ? " was" : " were")
            + " left out where the left post would leave the map";
    return note;
}

} // namespace orvanel
