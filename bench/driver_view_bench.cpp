// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's view over the sample valley: one 960 × 540 frame at a gate, and the fly-through
// over the sample track for 10 seconds of its time (600 frames at 60 per second) rendered as
// fast as it goes. The Count/ entries run the same frames through one function that is not
// inlined, for callgrind's instructions per frame.
#include "sample_valley.h"
#include "view/driver_tour.h"
#include "view/ground_renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace orvanel::bench {

namespace {

constexpr int width = 960;
constexpr int height = 540;
constexpr int flightFrames = 600;
constexpr double frameSeconds = 1.0 / 60;

struct Valley
{
    HeightMap ground = testing::sampleValley();
    testing::SampleTrack track = testing::sampleTrack(ground);
    DriverTour tour;
    GroundRenderer renderer;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height);

    Valley()
    {
        tour.setTrack(track.race, track.other, &ground);
        renderer.setGround(&ground, tour.heightFactor());
    }
    PixelRows rows() { return { pixels.data(), width, height, width }; }
};

[[gnu::noinline]] void countedFrame(Valley &valley)
{
    valley.renderer.render(valley.rows(), valley.tour.camera(), valley.tour.gates());
    benchmark::DoNotOptimize(valley.pixels.data());
}

void frameAtGate(benchmark::State &state)
{
    Valley valley;
    valley.tour.goToRaceGate(4);
    for (auto _ : state)
        countedFrame(valley);
}
BENCHMARK(frameAtGate)->Name("DriverView/frame")->Unit(benchmark::kMicrosecond);

// One whole flight per iteration: its time, its frames per second and its slowest frame.
void flyThrough(benchmark::State &state)
{
    Valley valley;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        valley.tour.first();
        valley.tour.play();
        double slowest = 0;
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < flightFrames; ++frame) {
            const Clock::time_point begin = Clock::now();
            valley.tour.advance(frameSeconds);
            countedFrame(valley);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(total);
        state.counters["fps"] = flightFrames / total;
        state.counters["slowestFrameUs"] = slowest;
    }
}
BENCHMARK(flyThrough)
    ->Name("DriverView/flyThrough")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics(
        "max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });

void countFrames(benchmark::State &state, bool flight)
{
    Valley valley;
    constexpr int frames = 60;
    for (auto _ : state) {
        valley.tour.goToRaceGate(4);
        if (flight) {
            valley.tour.first();
            valley.tour.play();
        }
        for (int i = 0; i < (flight ? flightFrames : frames); ++i) {
            if (flight)
                valley.tour.advance(frameSeconds);
            countedFrame(valley);
        }
    }
    state.counters["frames"] = flight ? flightFrames : frames;
}
BENCHMARK_CAPTURE(countFrames, gate, false)->Name("Count/frame")->Iterations(1);
BENCHMARK_CAPTURE(countFrames, flight, true)->Name("Count/flyThrough")->Iterations(1);

} // namespace

} // namespace orvanel::bench

BENCHMARK_MAIN();
