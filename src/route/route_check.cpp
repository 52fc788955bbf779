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
    const std::uint64_t generation = m_model->generation();
    if (generation == m_rowsGeneration && !m_rows.empty())
        return false;
    const bool next = generation == m_rowsGeneration + 1;
    m_rowsGeneration = generation;

    static const std::string noFindings = "No findings";
    const auto row = [&findings](std::size_t at) -> Row {
        if (findings.empty())
            return { noFindings, std::nullopt, {} };
        const RouteFinding &finding = findings[at];
        return { finding.text, finding.kind, finding.gates };
    };

    // A change of a long track adds, drops or alters a few rows, where rewriting them all
    // converts and lays out hundreds in the view. The rows shown are the findings before an
    // append or its taking back, when the model says how it changed them: the way is known
    // then, else searched for. The search gives a change of more than its limit as all rows
    // replaced; so does this.
    constexpr std::size_t limit = 64;
    const std::optional<RouteModel::FindingsEdit> &edit = m_model->lastEdit();
    if (next && edit && !findings.empty() && !m_rows.empty() && m_rows.front().kind
        && edit->removed.size() + edit->added.size() <= limit) {
        m_runs = editRuns(edit->removed, edit->added, m_rows.size(), findings.size());
    } else {
        // The rows wanted, read in place from the findings.
        struct Wanted
        {
            const std::string *text;
            std::optional<FindingKind> kind;
        };
        std::vector<Wanted> wanted;
        wanted.reserve(findings.size() + 1);
        for (const RouteFinding &finding : findings)
            wanted.push_back({ &finding.text, finding.kind });
        if (findings.empty())
            wanted.push_back({ &noFindings, std::nullopt });
        m_runs = editScript<Row, Wanted>(
            m_rows, wanted,
            [](const Row &shown, const Wanted &row) {
                return shown.kind == row.kind && shown.text == *row.text;
            },
            limit);
    }

    // Rows kept are moved, each once; only the new ones are copied from the findings.
    bool resized = false;
    for (const EditRun &run : m_runs)
        resized = resized || run.kind == EditRun::Kind::Remove || run.kind == EditRun::Kind::Insert;
    if (!resized) {
        std::size_t at = 0;
        for (const EditRun &run : m_runs) {
            if (run.kind == EditRun::Kind::Replace) {
                for (std::size_t i = at; i < at + run.count; ++i)
                    m_rows[i] = row(i);
            }
            at += run.count;
        }
        return true;
    }
    std::vector<Row> rows;
    rows.reserve(std::max<std::size_t>(findings.size(), 1));
    std::size_t from = 0;
    for (const EditRun &run : m_runs) {
        switch (run.kind) {
        case EditRun::Kind::Keep:
            for (std::size_t i = from; i < from + run.count; ++i)
                rows.push_back(std::move(m_rows[i]));
            from += run.count;
            break;
        case EditRun::Kind::Remove:
            from += run.count;
            break;
        case EditRun::Kind::Replace:
        case EditRun::Kind::Insert:
            if (run.kind == EditRun::Kind::Replace)
                from += run.count;
            for (std::size_t i = 0; i < run.count; ++i)
                rows.push_back(row(rows.size()));
            break;
        }
    }
    m_rows = std::move(rows);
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
