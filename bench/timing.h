// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace orvanel::bench {

// Times only the action of each iteration; the work that puts the state back runs outside the
// clock. Cheaper and steadier than PauseTiming, which reads two clocks and the CPU timer each
// time. Each figure still holds one pair of steady_clock reads (see the ClockPair benchmark).
template <typename Act, typename Restore>
void timeEach(benchmark::State &state, Act act, Restore restore)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        act();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        restore();
    }
}

} // namespace orvanel::bench
