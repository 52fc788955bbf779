// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The track map's reading of entry lines, fed arbitrary bytes. The whole input is one entry
// line; its first five pieces at '|' are also the fields that the next gate is read from.
// - a gate comes back only with all four coordinates on the map, 0 to 256;
// - the drawn line starts at the left post and ends on the map, on the way from the left post
//   towards the right post or one of its images 256 cells off;
// - a text that the map takes for no number parses to 0;
// - the next gate, when there is one, is a gate the map can draw.
// The lines of the input are also a race and a non-race list, and its bytes a run of map
// editor actions on them (presses, drags, releases, keys, tools, zoom, the height map, Put
// gates on the ground, Undo). After each:
// - every counter equals its list's length and the count line says so;
// - the marks of gates off the ground equal those worked out afresh;
// - an entry the map editor wrote is one the map draws, its left post on the map, and its label
//   one that an entry had (or a type's, for a gate that Enter plotted).
// The Lay tool draws random lines in the same run: every gate it proposes is one the map can
// draw, and every gate a run lays has its middle on the line, where a gate was proposed.

#include "core/numbers.h"
#include "fake_prompts.h"
#include "fuzz_check.h"
#include "map/gate_geometry.h"
#include "map/ground_marks.h"
#include "map/next_gate.h"
#include "recording_surface.h"
#include "ui/lay_tool.h"
#include "ui/map_editor.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;

bool onMap(MapPoint p)
{
    return p.x >= 0 && p.x <= mapSize && p.y >= 0 && p.y <= mapSize;
}

void checkGate(const GateGeometry &gate)
{
    FUZZ_CHECK(onMap(gate.left) && onMap(gate.right), "posts (%g, %g) (%g, %g)", gate.left.x,
        gate.left.y, gate.right.x, gate.right.y);
    FUZZ_CHECK(onMap(gate.lineEnd), "line end (%g, %g)", gate.lineEnd.x, gate.lineEnd.y);
    if (!gate.wrapped) {
        FUZZ_CHECK(gate.lineEnd == gate.right, "an unwrapped line ends at the right post");
        return;
    }
    // Each axis of the line's end lies between the left post and the right post or one of its
    // images 256 cells off, on the same side of the left post.
    for (const auto [from, post, end] : { std::array { gate.left.x, gate.right.x, gate.lineEnd.x },
             std::array { gate.left.y, gate.right.y, gate.lineEnd.y } }) {
        bool between = false;
        for (const double image : { post - mapSize, post, post + mapSize }) {
            const double lo = std::fmin(from, image) - 1e-9;
            const double hi = std::fmax(from, image) + 1e-9;
            between = between || (end >= lo && end <= hi);
        }
        FUZZ_CHECK(between, "line end %g is off the way from %g towards %g", end, from, post);
    }
}

HeightMap fuzzGround(std::string_view text)
{
    HeightMap ground;
    std::uint32_t seed = 2166136261u;
    for (const char c : text)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    for (int y = 0; y < HeightMap::side; ++y) {
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(
                x, y, static_cast<std::uint8_t>((x * (seed & 7) + y * ((seed >> 3) & 7)) & 255));
    }
    return ground;
}

std::vector<std::string> linesOf(std::string_view text, std::size_t most)
{
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < most) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

