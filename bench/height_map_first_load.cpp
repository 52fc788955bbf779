// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first height map image a program loads, with everything the image reader sets up on its
// first use (any plugin it loads included). Prints the microseconds of one load; run once per
// process.
//
//   height_map_first_load FILE

#include "fake_prompts.h"

#include "ui/qt/height_map_image.h"
#include "ui/track_height_map.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: height_map_first_load FILE\n");
        return 2;
    }
    orvanel::testing::FakePrompts prompts;
    orvanel::TrackHeightMap ground(prompts, orvanel::readHeightMapImage);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool loaded = ground.loadFile(argv[1]);
    const Clock::time_point end = Clock::now();
    if (!loaded) {
        std::fprintf(stderr, "%s\n", prompts.notices().back().text.c_str());
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double, std::micro>(end - start).count());
    return 0;
}
