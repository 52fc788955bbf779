// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The route check fed arbitrary entries and grounds. The first byte chooses: bit 0 a ground,
// bit 1 entries packed as binary rather than text lines. With a ground, the next 64 bytes are
// its grey levels in blocks of 32 x 32 cells, each block sloping by its position. Text entries
// are lines, those starting with '!' non-race; binary entries are 10 bytes each: four
// coordinates of two bytes (0 to 256 in 1/256 steps), an elevation byte and a byte whose low
// bit picks the list and next bit the start-pole label.
// - every finding names one or two gates that exist, in lists the kind allows, and a text;
// - no kind lists more than its limit and its note;
// - the gates found crossing are exactly those that comparing every pair finds (small tracks);
// - the profile runs left to right, its buried legs have both elevations, its ground band
//   ends at the route's end;
// - the same input gives the same result;
// - the findings come in their listed order, each in a place of its own;
// - the analysis of the input without the last gate of either list, extended by that gate,
//   equals the whole analysis, and taken back equals the analysis without it.

#include "core/numbers.h"
#include "fuzz_check.h"
#include "route/route_analysis.h"
#include "route/segment_grid.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;

struct Entries
{
    std::vector<std::string> race;
    std::vector<std::string> other;
};

std::string coordinateText(const std::uint8_t *bytes)
{
    const double v = (bytes[0] * 256 + bytes[1]) / 256.0;
    return formatPattern(v > mapSize ? mapSize : v, "000.000");
}

Entries binaryEntries(const std::uint8_t *data, std::size_t size)
{
    Entries entries;
    for (; size >= 10; data += 10, size -= 10) {
        std::string line = coordinateText(data) + ' ' + coordinateText(data + 2) + "  "
            + coordinateText(data + 4) + ' ' + coordinateText(data + 6) + "  "
            + formatPattern(data[8] / 16.0, "00.00")
            + (data[9] & 2 ? " BANNERS STRPOLE" : " BANNER3 CHKPOLE");
        (data[9] & 1 ? entries.other : entries.race).push_back(std::move(line));
    }
    return entries;
}

Entries textEntries(std::string_view text)
{
    Entries entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.front() == '!')
            entries.other.emplace_back(line.substr(1));
        else
            entries.race.emplace_back(line);
    }
    return entries;
}

std::vector<RouteGate> read(const std::vector<std::string> &lines)
{
    std::vector<RouteGate> gates;
    for (const std::string &line : lines)
        gates.push_back(RouteGate::fromEntry(line));
    return gates;
}

void checkFinding(const RouteFinding &f, const std::vector<RouteGate> &race,
    const std::vector<RouteGate> &other, bool ground)
{
    FUZZ_CHECK(!f.text.empty(), "a finding without a text");
    FUZZ_CHECK(f.gates.size() <= 2, "%zu gates in one finding", f.gates.size());
    for (const GateRef &g : f.gates) {
        const auto &list = g.list == MapList::Race ? race : other;
        FUZZ_CHECK(g.index >= 0 && static_cast<std::size_t>(g.index) < list.size(),
            "gate %d of a list of %zu", g.index, list.size());
        const RouteGate &gate = list[static_cast<std::size_t>(g.index)];
        const bool drawn = gate.geometry.has_value();
        FUZZ_CHECK(drawn == (f.kind != FindingKind::NotDrawn) || f.kind == FindingKind::StartPole,
            "%s about a gate that is %sdrawn", findingKindName(f.kind), drawn ? "" : "not ");
        if (f.kind == FindingKind::Facing || f.kind == FindingKind::CrossingRoute
            || f.kind == FindingKind::BuriedLeg)
            FUZZ_CHECK(
                g.list == MapList::Race, "%s about a non-race gate", findingKindName(f.kind));
    }
    if (f.kind == FindingKind::OffGround || f.kind == FindingKind::BuriedLeg)
        FUZZ_CHECK(ground, "%s without a ground", findingKindName(f.kind));
}

void checkProfile(const ElevationProfile &p)
{
    FUZZ_CHECK(p.bottom() <= p.top(), "bottom %g over top %g", p.bottom(), p.top());
    for (std::size_t i = 1; i < p.gates().size(); ++i)
        FUZZ_CHECK(p.gates()[i - 1].x <= p.gates()[i].x, "gate %zu left of the one before", i);
    for (const ProfileLeg &leg : p.legs()) {
        FUZZ_CHECK(leg.to == leg.from + 1 && leg.to < p.gates().size(), "leg %zu to %zu", leg.from,
            leg.to);
        FUZZ_CHECK(!leg.buried() || leg.rise, "a buried leg without both elevations");
    }
    for (std::size_t i = 1; i < p.ground().size(); ++i)
        FUZZ_CHECK(p.ground()[i - 1].x <= p.ground()[i].x, "ground point %zu out of order", i);
    if (!p.ground().empty())
        FUZZ_CHECK(p.ground().back().x == p.length(), "the ground ends at %g, the route at %g",
            p.ground().back().x, p.length());
}

// Comparing every pair of drawn gates, for a track small enough to.
std::size_t crossingPairs(const std::vector<RouteGate> &race, const std::vector<RouteGate> &other)
{
    std::vector<Segment> lines;
    for (const auto *list : { &race, &other })
        for (const RouteGate &g : *list)
            if (g.geometry)
                lines.push_back({ g.geometry->left, g.geometry->lineEnd });
    std::size_t count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            count += segmentsCross(lines[i], lines[j]);
    return count;
}

