// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user actions through the real window on the offscreen platform: the widgets, their
// signals, the editor and the mirroring of every change back into the widgets.

#include "fake_prompts.h"
#include "settle.h"
#include "timing.h"

#include "ui/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <memory>

namespace orvanel::bench {

namespace {

struct ShownWindow
{
    testing::FakePrompts prompts;
    MainWindow window { prompts };

    ShownWindow()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort();
        settle();
    }

    template <typename T> T &child(const char *name)
    {
        T *widget = window.findChild<T *>(name);
        if (!widget)
            std::abort();
        return *widget;
    }
};

// From the constructor to the first frame painted.
void buildAndShow(benchmark::State &state)
{
    testing::FakePrompts prompts;
    std::unique_ptr<MainWindow> window;
    timeEach(
        state,
        [&] {
            window = std::make_unique<MainWindow>(prompts);
            window->show();
            settle();
        },
        [&] {
            window.reset();
            settle();
        });
}
BENCHMARK(buildAndShow)->Name("Window/buildAndShow")->UseManualTime();

// Whether the repaint that an action causes is part of its figure. Without it, the figure holds
// what runs inside the click or key press; the repaint then runs untimed.
enum class Paint { included, excluded };

// Runs the action and, when asked, the repaint it caused.
void actAndPaint(const std::function<void()> &action, Paint paint)
{
    action();
    if (paint == Paint::included)
        settle();
}

// One Plot by a click on cmdPLOT: the calculation, the eight field texts, the new list row, the
// heading preview and the count line, each mirrored into its widget, then the repaint. Undo
// (untimed, through the popup's action) takes the entry off again.
void plotClick(benchmark::State &state, Paint paint)
{
    ShownWindow w;
    auto &cmdPLOT = w.child<QPushButton>("cmdPLOT");
    auto &mnuUndo = w.child<QAction>("mnuUndo");
    auto &lstRace = w.child<QListWidget>("lstRace");
    // A first gate, so that every timed Plot is an ordinary one after the start pole.
    cmdPLOT.click();
    settle();
    timeEach(
        state, [&] { actAndPaint([&] { cmdPLOT.click(); }, paint); },
        [&] {
            settle();
            mnuUndo.trigger();
            settle();
        });
    if (lstRace.count() != 1)
        state.SkipWithError("the list did not keep its length");
}
BENCHMARK_CAPTURE(plotClick, painted, Paint::included)->Name("Window/plotClick")->UseManualTime();
BENCHMARK_CAPTURE(plotClick, unpainted, Paint::excluded)
    ->Name("Window/plotClick/noPaint")
    ->UseManualTime();

// One digit typed into X1val through QTest, filtered and mirrored, then the repaint; a
// Backspace (untimed) takes it off again.
void keyClick(benchmark::State &state, Paint paint)
{
    ShownWindow w;
    auto &x1 = w.child<QLineEdit>("X1val");
    x1.setFocus();
    x1.selectAll();
    QTest::keyClicks(&x1, "12.5");
    settle();
    if (x1.text() != "12.5")
        state.SkipWithError("the field did not take the typed text");
    timeEach(
        state, [&] { actAndPaint([&] { QTest::keyClick(&x1, Qt::Key_3); }, paint); },
        [&] {
            settle();
            QTest::keyClick(&x1, Qt::Key_Backspace);
            settle();
        });
    if (x1.text() != "12.5")
        state.SkipWithError("the field did not keep its text");
}
BENCHMARK_CAPTURE(keyClick, painted, Paint::included)->Name("Window/keyClick")->UseManualTime();
BENCHMARK_CAPTURE(keyClick, unpainted, Paint::excluded)
    ->Name("Window/keyClick/noPaint")
    ->UseManualTime();

} // namespace

} // namespace orvanel::bench
