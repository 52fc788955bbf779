// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The track map through the real windows on the offscreen platform: its first opening, a whole
// repaint, and a Plot in the main window with the map open. Registered into qt_bench.

#include "fake_prompts.h"
#include "settle.h"
#include "timing.h"

#include "core/numbers.h"
#include "map/lay_line.h"
#include "ui/map_editor.h"
#include "ui/qt/main_window.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "ui/qt/route_panel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orvanel::bench {

namespace {

enum class Layout { scattered, track };

// Gates in the program's entry layout. Scattered ones are spread over the whole map, every
// tenth one wrapped at the right edge; a track's gates follow one another a few cells apart
// round a spiral, as a race runs from gate to gate.
std::vector<std::string> gateLines(int count, const char *label, Layout layout)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    double angle = 0;
    for (int i = 0; i < count; ++i) {
        double x = (i % 10 == 9) ? 253.0 : (i * 37) % 250 + 0.125;
        double y = (i * 91) % 250 + 0.5;
        if (layout == Layout::track) {
            const double radius = 120 - 100.0 * i / std::max(count, 1);
            angle += 3 / radius;
            x = 128 + radius * std::cos(angle);
            y = 128 + radius * std::sin(angle);
        }
        const double x2 = x + 3.536 > 255 ? x + 3.536 - 256 : x + 3.536;
        const double y2 = y + 3.536 > 255 ? y + 3.536 - 256 : y + 3.536;
        std::string line = formatPattern(x, "000.000") + ' ' + formatPattern(y, "000.000") + "  "
            + formatPattern(x2, "000.000") + ' ' + formatPattern(y2, "000.000") + "  "
            + formatPattern((i % 256) / 16.0, "00.00") + ' ' + label;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The main window shown, its lists holding race and non-race gates as a Load leaves them.
struct FilledWindow
{
    testing::FakePrompts prompts;
    MainWindow window { prompts };

    FilledWindow(int race, int other, Layout raceLayout = Layout::track)
    {
        EditorState &s = window.editor().state();
        std::vector<std::string> raceLines = gateLines(race, "BANNER3 CHKPOLE", raceLayout);
        if (!raceLines.empty())
            raceLines.front().replace(raceLines.front().size() - 15, 15, "BANNERS STRPOLE");
        s.lstRace.assign(std::move(raceLines));
        s.lstOther.assign(gateLines(other, "BANNER2 CHKPOLE", Layout::scattered));
        s.RaceCount = static_cast<std::int16_t>(race);
        s.OtherCount = static_cast<std::int16_t>(other);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort();
        settle();
    }

    MapCanvas &openMap()
    {
        window.showTrackMap();
        if (!QTest::qWaitForWindowExposed(window.trackMap()))
            std::abort();
        settle();
        return window.trackMap()->canvas();
    }
};

// Sees the map view's first paint.
class PaintWatch final : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == "mapView")
            painted = true;
        return false;
    }
};

// From Ctrl+M's call to the map's first frame painted, the window made on the way.
void firstOpen(benchmark::State &state)
{
    std::unique_ptr<FilledWindow> w;
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    const auto fresh = [&] {
        w.reset();
        w = std::make_unique<FilledWindow>(100, 99);
        watch.painted = false;
    };
    fresh();
    timeEach(
        state,
        [&] {
            w->window.showTrackMap();
            while (!watch.painted)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
        },
        fresh);
    qApp->removeEventFilter(&watch);
    w.reset();
}
BENCHMARK(firstOpen)->Name("Map/firstOpen/199")->UseManualTime();

// The whole map painted again with every gate drawn anew, as after a change of a list; half
// the gates in each list. The second argument scatters the race gates too, so that the route
// crosses the whole map from each gate to the next.
void redraw(benchmark::State &state)
{
    const int gates = static_cast<int>(state.range(0));
    const Layout layout = state.range(1) ? Layout::scattered : Layout::track;
    FilledWindow w(gates - gates / 2, gates / 2, layout);
    MapCanvas &canvas = w.openMap();
    timeEach(
        state,
        [&] {
            canvas.redrawGates();
            canvas.repaint();
        },
        [] {});
}
BENCHMARK(redraw)
    ->Name("Map/redraw")
    ->ArgNames({ "", "scattered" })
    ->Args({ 199, 0 })
    ->Args({ 10000, 0 })
    ->Args({ 10000, 1 })
    ->UseManualTime();

// The whole map painted again over the gates kept from before, as after an edit of a field
// (the next gate) or anything else that covered the view.
void repaint(benchmark::State &state)
{
    const int gates = static_cast<int>(state.range(0));
    FilledWindow w(gates - gates / 2, gates / 2);
    MapCanvas &canvas = w.openMap();
    timeEach(
        state, [&] { canvas.repaint(); }, [] {});
}
BENCHMARK(repaint)->Name("Map/repaint")->Arg(199)->Arg(10000)->UseManualTime();

