// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"
#include "map/height_map.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvanel::testing {

// The sample valley of scripts/make-height-map.py, grey level for grey level: a valley between
// two ridges with a road that winds along its floor.
inline double sampleRoadX(double y)
{
    return 128 + 34 * std::sin(y / 37.0) + 8 * std::sin(y / 11.0);
}

inline HeightMap sampleValley()
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y) {
        for (int x = 0; x < HeightMap::side; ++x) {
            const double centre = 128 + 30 * std::sin(y / 37.0);
            const double across = (x - centre) / 128.0;
            const double floor = 140 - 0.3 * y;
            double height
                = floor + 190 * across * across + 9 * std::sin(x / 9.0) * std::cos(y / 11.0);
            const double distance = std::fabs(x - sampleRoadX(y));
            const double roadAcross = (sampleRoadX(y) - centre) / 128.0;
            const double road = floor + 190 * roadAcross * roadAcross - 14;
            if (distance < 3.5)
                height = road;
            else if (distance < 6)
                height = road + (height - road) * (distance - 3.5) / 2.5;
            // Python's round: a tie goes to the even whole number.
            map.setGrey(
                x, y, static_cast<std::uint8_t>(std::clamp(std::nearbyint(height), 0.0, 255.0)));
        }
    }
    return map;
}

// The sample track: race gates across the road every 16 rows from the bottom of the map up
// (the driver faces north, up the valley), each on the ground at its left post, the first a
// start pole and the banners in turn; and a few non-race gates on the slopes.
struct SampleTrack
{
    std::vector<std::string> race;
    std::vector<std::string> other;
};

inline std::string sampleEntry(
    double x1, double y1, double x2, double y2, double elevation, const char *label)
{
    return formatPattern(x1, "000.000") + ' ' + formatPattern(y1, "000.000") + "  "
        + formatPattern(x2, "000.000") + ' ' + formatPattern(y2, "000.000") + "  "
        + formatPattern(elevation, "00.00") + ' ' + label;
}

inline SampleTrack sampleTrack(const HeightMap &valley)
{
    static constexpr const char *banners[]
        = { "BANNER3 CHKPOLE", "BANNER2 CHKPOLE", "BANNER1 CHKPOLE" };
    SampleTrack track;
    for (int y = 240, i = 0; y >= 16; y -= 16, ++i) {
        const double x = std::round(sampleRoadX(y) * 1000) / 1000 - 2.5;
        const auto grey = valley.grey(static_cast<int>(x), y);
        const double elevation = std::nearbyint(grey / 16.0 * 100) / 100;
        track.race.push_back(sampleEntry(
            x, y, x + 5, y, elevation, i == 0 ? "BANNERS STRPOLE" : banners[(i - 1) % 3]));
    }
    for (const int y : { 60, 130, 200 }) {
        const double x = sampleRoadX(y) + 20;
        const auto grey = valley.grey(static_cast<int>(x), y);
        track.other.push_back(sampleEntry(
            x, y, x + 4, y, std::nearbyint(grey / 16.0 * 100) / 100, "BANNER2 CHKPOLE"));
    }
    return track;
}

} // namespace orvanel::testing