void checkMapEditor(MapEditor &map, const std::vector<std::string> &before, MapList which)
{
    EditorState &s = map.state();
    FUZZ_CHECK(s.RaceCount == s.lstRace.size() && s.OtherCount == s.lstOther.size(),
        "counters %d %d, lists %d %d", s.RaceCount, s.OtherCount, s.lstRace.size(),
        s.lstOther.size());
    FUZZ_CHECK(
        s.chkCount.text() == std::to_string(s.RaceCount) + " " + std::to_string(s.OtherCount),
        "count line \"%s\"", s.chkCount.text().c_str());
    for (const MapList list : { MapList::Race, MapList::Other }) {
        const auto &kept = map.marks().checks(list);
        FUZZ_CHECK(kept.size() == map.trackMap().layer(list).gates().size(), "marks of %zu gates",
            kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const auto fresh = map.heightMap()
                ? gateGround(*map.heightMap(), map.trackMap(), list, static_cast<int>(i))
                : std::nullopt;
            FUZZ_CHECK(kept[i].has_value() == fresh.has_value()
                    && (!fresh || kept[i]->off() == fresh->off()),
                "the mark of gate %zu is stale", i);
        }
    }
    // The entries that are new to the list were written by the map editor.
    const GateList &list = which == MapList::Race ? s.lstRace : s.lstOther;
    for (const std::string &entry : list.entries()) {
        if (std::find(before.begin(), before.end(), entry) != before.end())
            continue;
        const auto gate = gateFromEntry(entry);
        FUZZ_CHECK(gate, "the map editor wrote an entry it cannot draw: \"%s\"", entry.c_str());
        checkGate(*gate);
        // A move stays on the map; a turn or a new elevation keeps the left post where it was,
        // which may be the map's far edge itself.
        FUZZ_CHECK(gate->left.x >= 0 && gate->left.y >= 0 && gate->left.x <= mapSize
                && gate->left.y <= mapSize,
            "left post (%g, %g)", gate->left.x, gate->left.y);
        const auto tail = entryTail(entry);
        bool labelKept = false;
        for (const char *type :
            { "BANNERS STRPOLE", "BANNER3 CHKPOLE", "BANNER2 CHKPOLE", "BANNER1 CHKPOLE" })
            labelKept = labelKept || tail->label == type;
        for (const std::string &old : before) {
            const auto oldTail = entryTail(old);
            labelKept = labelKept || (oldTail && oldTail->label == tail->label);
        }
        FUZZ_CHECK(labelKept, "label \"%s\" is no entry's", std::string(tail->label).c_str());
    }
}