// A Plot by a click on cmdPLOT with the map open: the main window's work, the map's new gate
// and next gate, and both windows' repaints. Undo (untimed) takes the entry off again.
void plotWithMap(benchmark::State &state)
{
    FilledWindow w(100, 99);
    w.openMap();
    auto *cmdPLOT = w.window.findChild<QPushButton *>("cmdPLOT");
    auto *mnuUndo = w.window.findChild<QAction *>("mnuUndo");
    if (!cmdPLOT || !mnuUndo)
        std::abort();
    const int before = w.window.editor().state().lstRace.size();
    timeEach(
        state,
        [&] {
            cmdPLOT->click();
            settle();
        },
        [&] {
            mnuUndo->trigger();
            settle();
        });
    if (w.window.editor().state().lstRace.size() != before)
        state.SkipWithError("the list did not keep its length");
}
BENCHMARK(plotWithMap)->Name("Map/plotClick/199")->UseManualTime();

// A 256 x 256 height map: a slope with ridges, so that most gates stand off it.
HeightMap ridgedGround()
{
    HeightMap ground;
    for (int y = 0; y < HeightMap::side; ++y) {
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(x, y, static_cast<std::uint8_t>((x + y * 3 / 4) & 0xff));
    }
    return ground;
}

// The main window and its map over a height map, both lists' gates spread over the map (at
// 10 000 the race gates scattered at random, so the route crosses itself).
struct GroundedWindow : FilledWindow
{
    MapCanvas *canvas = nullptr;

    explicit GroundedWindow(int gates)
        : FilledWindow(
            gates - gates / 2, gates / 2, gates > 1000 ? Layout::scattered : Layout::track)
    {
        window.mapEditor().useHeightMap(ridgedGround());
        canvas = &openMap();
    }

    MapEditor &map() { return window.mapEditor(); }

