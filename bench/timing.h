// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace orvanel::bench {

// One timed action, not inlined, so that callgrind can count its instructions alone
// (--toggle-collect='*countedStep*'): a figure of the work that the machine's load cannot move.
template <typename Act> [[gnu::noinline]] void countedStep(Act &act)
{
    act();
}

// Under ORVANEL_COUNT_STEPS=N, each run of a benchmark does one action uncounted (the caches
// and the windows warm), then N counted ones, each put back like a timed one, and prints
// "counted_steps N" for the script that divides callgrind's total by it.
inline int countedStepsAsked()
{
    const char *steps = std::getenv("ORVANEL_COUNT_STEPS");
    return steps ? std::atoi(steps) : 0;
}

// Times only the action of each iteration; the work that puts the state back runs outside the
// clock. Cheaper and steadier than PauseTiming, which reads two clocks and the CPU timer each
// time. Each figure still holds one pair of steady_clock reads (see the ClockPair benchmark).
template <typename Act, typename Restore>
void timeEach(benchmark::State &state, Act act, Restore restore)
{
    using Clock = std::chrono::steady_clock;
    if (const int steps = countedStepsAsked(); steps > 0) {
        for (auto _ : state) {
            act();
            restore();
            for (int i = 0; i < steps; ++i) {
                countedStep(act);
                restore();
            }
            state.SetIterationTime(1);
            std::printf("counted_steps %d\n", steps);
            std::fflush(stdout);
        }
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        act();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        restore();
    }
}

} // namespace orvanel::bench
