// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_check.h"

namespace orvanel {

RouteCheck::RouteCheck(const EditorState &state, RouteModel::GroundReader ground,
    const Signal<> *groundChanged, TakesInput takesInput)
    : m_state(state)
    , m_ground(std::move(ground))
    , m_groundChanged(groundChanged)
    , m_takesInput(std::move(takesInput))
{ }

RouteModel &RouteCheck::model()
{
    if (!m_model) {
        m_model = std::make_unique<RouteModel>(m_state, m_ground, m_groundChanged);
        m_subscription = m_model->changed.connect([this] { changed.emit(); });
    }
    return *m_model;
}

bool RouteCheck::show(bool shown)
{
    if (shown)
        model();
    if (shown == m_shown)
        return false;
    m_shown = shown;
    return true;
}

bool RouteCheck::update()
{
    const std::vector<RouteFinding> &findings = model().findings();
    if (m_model->generation() == m_rowsGeneration && !m_rows.empty())
        return false;
    m_rowsGeneration = m_model->generation();

    // The rows wanted, read in place from the findings.
    struct Wanted
    {
        const std::string *text;
        std::optional<FindingKind> kind;
        const std::vector<GateRef> *gates;
    };
    static const std::string noFindings = "No findings";
    static const std::vector<GateRef> noGates;
    std::vector<Wanted> wanted;
    wanted.reserve(findings.size() + 1);
    for (const RouteFinding &finding : findings)
        wanted.push_back({ &finding.text, finding.kind, &finding.gates });
    if (findings.empty())
        wanted.push_back({ &noFindings, std::nullopt, &noGates });

    // A change of a long track adds, drops or alters a few rows, where rewriting them all
    // converts and lays out hundreds in the view.
    m_runs = editScript<Row, Wanted>(m_rows, wanted, [](const Row &shown, const Wanted &row) {
        return shown.kind == row.kind && shown.text == *row.text;
    });
    // Walked as a view applies them: the row index stays the same in the old and new rows.
    std::size_t at = 0;
    for (const EditRun &run : m_runs) {
        const auto rows = m_rows.begin() + static_cast<std::ptrdiff_t>(at);
        switch (run.kind) {
        case EditRun::Kind::Keep:
            break;
        case EditRun::Kind::Replace:
            for (std::size_t i = 0; i < run.count; ++i) {
                const Wanted &row = wanted[at + i];
                rows[static_cast<std::ptrdiff_t>(i)] = { *row.text, row.kind, *row.gates };
            }
            break;
        case EditRun::Kind::Remove:
            m_rows.erase(rows, rows + static_cast<std::ptrdiff_t>(run.count));
            continue;
        case EditRun::Kind::Insert: {
            std::vector<Row> added;
            added.reserve(run.count);
            for (std::size_t i = at; i < at + run.count; ++i)
                added.push_back({ *wanted[i].text, wanted[i].kind, *wanted[i].gates });
            m_rows.insert(
                rows, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
            break;
        }
        }
        at += run.count;
    }
    return true;
}

std::optional<GateRef> RouteCheck::choose(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return std::nullopt;
    const std::vector<GateRef> &gates = m_rows[static_cast<std::size_t>(row)].gates;
    if (gates.empty())
        return std::nullopt;
    GateRef chosen = gates.front();
    for (const GateRef &gate : gates) {
        if (m_takesInput && m_takesInput(gate.list)) {
            chosen = gate;
            break;
        }
    }
    choose(chosen);
    return chosen;
}

void RouteCheck::choose(GateRef gate)
{
    m_chosen = gate;
    gateChosen.emit(gate);
}

std::string RouteCheck::notes(const GateRef &gate) const
{
    if (!m_shown || !m_model)
        return {};
    return m_model->notes(gate);
}

const GateGeometry *RouteCheck::geometry(const GateRef &gate) const
{
    const auto &gates = m_model->gates(gate.list);
    if (gate.index < 0 || static_cast<std::size_t>(gate.index) >= gates.size())
        return nullptr;
    const auto &g = gates[static_cast<std::size_t>(gate.index)].geometry;
    return g ? &*g : nullptr;
}

void RouteCheck::markPlaces(const MapZoom &view, std::vector<ViewPoint> &middles)
{
    if (!m_shown)
        return;
    for (const GateRef &gate : m_model->markedGates()) {
        if (const GateGeometry *g = geometry(gate))
            middles.push_back(view.toView(g->middle()));
    }
}

std::optional<ViewPoint> RouteCheck::chosenPlace(const MapZoom &view)
{
    if (!m_shown || !m_chosen)
        return std::nullopt;
    if (const GateGeometry *g = geometry(*m_chosen))
        return view.toView(g->middle());
    return std::nullopt;
}

} // namespace orvanel
