// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/when_placed.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// The start-up loads wait for the window to be on the screen, and never run inside the call.
TEST(WhenPlaced, RunsOnceTheWindowIsExposedAndNeverBefore)
{
    struct Case
    {
        const char *name;
        bool shownBefore;
    } cases[] = { { "a window not yet shown", false }, { "a window already exposed", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        if (c.shownBefore) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        int runs = 0;
        bool exposedWhenRun = false;
        runWhenPlaced(window, [&] {
            ++runs;
            exposedWhenRun = window.windowHandle() && window.windowHandle()->isExposed();
        });
        EXPECT_EQ(runs, 0) << "ran inside the call";
        QApplication::processEvents();
        if (!c.shownBefore) {
            EXPECT_EQ(runs, 0) << "ran before the window was shown";
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 1000));
        EXPECT_TRUE(exposedWhenRun);
        // Later exposures run nothing again.
        window.hide();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        EXPECT_EQ(runs, 1);
    }
}

// A window that goes before it is ever shown takes the waiting action along.
TEST(WhenPlaced, AWindowThatGoesFirstRunsNothing)
{
    int runs = 0;
    {
        QWidget window;
        runWhenPlaced(window, [&] { ++runs; });
    }
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace orvanel
