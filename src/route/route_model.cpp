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
    follow(MapList::Race, state.lstRace, m_race, m_raceGround);
    follow(MapList::Other, state.lstOther, m_other, m_otherGround);
    if (groundChanged) {
        m_subscriptions += groundChanged->connect([this] {
            forgetGroundTexts();
            inputChanged(Change::Other, MapList::Race);
        });
    }
}

void RouteModel::follow(
    MapList which, const GateList &list, std::vector<RouteGate> &gates, GroundTexts &ground)
{
    m_subscriptions
        += list.changed.connect([this, which, &list, &gates, &ground](ListChange change) {
               const auto at = [&gates](int index) { return gates.begin() + index; };
               const auto kept = static_cast<int>(gates.size());
               Change what = Change::Other;
               switch (change.step(kept, list.size())) {
               case ListChange::Step::Keep:
                   return;
               case ListChange::Step::Make:
                   gates.insert(at(change.index), RouteGate::fromEntry(list.at(change.index)));
                   ground.insert(ground.begin() + change.index, std::nullopt);
                   if (change.index == kept)
                       what = Change::Appended;
                   break;
               case ListChange::Step::Drop:
                   gates.erase(at(change.index));
                   ground.erase(ground.begin() + change.index);
                   if (change.index == kept - 1)
                       what = Change::DroppedLast;
                   break;
               case ListChange::Step::Remake:
                   *at(change.index) = RouteGate::fromEntry(list.at(change.index));
                   ground[static_cast<std::size_t>(change.index)].reset();
                   break;
               case ListChange::Step::ReadAll: {
                   // An Undo gives the whole list back: read as what it changed, where that is one
                   // gate at the end. A gate read the same keeps its ground text, which only it
                   // decides.
                   std::vector<RouteGate> read;
                   readAll(list, read);
                   const std::size_t common = std::min(read.size(), gates.size());
                   const bool sameStart = std::equal(read.begin(),
                       read.begin() + static_cast<std::ptrdiff_t>(common), gates.begin());
                   if (sameStart && read.size() + 1 == gates.size())
                       what = Change::DroppedLast;
                   else if (sameStart && read.size() == gates.size() + 1)
                       what = Change::Appended;
                   for (std::size_t i = 0; i < common; ++i) {
                       if (!(read[i] == gates[i]))
                           ground[i].reset();
                   }
                   ground.resize(read.size());
                   gates = std::move(read);
                   break;
               }
               }
               inputChanged(what, which);
           });
}

void RouteModel::forgetGroundTexts()
{
    m_raceGround.assign(m_race.size(), std::nullopt);
    m_otherGround.assign(m_other.size(), std::nullopt);
}

void RouteModel::inputChanged(Change change, MapList list)
{
    const std::size_t side = list == MapList::Race ? 0 : 1;
    if (change == Change::Other)
        m_whole = true;
    else if (change == Change::DroppedLast)
        m_shortest[side] = std::min(m_shortest[side], gates(list).size());
    changed.emit();
}

