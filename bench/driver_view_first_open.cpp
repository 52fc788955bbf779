// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's view opened the first time in a fresh process, over the sample valley and its
// track, with the map open: from the "Driver's view" button to the end of the view's first
// paint. Prints the microseconds; run once per process. The opening runs in a function that is
// not inlined, so that callgrind can count its instructions alone (--toggle-collect).
//
//   driver_view_first_open

#include "fake_prompts.h"
#include "sample_valley.h"
#include "settle.h"

#include "ui/qt/driver_picture.h"
#include "ui/qt/driver_view.h"
#include "ui/qt/main_window.h"
#include "ui/qt/map_window.h"

#include <QAction>
#include <QApplication>

#include <chrono>
#include <cstdio>

namespace {

using namespace orvanel;

[[gnu::noinline]] DriverView *countedFirstOpen(MapWindow &map)
{
    map.findChild<QAction *>("toolDriverView")->trigger();
    DriverView *view = map.driverView();
    // Until the view's picture has been drawn and painted.
    while (!view || view->picture().isStale() || !view->picture().isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return view;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    testing::FakePrompts prompts;
    MainWindow window(prompts);
    window.show();
    HeightMap valley = testing::sampleValley();
    const testing::SampleTrack track = testing::sampleTrack(valley);
    EditorState &state = window.editor().state();
    state.lstRace.assign(track.race);
    state.lstOther.assign(track.other);
    window.mapEditor().useHeightMap(std::move(valley));
    window.showTrackMap();
    MapWindow *map = window.trackMap();
    bench::settle();

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    countedFirstOpen(*map);
    const Clock::time_point end = Clock::now();
    std::printf("%.3f\n", std::chrono::duration<double, std::micro>(end - start).count());
    return 0;
}