    // The route panel opened beside the map; the run stops where it does not show.
    void showRoutePanel()
    {
        map().showRoute(true);
        settle();
        if (!window.trackMap()->routePanel() || !window.trackMap()->routePanel()->isVisible())
            std::abort();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
};

// A Plot by a click on cmdPLOT with the map open over a height map: the main window's work,
// the map's new gate, its mark, the status line, and both windows' repaints.
void editorPlot(benchmark::State &state)
{
    GroundedWindow w(199);
    auto *cmdPLOT = w.window.findChild<QPushButton *>("cmdPLOT");
    auto *mnuUndo = w.window.findChild<QAction *>("mnuUndo");
    if (!cmdPLOT || !mnuUndo)
        std::abort();
    timeEach(
        state,
        [&] {
            cmdPLOT->click();
            settle();
        },
        [&] {
            mnuUndo->trigger();
            settle();
        });
}
BENCHMARK(editorPlot)->Name("MapEditor/plotClick/199")->UseManualTime();

// The same Plot with the route panel open beside the map: the check analysed again, its rows
// and the profile brought up to date, the marks over the gates, and every repaint.
void routePlot(benchmark::State &state)
{
    GroundedWindow w(199);
    w.showRoutePanel();
    auto *cmdPLOT = w.window.findChild<QPushButton *>("cmdPLOT");
    auto *mnuUndo = w.window.findChild<QAction *>("mnuUndo");
    if (!cmdPLOT || !mnuUndo)
        std::abort();
    const std::uint64_t before = w.map().routeCheck().model().generation();
    timeEach(
        state,
        [&] {
            cmdPLOT->click();
            settle();
        },
        [&] {
            mnuUndo->trigger();
            settle();
        });
    if (w.map().routeCheck().model().generation() == before)
        state.SkipWithError("the route was never analysed again");
}
BENCHMARK(routePlot)->Name("Route/plotClick/199")->UseManualTime();

// The pointer moved over the map without a button: the gate under it, the status line and
// its repaint. Two places far apart, in turn.
void pointerMove(benchmark::State &state)
{
    GroundedWindow w(static_cast<int>(state.range(0)));
    bool other = false;
    timeEach(
        state,
        [&] {
            other = !other;
            w.mouse(QEvent::MouseMove, other ? QPointF(101, 203) : QPointF(407, 35), Qt::NoButton,
                Qt::NoButton);
            settle();
        },
        [] {});
}
BENCHMARK(pointerMove)->Name("MapEditor/pointerMove")->Arg(199)->Arg(10000)->UseManualTime();

// One step of an Edit drag of a gate's left post: the moved entry worked out, the dashed gate
// drawn over the kept map, the status line.
void moveDragStep(benchmark::State &state)
{
    GroundedWindow w(199);
    w.map().chooseTool(MapEditor::Tool::Edit);
    const auto &gate = *w.map().trackMap().layer(MapList::Race).gates()[1];
    const ViewPoint post = w.map().zoom().toView(gate.left);
    w.mouse(QEvent::MouseButtonPress, QPointF(post.x, post.y), Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    timeEach(
        state,
        [&] {
            step = (step + 1) % 20;
            w.mouse(QEvent::MouseMove, QPointF(post.x + 12 + step, post.y + 12), Qt::NoButton,
                Qt::LeftButton);
            settle();
        },
        [] {});
    if (!w.map().preview())
        state.SkipWithError("no drag was seen");
    w.map().key(MapKey::Escape);
}
BENCHMARK(moveDragStep)->Name("MapEditor/moveDragStep/199")->UseManualTime();

// The whole map drawn anew over the height map, with the marks.
void editorRedraw(benchmark::State &state)
{
    GroundedWindow w(static_cast<int>(state.range(0)));
    timeEach(
        state,
        [&] {
            w.canvas->redrawGates();
            w.canvas->repaint();
        },
        [] {});
}
BENCHMARK(editorRedraw)->Name("MapEditor/redraw")->Arg(199)->Arg(10000)->UseManualTime();

// A zoom step, in and out in turn: the view's new size, the window fitted, everything drawn
// anew at the new zoom.
void zoomStep(benchmark::State &state)
{
    GroundedWindow w(static_cast<int>(state.range(0)));
    bool in = false;
    timeEach(
        state,
        [&] {
            in = !in;
            in ? w.map().zoomIn() : w.map().zoomOut();
            w.canvas->repaint();
            settle();
        },
        [] {});
}
BENCHMARK(zoomStep)->Name("MapEditor/zoomStep")->Arg(10000)->UseManualTime();

// The Lay tool drawing a line of 20 points across the map, at the spacing (4 to 128) whose
// proposal is nearest 100 gates (101 with the last point's).
void drawLayLine(GroundedWindow &w)
{
    MapEditor &map = w.map();
    map.chooseTool(MapEditor::Tool::Lay);
    for (int i = 0; i < 20; ++i) {
        const ViewPoint at = map.zoom().toView({ 20.0 + (i % 2) * 200, 20.0 + i * 11 });
        w.mouse(QEvent::MouseButtonPress, QPointF(at.x, at.y), Qt::LeftButton, Qt::LeftButton);
        w.mouse(QEvent::MouseButtonRelease, QPointF(at.x, at.y), Qt::LeftButton, Qt::NoButton);
    }
    settle();
}

int chooseSpacingForAHundredGates(MapEditor &map)
{
    int best = LayLine::minSpacing;
    std::size_t bestOff = SIZE_MAX;
    for (int spacing = LayLine::minSpacing; spacing <= LayLine::maxSpacing; ++spacing) {
        map.setLaySpacing(spacing);
        const std::size_t gates = map.sketch() ? map.sketch()->gates.size() : 0;
        const std::size_t off = gates > 100 ? gates - 100 : 100 - gates;
        if (off < bestOff) {
            best = spacing;
            bestOff = off;
        }
    }
    map.setLaySpacing(best);
    settle();
    return static_cast<int>(map.sketch()->gates.size());
}

// The pointer moved while the line is drawn: its last leg on to the pointer, the line and its
// 100 dashed gates painted over the kept map, the status line.
void layPointerMove(benchmark::State &state)
{
    GroundedWindow w(199);
    drawLayLine(w);
    if (chooseSpacingForAHundredGates(w.map()) != 101)
        state.SkipWithError("the line does not propose 101 gates");
    bool other = false;
    timeEach(
        state,
        [&] {
            other = !other;
            w.mouse(QEvent::MouseMove, other ? QPointF(101, 203) : QPointF(407, 35), Qt::NoButton,
                Qt::NoButton);
            settle();
        },
        [] {});
}
BENCHMARK(layPointerMove)->Name("Lay/pointerMove/20x100")->UseManualTime();

// Enter lays the line's 100 gates with the route panel open beside the map: 100 Plots through
// the main window, the map's new gates, the check of the new route, every repaint. Undo and
// the line drawn again are not timed.
void layHundred(benchmark::State &state)
{
    GroundedWindow w(199);
    w.showRoutePanel();
    auto *mnuUndo = w.window.findChild<QAction *>("mnuUndo");
    if (!mnuUndo)
        std::abort();
    drawLayLine(w);
    // No counter here: every figure of the csv report must have the same ones.
    const int gates = chooseSpacingForAHundredGates(w.map());
    if (gates != 101)
        state.SkipWithError("the line does not propose 101 gates");
    const int before = w.window.editor().state().lstRace.size();
    timeEach(
        state,
        [&] {
            w.map().key(MapKey::Enter);
            settle();
        },
        [&] {
            if (w.window.editor().state().lstRace.size() != before + gates)
                state.SkipWithError("the run did not lay every gate");
            mnuUndo->trigger();
            settle();
            drawLayLine(w);
        });
}
BENCHMARK(layHundred)->Name("Lay/lay/100")->UseManualTime();

} // namespace

} // namespace orvanel::bench
