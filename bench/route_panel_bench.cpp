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
    RouteModel model { editor.state(), [this] { return &ground; } };
    RoutePanel panel { editor, model };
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
    timeEach(
        state,
        [&] {
            // A change of the lists: the model analyses again and the picture is drawn anew.
            w.editor.state().lstOther.append(w.editor.state().lstOther.at(0));
            w.view->repaint();
        },
        [&] {
            w.editor.state().lstOther.remove(w.editor.state().lstOther.size() - 1);
            w.model.findings();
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