// Runs the actions the bytes spell on lists made of the input's lines.
void driveMapEditor(std::string_view text)
{
    testing::FakePrompts prompts;
    testing::RecordingSurface surface;
    Editor editor(prompts, surface);
    EditorState &s = editor.state();
    const std::vector<std::string> lines = linesOf(text, 12);
    std::vector<std::string> race, other;
    for (std::size_t i = 0; i < lines.size(); ++i)
        (i % 3 == 2 ? other : race).push_back(lines[i]);
    s.lstRace.assign(race);
    s.lstOther.assign(other);
    s.RaceCount = static_cast<std::int16_t>(race.size());
    s.OtherCount = static_cast<std::int16_t>(other.size());
    chkPrnt(s);
    MapEditor map(
        editor, prompts, [](std::string_view) { return HeightMapOutcome(HeightMapRefused {}); });

    // Every list the editor has held, for the check of what it wrote.
    std::vector<std::string> seen = lines;
    const auto remember = [&] {
        for (const GateList *l : { &s.lstRace, &s.lstOther })
            for (const std::string &e : l->entries())
                if (std::find(seen.begin(), seen.end(), e) == seen.end())
                    seen.push_back(e);
    };
    const std::size_t start = text.size() > 48 ? text.size() - 48 : 0;
    for (std::size_t i = start; i + 2 < text.size(); i += 3) {
        const auto op = static_cast<unsigned char>(text[i]);
        const ViewPoint at { static_cast<unsigned char>(text[i + 1]) * 4.0,
            static_cast<unsigned char>(text[i + 2]) * 4.0 };
        const MapList which = s.optRace.isOn() ? MapList::Race : MapList::Other;
        // Where the Lay tool's line would lay its gates, should this action lay them.
        std::vector<LayStation> stations;
        if (const auto *lay = dynamic_cast<const LayTool *>(&map.currentTool()))
            stations = lay->line().stations(lay->spacing());
        const int sizeBefore = (which == MapList::Race ? s.lstRace : s.lstOther).size();
        switch (op % 16) {
        case 0:
            map.press(at);
            break;
        case 1:
            map.drag(at);
            break;
        case 2:
            op & 16 ? map.doubleClick(at) : map.drag(at);
            break;
        case 3:
            map.release(at);
            break;
        case 4:
            map.chooseTool(op & 16 ? MapEditor::Tool::Lay : MapEditor::Tool::Edit);
            break;
        case 5:
            map.chooseTool(MapEditor::Tool::Place);
            break;
        case 6:
            map.key(static_cast<MapKey>((op >> 4) % 9));
            break;
        case 7:
            map.setZoom(1 + (op >> 4) % 4);
            break;
        case 8:
            map.useHeightMap(fuzzGround(text));
            break;
        case 9:
            map.clearHeightMap();
            break;
        case 10:
            map.putGatesOnGround();
            break;
        case 11:
            editor.choosePopupEntry(PopupEntry::mnuUndo);
            break;
        case 12:
            map.rightClick(at);
            break;
        case 13:
            (op & 16 ? s.optOther : s.optRace).turnOn();
            break;
        case 14:
            if (op & 16)
                map.setLaySpacing(static_cast<signed char>(text[i + 1]));
            else
                map.hover(at);
            break;
        default:
            map.wheel(static_cast<signed char>(text[i + 1]));
            break;
        }
        FUZZ_CHECK(map.statusLine().starts_with(map.currentTool().name()), "status \"%s\"",
            map.statusLine().c_str());
        checkMapEditor(map, seen, which);
        if (const ToolSketch *sketch = map.sketch()) {
            for (const GateGeometry &gate : sketch->gates)
                checkGate(gate);
        }
        const GateList &list = which == MapList::Race ? s.lstRace : s.lstOther;
        if (!stations.empty() && list.size() > sizeBefore && (op % 16 == 2 || op % 16 == 6)) {
            FUZZ_CHECK(list.size() - sizeBefore <= static_cast<int>(stations.size()),
                "%d gates laid from %zu proposed", list.size() - sizeBefore, stations.size());
            for (int k = sizeBefore; k < list.size(); ++k) {
                const auto gate = gateFromEntry(list.at(k));
                FUZZ_CHECK(gate, "a laid entry the map cannot draw");
                const MapPoint right = unwrappedRight(gate->left, gate->right);
                const MapPoint middle { (gate->left.x + right.x) / 2,
                    (gate->left.y + right.y) / 2 };
                // Plot's wrap mirrors a right post between 255 and 256 (255.993 becomes 0.007),
                // so a wrapped gate's middle is judged by its left post: half a radius from
                // the point.
                bool onLine = false;
                for (const LayStation &station : stations) {
                    const double half = std::hypot(
                        station.middle.x - gate->left.x, station.middle.y - gate->left.y);
                    onLine = onLine
                        || std::hypot(station.middle.x - middle.x, station.middle.y - middle.y)
                            < 2e-3
                        || (gate->wrapped
                            && (std::abs(half - 2.5) < 2e-3 || std::abs(half - 2) < 2e-3
                                || std::abs(half - 1.5) < 2e-3));
                }
                FUZZ_CHECK(onLine, "laid gate %d's middle (%g, %g) is no proposed one", k, middle.x,
                    middle.y);
            }
        }
        remember();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    if (const std::optional<GateGeometry> gate = gateFromEntry(text))
        checkGate(*gate);

    if (!startsWithNumber(text))
        FUZZ_CHECK(parseNumber(text) == 0, "no number, yet it parses to %g", parseNumber(text));

    std::array<std::string_view, 5> fields {};
    std::string_view rest = text;
    for (std::string_view &field : fields) {
        const std::size_t bar = rest.find('|');
        field = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    if (const auto next = nextGate({ fields[0], fields[1], fields[2], fields[3], fields[4] }))
        checkGate(*next);

    driveMapEditor(text);
    return 0;
}
