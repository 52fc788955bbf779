// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_fixture.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvanel::bench {

namespace {

std::vector<std::string> gateLines(int count, const char *label, bool scattered)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    double angle = 0;
    for (int i = 0; i < count; ++i) {
        // When scattered, x stays at or below 249.125 except for every tenth gate, whose 253
        // pushes its second point past the edge.
        double x = (i % 10 == 9) ? 253.0 : (i * 37) % 250 + 0.125;
        double y = (i * 91) % 250 + 0.5;
        if (!scattered) {
            // Shrinks from 120 towards 20 without reaching it, so the spiral stays clear of the
            // wrap below.
            const double radius = 120 - 100.0 * i / std::max(count, 1);
            // Dividing by the radius keeps neighbouring gates about 3 units apart along the arc on
            // every turn.
            angle += 3 / radius;
            x = 128 + radius * std::cos(angle);
            y = 128 + radius * std::sin(angle);
        }
        // For example, 253 + 3.536 = 256.536 wraps to 0.536.
        const double x2 = x + 3.536 > 255 ? x + 3.536 - 256 : x + 3.536;
        const double y2 = y + 3.536 > 255 ? y + 3.536 - 256 : y + 3.536;
        lines.push_back(formatPattern(x, "000.000") + ' ' + formatPattern(y, "000.000") + "  "
            + formatPattern(x2, "000.000") + ' ' + formatPattern(y2, "000.000") + "  "
            + formatPattern((i % 256) / 16.0, "00.00") + ' ' + label);
    }
    return lines;
}

} // namespace

RouteTrack::RouteTrack(int raceCount, int otherCount, bool raceScattered)
    : race(gateLines(raceCount, "BANNER3 CHKPOLE", raceScattered))
    , other(gateLines(otherCount, "BANNER2 CHKPOLE", true))
{
    // Both labels have 15 characters, so replacing the tail leaves the numbers before it intact.
    if (!race.empty())
        race.front().replace(race.front().size() - 15, 15, "BANNERS STRPOLE");
}

HeightMap rollingGround()
{
    HeightMap map;
    // The mask makes the slope drop from 255 to 0: x = 200, y = 100 gives 275, stored as 19.
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, static_cast<std::uint8_t>((x + y * 3 / 4) & 0xff));
    return map;
}

} // namespace orvanel::bench
