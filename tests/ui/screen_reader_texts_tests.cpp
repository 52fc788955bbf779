// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/height_map.h"
#include "route/elevation_profile.h"
#include "route/route_gate.h"
#include "ui/screen_reader_texts.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(ScreenReaderTexts, TheCompassSquareSaysTheHeadingItShows)
{
    EXPECT_EQ(compassDescription(std::nullopt), "No heading. Right-click for the track map");
    EXPECT_EQ(compassDescription(0), "Heading 0°. Right-click for the track map");
    EXPECT_EQ(compassDescription(287.5), "Heading 287.5°. Right-click for the track map");
}

// A gate across the route along +X, its middle at (x, 102), at an elevation.
RouteGate gateAt(int x, const char *elevation)
{
    return RouteGate::fromEntry(std::to_string(x) + ".000 100.000  " + std::to_string(x)
        + ".000 104.000  " + elevation + " BANNER1 CHKPOLE");
}

TEST(ScreenReaderTexts, TheProfileSumsUpTheRoute)
{
    HeightMap flat;
    HeightMap hill; // a ridge of grey 255 (16 high) across the route at x = 110
    for (int y = 0; y < HeightMap::side; ++y)
        hill.setGrey(110, y, 255);
    const struct
    {
        const char *name;
        std::vector<RouteGate> race;
        const HeightMap *ground;
        const char *summary;
    } cases[] = {
        { "no gates", {}, nullptr, "No race gates on the map" },
        { "one gate", { gateAt(100, "01.00") }, nullptr, "1 race gate, 0 cells, elevation 1" },
        { "two gates", { gateAt(100, "01.00"), gateAt(120, "02.50") }, nullptr,
            "2 race gates, 20 cells, elevation 1 to 2.5" },
        { "on flat ground", { gateAt(100, "01.00"), gateAt(120, "02.50") }, &flat,
            "2 race gates, 20 cells, elevation 1 to 2.5, no buried leg" },
        { "through a ridge", { gateAt(100, "01.00"), gateAt(120, "02.50"), gateAt(130, "00.25") },
            &hill, "3 race gates, 30 cells, elevation 0.25 to 2.5, 1 buried leg" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(profileSummary(ElevationProfile(c.race, c.ground)), c.summary);
    }
}

} // namespace
} // namespace orvanel