// The stacked pairs found by comparing every pair of drawn gates.
std::size_t stackedPairs(const std::vector<RouteGate> &race, const std::vector<RouteGate> &other)
{
    std::vector<GateGeometry> gates;
    for (const auto *list : { &race, &other })
        for (const RouteGate &g : *list)
            if (g.geometry)
                gates.push_back(*g.geometry);
    const auto near = [](MapPoint a, MapPoint b) {
        return std::hypot(a.x - b.x, a.y - b.y) < route::stackedDistance;
    };
    std::size_t count = 0;
    for (std::size_t i = 0; i < gates.size(); ++i)
        for (std::size_t j = i + 1; j < gates.size(); ++j)
            count += (near(gates[i].left, gates[j].left) && near(gates[i].right, gates[j].right))
                || (near(gates[i].left, gates[j].right) && near(gates[i].right, gates[j].left));
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    ++data;
    --size;
    std::optional<HeightMap> ground;
    if (flags & 1) {
        std::array<std::uint8_t, 64> blocks {};
        for (std::size_t i = 0; i < blocks.size() && i < size; ++i)
            blocks[i] = data[i];
        const std::size_t used = size < blocks.size() ? size : blocks.size();
        data += used;
        size -= used;
        ground.emplace();
        std::uint8_t *cell = ground->data();
        for (int y = 0; y < HeightMap::side; ++y)
            for (int x = 0; x < HeightMap::side; ++x)
                *cell++ = static_cast<std::uint8_t>(
                    blocks[static_cast<std::size_t>(y / 32 * 8 + x / 32)] + (x % 32) / 4);
    }
    const Entries entries = flags & 2 ? binaryEntries(data, size)
                                      : textEntries({ reinterpret_cast<const char *>(data), size });
    const std::vector<RouteGate> race = read(entries.race);
    const std::vector<RouteGate> other = read(entries.other);
    const HeightMap *map = ground ? &*ground : nullptr;

    const RouteAnalysis analysis = analyseRoute({ race, other, map });
    std::array<int, 8> perKind {};
    for (const RouteFinding &f : analysis.findings) {
        checkFinding(f, race, other, map != nullptr);
        const int count = ++perKind[static_cast<std::size_t>(f.kind)];
        FUZZ_CHECK(count <= route::findingsPerKindLimit + 1, "%d findings of %s", count,
            findingKindName(f.kind));
    }
    checkProfile(analysis.profile);

    const int crossing = perKind[static_cast<std::size_t>(FindingKind::CrossingGates)];
    if (race.size() + other.size() <= 80 && crossing <= route::findingsPerKindLimit)
        FUZZ_CHECK(static_cast<std::size_t>(crossing) == crossingPairs(race, other),
            "%d crossings found, %zu by comparing every pair", crossing,
            crossingPairs(race, other));

    const int stacked = perKind[static_cast<std::size_t>(FindingKind::StackedGates)];
    if (race.size() + other.size() <= 80 && stacked <= route::findingsPerKindLimit)
        FUZZ_CHECK(static_cast<std::size_t>(stacked) == stackedPairs(race, other),
            "%d stacked pairs found, %zu by comparing every pair", stacked,
            stackedPairs(race, other));

    FUZZ_CHECK(analyseRoute({ race, other, map }).findings == analysis.findings,
        "a second analysis differs");
    for (std::size_t i = 1; i < analysis.findings.size(); ++i)
        FUZZ_CHECK(listedBefore(analysis.findings[i - 1], analysis.findings[i]),
            "finding %zu (%s) listed out of order", i, analysis.findings[i].text.c_str());

    for (const MapList list : { MapList::Race, MapList::Other }) {
        const auto &gates = list == MapList::Race ? race : other;
        if (gates.empty())
            continue;
        const std::span<const RouteGate> fewer(gates.data(), gates.size() - 1);
        const RouteAnalysis before = analyseRoute(
            { list == MapList::Race ? fewer : race, list == MapList::Other ? fewer : other, map });
        const RouteInput input { race, other, map };
        const std::optional<RouteAnalysis> extended = analyseAppend(before, input, list);
        if (!extended)
            continue;
        FUZZ_CHECK(extended->findings == analysis.findings,
            "the %s gate appended finds otherwise than the whole analysis",
            list == MapList::Race ? "race" : "non-race");
        FUZZ_CHECK(extended->profile == analysis.profile,
            "the %s gate appended gives another profile",
            list == MapList::Race ? "race" : "non-race");
        std::vector<RouteFinding> findings = before.findings;
        std::optional<AppendedFindings> change
            = appendFindings(findings, analysis.profile, input, list);
        FUZZ_CHECK(
            change && findings == analysis.findings, "the findings appended in place differ");
        if (change) {
            takeBack(findings, *change);
            FUZZ_CHECK(findings == before.findings, "the append taken back differs");
        }
    }
    if (map) {
        // With each gate's ground text worked out before, as the route model keeps them.
        const auto texts = [map](const std::vector<RouteGate> &gates) {
            std::vector<std::optional<std::string>> out;
            for (const RouteGate &gate : gates)
                out.emplace_back(groundText(gate, *map));
            return out;
        };
        const auto raceTexts = texts(race);
        const auto otherTexts = texts(other);
        FUZZ_CHECK(
            analyseRoute({ race, other, map, raceTexts, otherTexts }).findings == analysis.findings,
            "an analysis with the ground texts kept differs");
    }
    return 0;
}
