// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The route panel's profile on the offscreen platform, 199 gates over a height map: drawn anew
// (as after a change of the route or the ground) and repainted over the kept picture.

#include "route_fixture.h"
#include "timing.h"

#include "fake_prompts.h"
#include "recording_surface.h"
#include "ui/editor.h"
#include "ui/qt/profile_view.h"
#include "ui/qt/route_panel.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace orvanel::bench {

namespace {

struct ProfileWindow
{
    testing::FakePrompts prompts;
    testing::RecordingSurface surface;
    Editor editor { prompts, surface };
    HeightMap ground = rollingGround();
    RouteCheck check { editor.state(), [this] { return &ground; }, nullptr,
        [](MapList) { return true; } };
    RouteModel &model = check.model();
    RoutePanel panel { check };
    ProfileView *view = &panel.profile();

    ProfileWindow()
    {
        const RouteTrack track(100, 99, false);
        editor.state().lstRace.assign(track.race);
        editor.state().lstOther.assign(track.other);
        panel.resize(520, 420);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel) || model.profile().gates().size() != 100)
            std::abort();
        QCoreApplication::processEvents();
    }
};

void redraw(benchmark::State &state)
{
    ProfileWindow w;
    GateList &race = w.editor.state().lstRace;
    const std::string second = race.at(1);
    timeEach(
        state,
        [&] {
            // A change at the start of the route: the model analyses again and every gate moves
            // along, so the picture is drawn anew whole.
            race.remove(1);
            w.view->profileChanged();
            w.view->repaint();
        },
        [&] {
            race.insert(1, second);
            w.view->profileChanged();
            w.view->repaint();
        });
}
BENCHMARK(redraw)->Name("RouteProfile/redraw/199")->UseManualTime();

void repaint(benchmark::State &state)
{
    ProfileWindow w;
    timeEach(
        state, [&] { w.view->repaint(); }, [] {});
}
BENCHMARK(repaint)->Name("RouteProfile/repaint/199")->UseManualTime();

} // namespace

} // namespace orvanel::bench