void RouteModel::bringUpToDate()
{
    const std::size_t lengths[2] = { m_race.size(), m_other.size() };
    const auto same = [&lengths](const std::size_t(&other)[2]) {
        return lengths[0] == other[0] && lengths[1] == other[1];
    };
    // A gate appended and dropped again, or nothing at all.
    if (!m_whole && same(m_analysed) && same(m_shortest))
        return;
    const HeightMap *ground = m_ground ? m_ground() : nullptr;
    if (ground != m_textsGround) {
        // Another height map than the texts were worked out over, without a word of it.
        forgetGroundTexts();
        m_textsGround = ground;
        m_whole = true;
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
    const RouteInput input { m_race, m_other, ground, m_raceGround, m_otherGround };
    m_lastEdit.reset();
    m_steps = 0;
    const bool followed = !m_whole && followEnds(input);
    // Of more steps, no one edit is told.
    if (m_steps != 1)
        m_lastEdit.reset();
    if (!followed) {
        m_lastEdit.reset();
        m_append.reset();
        RouteAnalysis analysis = analyseRoute(input);
        m_findings = std::move(analysis.findings);
        m_profile = std::make_shared<const ElevationProfile>(std::move(analysis.profile));
        countNames();
    }
    m_whole = false;
    for (const std::size_t side : { 0, 1 })
        m_analysed[side] = m_shortest[side] = lengths[side];
    ++m_generation;
    markGates();
}

bool RouteModel::followEnds(const RouteInput &input)
{
    // The lists as analysed, less the gates dropped from their ends since, then the gates
    // appended since, one at a time: a few, each costing a small share of the whole.
    constexpr std::size_t mostAppended = 4;
    std::size_t dropped = 0;
    std::size_t appended = 0;
    for (const std::size_t side : { 0, 1 }) {
        dropped += m_analysed[side] - m_shortest[side];
        appended += (side == 0 ? m_race : m_other).size() - m_shortest[side];
    }
    if (dropped > 1 || appended > mostAppended)
        return false;
    if (dropped == 1) {
        // Only the gate the last analysis appended can be taken back.
        const MapList list = m_analysed[0] != m_shortest[0] ? MapList::Race : MapList::Other;
        if (!m_append || m_append->list != list)
            return false;
        for (const std::size_t at : m_append->findings.added)
            countNames(m_findings[at], -1);
        if (m_append->findings.removed)
            countNames(m_append->findings.removed->second, 1);
        FindingsEdit edit { m_append->findings.added, {} };
        if (m_append->findings.removed)
            edit.added.push_back(m_append->findings.removed->first);
        ++m_steps;
        m_lastEdit = std::move(edit);
        takeBack(m_findings, m_append->findings);
        m_profile = std::move(m_append->profile);
        m_append.reset();
    }
    std::size_t lengths[2] = { m_shortest[0], m_shortest[1] };
    for (const MapList list : { MapList::Race, MapList::Other }) {
        std::size_t &length = lengths[list == MapList::Race ? 0 : 1];
        while (length < gates(list).size()) {
            ++length;
            const RouteInput upTo { input.race.first(lengths[0]), input.other.first(lengths[1]),
                input.ground, input.raceGround.first(lengths[0]),
                input.otherGround.first(lengths[1]) };
            if (!extend(upTo, list))
                return false;
        }
    }
    return true;
}

bool RouteModel::extend(const RouteInput &input, MapList list)
{
    if (!m_profile)
        return false;
    // Otherwise the very same profile is kept.
    std::shared_ptr<const ElevationProfile> profile = m_profile;
    if (appendChangesProfile(input, list)) {
        std::optional<ElevationProfile> appended = m_profile->appended(input.race, input.ground);
        if (!appended)
            return false;
        profile = std::make_shared<const ElevationProfile>(std::move(*appended));
    }
    std::optional<AppendedFindings> change = appendFindings(m_findings, *profile, input, list);
    if (!change)
        return false;
    for (const std::size_t at : change->added)
        countNames(m_findings[at], 1);
    FindingsEdit edit { {}, change->added };
    if (change->removed) {
        countNames(change->removed->second, -1);
        edit.removed.push_back(change->removed->first);
    }
    ++m_steps;
    m_lastEdit = std::move(edit);
    m_append = Append { list, std::move(*change), std::move(m_profile) };
    m_profile = std::move(profile);
    return true;
}

void RouteModel::countNames()
{
    m_namedRace.assign(m_race.size(), 0);
    m_namedOther.assign(m_other.size(), 0);
    for (const RouteFinding &finding : m_findings)
        countNames(finding, 1);
}

void RouteModel::countNames(const RouteFinding &finding, int by)
{
    for (const GateRef &gate : finding.gates) {
        auto &named = gate.list == MapList::Race ? m_namedRace : m_namedOther;
        if (gate.index < 0)
            continue;
        const auto index = static_cast<std::size_t>(gate.index);
        // A gate appended since the count, or dropped since, in the middle of an update.
        if (index >= named.size())
            named.resize(index + 1, 0);
        named[index] = static_cast<std::uint32_t>(static_cast<int>(named[index]) + by);
    }
}

void RouteModel::markGates()
{
    m_namedRace.resize(m_race.size(), 0);
    m_namedOther.resize(m_other.size(), 0);
    m_markedGates.clear();
    for (const MapList list : { MapList::Race, MapList::Other }) {
        const auto &named = list == MapList::Race ? m_namedRace : m_namedOther;
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (named[i] > 0)
                m_markedGates.push_back({ list, static_cast<int>(i) });
        }
    }
}

std::shared_ptr<const ElevationProfile> RouteModel::sharedProfile()
{
    bringUpToDate();
    return m_profile;
}

const std::vector<GateRef> &RouteModel::markedGates()
{
    bringUpToDate();
    return m_markedGates;
}

bool RouteModel::marked(const GateRef &gate)
{
    bringUpToDate();
    const auto &named = gate.list == MapList::Race ? m_namedRace : m_namedOther;
    return gate.index >= 0 && static_cast<std::size_t>(gate.index) < named.size()
        && named[static_cast<std::size_t>(gate.index)] > 0;
}

std::string RouteModel::notes(const GateRef &gate)
{
    std::string text;
    if (!marked(gate))
        return text;
    for (const RouteFinding &finding : m_findings) {
        if (std::find(finding.gates.begin(), finding.gates.end(), gate) == finding.gates.end())
            continue;
        if (!text.empty())
            text += '\n';
        text += finding.text;
    }
    return text;
}

} // namespace orvanel
