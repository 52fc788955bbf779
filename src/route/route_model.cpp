// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_model.h"

#include <algorithm>

namespace orvanel {

namespace {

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
    m_raceGround.resize(m_race.size());
    m_otherGround.resize(m_other.size());
    follow(state.lstRace, m_race, m_raceGround);
    follow(state.lstOther, m_other, m_otherGround);
    if (groundChanged) {
        m_subscriptions += groundChanged->connect([this] {
            forgetGroundTexts();
            inputChanged();
        });
    }
}

void RouteModel::follow(const GateList &list, std::vector<RouteGate> &gates, GroundTexts &ground)
{
    m_subscriptions += list.changed.connect([this, &list, &gates, &ground](ListChange change) {
        const auto at = [&gates](int index) { return gates.begin() + index; };
        switch (change.step(static_cast<int>(gates.size()), list.size())) {
        case ListChange::Step::Keep:
            return;
        case ListChange::Step::Make:
            gates.insert(at(change.index), RouteGate::fromEntry(list.at(change.index)));
            ground.insert(ground.begin() + change.index, std::nullopt);
            break;
        case ListChange::Step::Drop:
            gates.erase(at(change.index));
            ground.erase(ground.begin() + change.index);
            break;
        case ListChange::Step::Remake:
            *at(change.index) = RouteGate::fromEntry(list.at(change.index));
            ground[static_cast<std::size_t>(change.index)].reset();
            break;
        case ListChange::Step::ReadAll:
            readAll(list, gates);
            ground.assign(gates.size(), std::nullopt);
            break;
        }
        inputChanged();
    });
}

void RouteModel::forgetGroundTexts()
{
    m_raceGround.assign(m_race.size(), std::nullopt);
    m_otherGround.assign(m_other.size(), std::nullopt);
}

void RouteModel::inputChanged()
{
    m_analysis.reset();
    changed.emit();
}

const RouteAnalysis &RouteModel::analysis()
{
    if (!m_analysis) {
        const HeightMap *ground = m_ground ? m_ground() : nullptr;
        if (ground != m_textsGround) {
            // Another height map than the texts were worked out over, without a word of it.
            forgetGroundTexts();
            m_textsGround = ground;
        }
        if (ground) {
            for (const auto &[gates, texts] :
                { std::pair { &m_race, &m_raceGround }, std::pair { &m_other, &m_otherGround } }) {
                for (std::size_t i = 0; i < gates->size(); ++i) {
                    if (!(*texts)[i])
                        (*texts)[i] = groundText((*gates)[i], *ground);
                }
            }
        }
        m_analysis = std::make_shared<const RouteAnalysis>(
            analyseRoute({ m_race, m_other, ground, m_raceGround, m_otherGround }));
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

std::shared_ptr<const ElevationProfile> RouteModel::sharedProfile()
{
    analysis();
    return { m_analysis, &m_analysis->profile };
}

const std::vector<GateRef> &RouteModel::markedGates()
{
    analysis();
    return m_markedGates;
}

bool RouteModel::marked(const GateRef &gate)
{
    analysis();
    const auto &marks = gate.list == MapList::Race ? m_markedRace : m_markedOther;
    return gate.index >= 0 && static_cast<std::size_t>(gate.index) < marks.size()
        && marks[static_cast<std::size_t>(gate.index)];
}

std::string RouteModel::notes(const GateRef &gate)
{
    std::string text;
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
