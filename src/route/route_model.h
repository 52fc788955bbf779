// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"
#include "route_analysis.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// The route's findings and profile, kept in step with the editor's lists and the ground. The
// entries are read as their lists change; the analysis runs when it is next read after a
// change, once however many changes came before, and never when nothing changed. Building
// one costs nothing until it is first read. Gates appended at the end of a list (a Plot) extend
// the analysis by what they add, and the last appended gate dropped again (its Undo) takes that
// back, where that gives the same as the whole analysis; any other change analyses it whole.
class RouteModel
{
public:
    // Where the ground comes from (nothing while no height map is loaded), and the signal that
    // tells of a new or cleared one.
    using GroundReader = std::function<const HeightMap *()>;

    explicit RouteModel(const EditorState &state, GroundReader ground = {},
        const Signal<> *groundChanged = nullptr);
    RouteModel(const RouteModel &) = delete;
    RouteModel &operator=(const RouteModel &) = delete;

    const std::vector<RouteFinding> &findings()
    {
        bringUpToDate();
        return m_findings;
    }
    const ElevationProfile &profile() { return *sharedProfile(); }
    // The profile, kept alive for a view that compares it with the next one. A change that
    // leaves the profile as it was (a gate appended to the non-race list) keeps the same one.
    std::shared_ptr<const ElevationProfile> sharedProfile();
    // Whether a finding names the gate: the map marks such gates.
    bool marked(const GateRef &gate);
    // The texts of the findings that name the gate, in their order, one a line: for the gate's
    // tooltip on the map. Empty when none does.
    std::string notes(const GateRef &gate);

    // Every gate a finding names, each once, race gates first, each list in its order.
    const std::vector<GateRef> &markedGates();
    // The gates of a list as the check read them.
    const std::vector<RouteGate> &gates(MapList list) const
    {
        return list == MapList::Race ? m_race : m_other;
    }

    // Counts the analyses run, so that a view can tell whether what it shows is still current.
    std::uint64_t generation() const { return m_generation; }

    // How the last analysis changed the findings, where it was one gate appended or its taking
    // back: the places of the findings it removed, before, and of those it added, after, each
    // ascending; every other finding is kept, in its order. None after any other analysis.
    struct FindingsEdit
    {
        std::vector<std::size_t> removed;
        std::vector<std::size_t> added;
    };
    const std::optional<FindingsEdit> &lastEdit() const { return m_lastEdit; }

    // After every change of what the route is made of (not after a new selection). Read the
    // findings again to see the new ones.
    Signal<> changed;

private:
    using GroundTexts = std::vector<std::optional<std::string>>;
    // A change of a list: a gate appended at its end, its last gate dropped, or another.
    enum class Change { Appended, DroppedLast, Other };

    void follow(
        MapList which, const GateList &list, std::vector<RouteGate> &gates, GroundTexts &ground);
    void inputChanged(Change change, MapList list);
    void forgetGroundTexts();
    void bringUpToDate();
    bool followEnds(const RouteInput &input);
    bool extend(const RouteInput &input, MapList list);
    // Counts the findings that name each gate: all of them anew, or one more or less.
    void countNames();
    void countNames(const RouteFinding &finding, int by);
    void markGates();

    GroundReader m_ground;
    std::vector<RouteGate> m_race;
    std::vector<RouteGate> m_other;
    // Each gate's text of its posts off the ground, kept between analyses until its entry or
    // the ground changes; none where not yet worked out.
    GroundTexts m_raceGround;
    GroundTexts m_otherGround;
    const HeightMap *m_textsGround = nullptr;
    // Since the last analysis: whether a change other than at the lists' ends came, and the
    // lengths of the lists analysed and the shortest they have been since, race list first.
    bool m_whole = true;
    std::size_t m_analysed[2] = {};
    std::size_t m_shortest[2] = {};
    std::vector<RouteFinding> m_findings;
    std::shared_ptr<const ElevationProfile> m_profile;
    // The last analysis's append, while the analysis is the one it made: the profile before it
    // and the way back to the findings before it, for the gate dropped again.
    struct Append
    {
        MapList list;
        AppendedFindings findings;
        std::shared_ptr<const ElevationProfile> profile;
    };
    std::optional<Append> m_append;
    // The last analysis's edit of the findings, and the steps it was made of so far.
    std::optional<FindingsEdit> m_lastEdit;
    int m_steps = 0;
    // How many findings name each gate of a list.
    std::vector<std::uint32_t> m_namedRace;
    std::vector<std::uint32_t> m_namedOther;
    std::vector<GateRef> m_markedGates;
    std::uint64_t m_generation = 0;
    // Last, so they end first.
    Connections m_subscriptions;
};

} // namespace orvanel
