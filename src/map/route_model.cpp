// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_model.h"

#include <algorithm>

namespace orvanel {

namespace {

// Every entry gives a gate, even one the map cannot draw, so that gate i always stands for entry i
// of the list.
void readAll(const GateList &list, std::vector<RouteGate> &gates)
{
    gates.clear();
    gates.reserve(list.entries().size());
    for (const std::string &entry : list.entries())
        gates.push_back(RouteGate::fromEntry(entry));
}

} // namespace

RouteModel::RouteModel(const EditorState &state, GroundReader ground, const Signal<> *groundChanged)
    : m_ground(std::move(ground))
{
    readAll(state.lstRace, m_race);
    readAll(state.lstOther, m_other);
    follow(state.lstRace, m_race);
    follow(state.lstOther, m_other);
    if (groundChanged)
        m_subscriptions += groundChanged->connect([this] { inputChanged(); });
}

void RouteModel::follow(const GateList &list, std::vector<RouteGate> &gates)
{
    m_subscriptions += list.changed.connect([this, &list, &gates](ListChange change) {
        const auto at = [&gates](int index) { return gates.begin() + index; };
        switch (change.step(static_cast<int>(gates.size()), list.size())) {
        case ListChange::Step::Keep:
            return;
        case ListChange::Step::Make:
            gates.insert(at(change.index), RouteGate::fromEntry(list.at(change.index)));
            break;
        case ListChange::Step::Drop:
            gates.erase(at(change.index));
            break;
        case ListChange::Step::ReadAll:
            readAll(list, gates);
            break;
        }
        inputChanged();
    });
}

void RouteModel::inputChanged()
{
    // Dropped before the signal, so that a listener reading the findings from its handler gets new
    // ones.
    m_analysis.reset();
    changed.emit();
}

const RouteAnalysis &RouteModel::analysis()
{
    if (!m_analysis) {
        m_analysis = analyseRoute({ m_race, m_other, m_ground ? m_ground() : nullptr });
        ++m_generation;
        m_markedRace.assign(m_race.size(), false);
        m_markedOther.assign(m_other.size(), false);
        for (const RouteFinding &finding : m_analysis->findings) {
            for (const GateRef &gate : finding.gates) {
                auto &marks = gate.list == MapList::Race ? m_markedRace : m_markedOther;
                if (gate.index >= 0 && static_cast<std::size_t>(gate.index) < marks.size())
                    marks[static_cast<std::size_t>(gate.index)] = true;
            }
        }
        m_markedGates.clear();
        for (const MapList list : { MapList::Race, MapList::Other }) {
            const auto &marks = list == MapList::Race ? m_markedRace : m_markedOther;
            for (std::size_t i = 0; i < marks.size(); ++i) {
                if (marks[i])
                    m_markedGates.push_back({ list, static_cast<int>(i) });
            }
        }
    }
    return *m_analysis;
}

const std::vector<GateRef> &RouteModel::markedGates()
{
    analysis();
    return m_markedGates;
}

bool RouteModel::marked(const GateRef &gate)
{
    // Brings the marks up to date before they are read; an index past the end of its list is
    // simply not marked.
    analysis();
    const auto &marks = gate.list == MapList::Race ? m_markedRace : m_markedOther;
    return gate.index >= 0 && static_cast<std::size_t>(gate.index) < marks.size()
        && marks[static_cast<std::size_t>(gate.index)];
}

std::string RouteModel::notes(const GateRef &gate)
{
    std::string text;
    // Spares the unmarked gates a search through all findings.
    if (!marked(gate))
        return text;
    for (const RouteFinding &finding : analysis().findings) {
        if (std::find(finding.gates.begin(), finding.gates.end(), gate) == finding.gates.end())
            continue;
        if (!text.empty())
            text += '\n';
        text += finding.text;
    }
    return text;
}

} // namespace orvanel
