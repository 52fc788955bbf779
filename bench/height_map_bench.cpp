// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a height map as the user does it, from a file: PGM and raw through the headless
// readers. The first PNG of a fresh process is timed by height_map_first_load.

#include "fake_prompts.h"

#include "ui/track_height_map.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orvanel::bench {

namespace {

std::string groundBytes()
{
    std::string cells(HeightMap::cellCount, '\0');
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<char>((i * 7 + i / 256 * 3) & 0xff);
    return cells;
}

std::string writeFile(const std::string &name, const std::string &bytes)
{
    const std::string path = (std::filesystem::temp_directory_path()
        / ("orvanel-bench-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

void load(benchmark::State &state, const std::string &name, const std::string &bytes)
{
    const std::string path = writeFile(name, bytes);
    testing::FakePrompts prompts;
    TrackHeightMap ground(prompts, [](std::string_view) -> HeightMapOutcome {
        return HeightMapRefused { "not an image the headless readers take" };
    });
    for (auto _ : state) {
        if (!ground.loadFile(path)) {
            state.SkipWithError(prompts.notices().back().text.c_str());
            break;
        }
    }
    std::filesystem::remove(path);
}

void loadPgm(benchmark::State &state)
{
    // Appended, not concatenated: GCC 12 warns (-Wrestrict) on operator+ of a literal here.
    std::string bytes = "P5\n256 256\n255\n";
    bytes.append(groundBytes());
    load(state, "ground.pgm", bytes);
}
BENCHMARK(loadPgm)->Name("HeightMap/loadPgm");

void loadRaw(benchmark::State &state)
{
    load(state, "ground.raw", groundBytes());
}
BENCHMARK(loadRaw)->Name("HeightMap/loadRaw");

} // namespace

} // namespace orvanel::bench

BENCHMARK_MAIN();
