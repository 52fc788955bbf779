// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ground's outline against the one it replaced, kept here as the reference: the same
// points, for many samples to a pixel column and for few, whole and from a place on.

#include "map/height_map.h"
#include "route/elevation_profile.h"
#include "route/profile_frame.h"
#include "route_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using namespace testing;

// The outline as it was made before a sample's column was told by compares: each sample's
// view place worked out whole and its column floored.
std::vector<ViewPoint> referenceOutline(
    const ProfileFrame &frame, const ElevationProfile &profile, double fromX)
{
    const std::vector<ProfilePoint> &ground = profile.ground();
    std::vector<ViewPoint> outline;
    if (ground.empty())
        return outline;
    const auto column = [&](std::size_t i) { return std::floor(frame.toView(ground[i]).x); };
    std::size_t begin = 1;
    if (ground.size() > 2 && frame.toView(ground[1]).x < fromX) {
        const auto reaching = std::partition_point(ground.begin() + 1, ground.end() - 1,
            [&](const ProfilePoint &p) { return frame.toView(p).x < fromX; });
        std::size_t run = static_cast<std::size_t>(reaching - ground.begin());
        while (run > 1 && column(run - 1) == column(run))
            --run;
        begin = run - 1;
        while (begin > 1 && column(begin - 1) == column(begin))
            --begin;
    }
    if (begin <= 1)
        outline.push_back(frame.toView(ground.front()));
    bool merging = false;
    double lastColumn = 0;
    for (std::size_t i = std::max<std::size_t>(begin, 1); i + 1 < ground.size(); ++i) {
        const ViewPoint at = frame.toView(ground[i]);
        const double atColumn = std::floor(at.x);
        if (merging && atColumn == lastColumn) {
            if (at.y < outline.back().y)
                outline.back() = at;
            continue;
        }
        outline.push_back(at);
        lastColumn = atColumn;
        merging = true;
    }
    if (ground.size() > 1)
        outline.push_back(frame.toView(ground.back()));
    return outline;
}

// Rolling ground with a grey level of its own in nearly every cell, so that neighbouring
// samples differ and each column's highest is a real choice.
HeightMap rolling()
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y) {
        for (int x = 0; x < HeightMap::side; ++x) {
            const double h
                = 120 + 60 * std::sin(x * 0.11) * std::cos(y * 0.07) + (x * 7 + y * 13) % 23;
            map.setGrey(x, y, static_cast<std::uint8_t>(std::clamp(h, 0.0, 255.0)));
        }
    }
    return map;
}

TEST(ProfileFrameReference, TheGroundOutlineKeepsTheReferencePointsForManySamplesAColumnAndFew)
{
    const HeightMap ground = rolling();
    // An oval of 40 gates (a route of some 450 cells, thousands of samples), and three gates
    // (a few dozen samples).
    const auto oval = routeGates(ovalTrack(40));
    const auto three = routeGates({ entry(8, 10, 12, 10, 1, startPole), entry(11, 14, 15, 14, 2),
        entry(11, 26, 15, 26, 1.5) });
    for (const auto *gates : { &oval, &three }) {
        const ElevationProfile profile(*gates, &ground);
        ASSERT_GT(profile.ground().size(), 20u);
        // Widths from a handful of columns (many samples to each) to more columns than samples,
        // and sizes that make the scale an odd fraction.
        for (const double width : { 40.0, 97.0, 420.0, 523.5, 4000.0, 40000.0 }) {
            const ProfileFrame frame(profile, width, 160);
            const double fromXs[] = { -std::numeric_limits<double>::infinity(), 0, 14.0, 14.5,
                width / 3, width / 3 + 0.25, width / 2 - 0.999, width - 14.0, width, width + 5 };
            for (const double fromX : fromXs) {
                SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(fromX)
                    + ", " + std::to_string(profile.ground().size()) + " samples");
                const std::vector<ViewPoint> fast = frame.groundOutline(profile, fromX);
                const std::vector<ViewPoint> reference = referenceOutline(frame, profile, fromX);
                ASSERT_EQ(fast.size(), reference.size());
                for (std::size_t i = 0; i < fast.size(); ++i) {
                    ASSERT_EQ(fast[i].x, reference[i].x) << "point " << i;
                    ASSERT_EQ(fast[i].y, reference[i].y) << "point " << i;
                }
            }
            // Many samples to a column are merged, few are kept each.
            const std::size_t whole = frame.groundOutline(profile).size();
            if (width <= 97 && gates == &oval) {
                EXPECT_LT(whole, profile.ground().size() / 4);
            }
            if (width >= 40000) {
                EXPECT_EQ(whole, profile.ground().size());
            }
        }
    }
}

} // namespace
} // namespace orvanel
