// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(WindowPlacement, BesideTheMainWindowWhereThereIsRoomElseWhereItFitsBest)
{
    const struct
    {
        const char *name;
        ScreenRect main;
        int width, height;
        ScreenRect available;
        ScreenRect placed;
    } cases[] = {
        { "to the right", { 100, 100, 530, 282 }, 530, 560, { 0, 0, 1800, 1170 },
            { 638, 100, 530, 560 } },
        { "to the left at the right edge", { 750, 50, 530, 282 }, 512, 560, { 0, 0, 1280, 800 },
            { 230, 50, 512, 560 } },
        // A centred main window on a laptop: zoom 3 fits on neither side, and is cut to the
        // screen's height.
        { "laptop, no room beside", { 418, 243, 530, 282 }, 768, 830, { 0, 0, 1366, 768 },
            { 598, 0, 768, 768 } },
        { "more room to the left", { 700, 243, 530, 282 }, 768, 700, { 0, 0, 1366, 768 },
            { 0, 68, 768, 700 } },
        // A panel at the top takes 30 pixels; the window stays below it and above the bottom.
        { "kept within a panel", { 0, 0, 530, 282 }, 512, 790, { 0, 30, 1280, 770 },
            { 538, 30, 512, 770 } },
        { "wider than the screen", { 0, 0, 530, 282 }, 2000, 400, { 0, 0, 1280, 800 },
            { 0, 0, 1280, 400 } },
        { "second screen", { 1300, 100, 530, 282 }, 512, 560, { 1280, 0, 1920, 1080 },
            { 1838, 100, 512, 560 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = placeBeside(c.main, c.width, c.height, c.available);
        EXPECT_EQ(placed, c.placed)
            << placed.x << ", " << placed.y << " " << placed.width << " x " << placed.height;
        EXPECT_GE(placed.x, c.available.x);
        EXPECT_GE(placed.y, c.available.y);
        EXPECT_LE(placed.right(), c.available.right());
        EXPECT_LE(placed.bottom(), c.available.bottom());
    }
}

} // namespace
} // namespace orvanel
