// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The route check without a window: the whole analysis over a height map, as the route model
// runs it after a change, and a Plot's append followed by the model's reading.

#include "route_fixture.h"
#include "timing.h"

#include "route/route_analysis.h"
#include "route/route_model.h"

#include <benchmark/benchmark.h>

namespace orvanel::bench {

namespace {

std::vector<RouteGate> read(const std::vector<std::string> &lines)
{
    std::vector<RouteGate> gates;
    for (const std::string &line : lines)
        gates.push_back(RouteGate::fromEntry(line));
    return gates;
}

// Half race gates, half non-race gates, as the map's benchmarks split them.
void analysis(benchmark::State &state)
{
    const int gates = static_cast<int>(state.range(0));
    const RouteTrack track(gates - gates / 2, gates / 2, state.range(1) != 0);
    const auto race = read(track.race);
    const auto other = read(track.other);
    const HeightMap ground = rollingGround();
    std::size_t findings = 0;
    timeEach(
        state,
        [&] {
            const RouteAnalysis a = analyseRoute({ race, other, &ground });
            findings = a.findings.size();
            benchmark::DoNotOptimize(a);
        },
        [] {});
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(analysis)
    ->Name("Route/analysis")
    ->ArgNames({ "", "scattered" })
    ->Args({ 199, 0 })
    ->Args({ 10000, 0 })
    ->Args({ 10000, 1 })
    ->UseManualTime();

// What a Plot costs the route model: the entry read as it is appended, then the analysis when
// the panel reads the findings.
void plotRead(benchmark::State &state)
{
    const RouteTrack track(100, 99, false);
    EditorState s;
    s.lstRace.assign(track.race);
    s.lstOther.assign(track.other);
    const HeightMap ground = rollingGround();
    RouteModel model(s, [&ground] { return &ground; });
    model.findings();
    const std::string entry = track.race.back();
    timeEach(
        state,
        [&] {
            s.lstRace.append(entry);
            benchmark::DoNotOptimize(model.findings().size());
        },
        [&] { s.lstRace.remove(s.lstRace.size() - 1); });
}
BENCHMARK(plotRead)->Name("Route/model/plot/199")->UseManualTime();

} // namespace

} // namespace orvanel::bench

BENCHMARK_MAIN();
