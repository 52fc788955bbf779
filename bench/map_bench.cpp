// The track map through the real windows on the offscreen platform: its first opening, a whole
// repaint, and a Plot in the main window with the map open. Registered into qt_bench.

#include "fake_prompts.h"
#include "timing.h"

#include "core/numbers.h"
#include "ui/qt/main_window.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orvanel::bench {

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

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

} // namespace

} // namespace orvanel::bench
