// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit_script.h"
#include "map/map_zoom.h"
#include "route_model.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// The route check as the user sees it: whether it is shown, its rows and the way from the rows
// shown last to the rows now, the gate chosen from it, and the places of the marks on the map.
// The route model under it is built when the check is first shown, so that until then nothing
// of the route costs anything. A view only applies what it is told.
class RouteCheck
{
public:
    // One row of the check: a finding, or "No findings" when there is none.
    struct Row
    {
        std::string text;
        std::optional<FindingKind> kind; // none for the "No findings" row
        std::vector<GateRef> gates; // the gates the row chooses; none for a kind's note

        // "No findings" is a row to read, not to choose.
        bool choosable() const { return kind.has_value(); }
        // What hovering the row names; empty for "No findings".
        const char *kindName() const { return kind ? findingKindName(*kind) : ""; }
        // The row's tooltip: its kind's name, and for a gate facing away how to turn it.
        std::string tip() const { return kind ? findingKindTip(*kind) : std::string(); }
    };

    // Whether a list takes input, so that a gate chosen in it is selected there.
    using TakesInput = std::function<bool(MapList)>;

    RouteCheck(const EditorState &state, RouteModel::GroundReader ground,
        const Signal<> *groundChanged, TakesInput takesInput);
    RouteCheck(const RouteCheck &) = delete;
    RouteCheck &operator=(const RouteCheck &) = delete;

    // Built when first asked for.
    RouteModel &model();
    bool hasModel() const { return m_model != nullptr; }

    bool shown() const { return m_shown; }
    // Whether that changed anything.
    bool show(bool shown);

    // The rows as last brought up to date.
    const std::vector<Row> &rows() const { return m_rows; }
    // Brings the rows up to date with the findings: false when they were, else runs() turns
    // the rows as they were into rows(), and only the rows that changed are touched.
    bool update();
    const std::vector<EditRun> &runs() const { return m_runs; }

    // Choosing a row chooses its gate: of a pair, the one in the list that takes input, where
    // the user can act on it. A row without a gate chooses nothing.
    std::optional<GateRef> choose(int row);
    // A gate chosen from the check or the profile.
    void choose(GateRef gate);
    const std::optional<GateRef> &chosen() const { return m_chosen; }

    // The texts of the findings that name the gate, one a line, while the check is shown; else
    // empty.
    std::string notes(const GateRef &gate) const;
    // The middles of the gates a finding names, in the view, while the check is shown.
    void markPlaces(const MapZoom &view, std::vector<ViewPoint> &middles);
    // The middle of the chosen gate in the view, while the check is shown and the gate is on
    // the map.
    std::optional<ViewPoint> chosenPlace(const MapZoom &view);

    // After every change of the findings (read them to see the new ones).
    Signal<> changed;
    // A gate was chosen.
    Signal<GateRef> gateChosen;

private:
    const GateGeometry *geometry(const GateRef &gate) const;

    const EditorState &m_state;
    RouteModel::GroundReader m_ground;
    const Signal<> *m_groundChanged;
    TakesInput m_takesInput;
    bool m_shown = false;
    std::optional<GateRef> m_chosen;
    std::vector<Row> m_rows;
    std::vector<EditRun> m_runs;
    std::uint64_t m_rowsGeneration = 0;
    std::unique_ptr<RouteModel> m_model;
    // Last, so it ends first.
    Connection m_subscription;
};

} // namespace orvanel
