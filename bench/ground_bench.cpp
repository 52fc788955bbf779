// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The track map over a height map, with the marks of the gates off the ground, on the offscreen
// platform: drawn anew (as after a change of the gates or the ground) and repainted over what
// it keeps.

#include "fake_prompts.h"
#include "headless_fixture.h"
#include "settle.h"
#include "timing.h"

#include "map/height_map.h"
#include "ui/qt/main_window.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orvanel::bench {

namespace {

// A raw height map file: a slope with ridges, so that most of the fixture's gates stand off it.
std::string groundFile()
{
    std::string cells(HeightMap::cellCount, '\0');
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<char>((i % 256 + (i / 256) * 3 / 4) & 0xff);
    const std::string path = (std::filesystem::temp_directory_path()
        / ("orvanel-ground-bench-" + std::to_string(::getpid()) + ".raw"))
                                 .string();
    std::ofstream(path, std::ios::binary).write(cells.data(), std::streamsize(cells.size()));
    return path;
}

// The main window with 199 gates, most of them off the ground, and the map open over it.
struct GroundWindow
{
    testing::FakePrompts prompts;
    MainWindow window { prompts };
    MapCanvas *canvas = nullptr;

    GroundWindow()
    {
        window.show();
        EditorState &s = window.editor().state();
        std::vector<std::string> lines = HeadlessFixture::entryLines(199);
        s.lstOther.assign({ lines.begin() + 100, lines.end() });
        lines.resize(100);
        s.lstRace.assign(std::move(lines));
        const std::string path = groundFile();
        const bool loaded = window.loadHeightMap(path);
        std::filesystem::remove(path);
        if (!loaded || !QTest::qWaitForWindowExposed(window.trackMap()))
            std::abort();
        canvas = &window.trackMap()->canvas();
        settle();
    }
};

void redraw(benchmark::State &state)
{
    GroundWindow w;
    timeEach(
        state,
        [&] {
            w.canvas->redrawGates();
            w.canvas->repaint();
        },
        [] {});
}
BENCHMARK(redraw)->Name("MapGround/redraw/199")->UseManualTime();

void repaint(benchmark::State &state)
{
    GroundWindow w;
    timeEach(
        state, [&] { w.canvas->repaint(); }, [] {});
}
BENCHMARK(repaint)->Name("MapGround/repaint/199")->UseManualTime();

} // namespace

} // namespace orvanel::bench
