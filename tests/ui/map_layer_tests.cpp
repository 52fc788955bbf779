// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel {
namespace {

constexpr std::uint32_t ground = 0xff969696;
constexpr std::uint32_t ink = 0xff4646d2;

struct Layer
{
    int side;
    std::vector<std::uint32_t> pixels;

    explicit Layer(int s)
        : side(s)
        , pixels(static_cast<std::size_t>(s * s), ground)
    { }
    PixelRows rows() { return { pixels.data(), side, side, side }; }
};

bool inAny(const std::vector<PixelArea> &parts, int x, int y)
{
    for (const PixelArea &p : parts) {
        if (x >= p.left && x < p.right && y >= p.top && y < p.bottom)
            return true;
    }
    return false;
}

// A gate added at the end of a list draws over the kept layer its leg and itself; the parts
// the canvas notes for the kept marks must hold every pixel that changed, and each piece of a
// long leg some of them.
TEST(MapLayer, AGateAddedChangesOnlyThePartsItNotes)
{
    struct Case
    {
        const char *name;
        MapList list;
        std::string entry;
    };
    const std::vector<Case> cases {
        { "a race gate across the map", MapList::Race,
            "240.000 230.000  243.000 233.000  01.00 BANNER3 CHKPOLE" },
        { "a race gate near its last", MapList::Race,
            "022.000 021.000  025.000 024.000  01.00 BANNER3 CHKPOLE" },
        { "a race gate wrapped at the right edge", MapList::Race,
            "254.000 100.000  001.000 100.000  01.00 BANNER3 CHKPOLE" },
        { "a non-race gate", MapList::Other,
            "100.000 100.000  104.000 100.000  01.00 BANNER2 CHKPOLE" },
    };
    const GateReach reach { 11, { 5, -13, 5 + 8 * 6 + 2, -13 + 12 + 2 } };
    for (int zoom = 1; zoom <= 4; ++zoom) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            EditorState state;
            state.lstRace.assign({ "010.000 010.000  013.000 013.000  01.00 BANNERS STRPOLE",
                "020.000 020.000  023.000 023.000  01.00 BANNER3 CHKPOLE" });
            state.lstOther.assign({ "200.000 020.000  204.000 020.000  01.00 BANNER2 CHKPOLE" });
            const TrackMap map(state);
            const MapZoom z(zoom);
            Layer before(z.viewSize());
            drawRouteLegs(before.rows(), map, z, ink);
            drawHardGates(before.rows(), map, MapList::Other, 0, z, ink);
            drawHardGates(before.rows(), map, MapList::Race, 0, z, ink);

            GateList &list = c.list == MapList::Race ? state.lstRace : state.lstOther;
            list.append(c.entry);
            const int index = list.size() - 1;
            Layer after = before;
            const auto &gates = map.layer(c.list).gates();
            ASSERT_TRUE(gates.back().has_value());
            if (c.list == MapList::Race) {
                const PixelLine leg { heldPixel(z, gates[gates.size() - 2]->middle()),
                    heldPixel(z, gates.back()->middle()) };
                drawHardLines(after.rows(), std::span(&leg, 1), 0xff000000);
            }
            drawHardGates(after.rows(), map, c.list, index, z, 0xff000000);

            const std::vector<PixelArea> parts = addedGateParts(map, c.list, index, z, reach);
            ASSERT_FALSE(parts.empty());
            std::vector<int> changedIn(parts.size(), 0);
            int changed = 0;
            for (int y = 0; y < before.side; ++y) {
                for (int x = 0; x < before.side; ++x) {
                    const auto i = static_cast<std::size_t>(y * before.side + x);
                    if (before.pixels[i] == after.pixels[i])
                        continue;
                    ++changed;
                    ASSERT_TRUE(inAny(parts, x, y)) << "(" << x << ", " << y << ") changed";
                    for (std::size_t k = 0; k < parts.size(); ++k)
                        changedIn[k] += inAny({ parts[k] }, x, y) ? 1 : 0;
                }
            }
            EXPECT_GT(changed, 0);
            for (std::size_t k = 0; k + 1 < parts.size(); ++k)
                EXPECT_GT(changedIn[k], 0) << "leg piece " << k << " holds nothing drawn";
        }
    }
}

TEST(MapLayer, AGateNotDrawnOrOutOfTheListNotesNothing)
{
    EditorState state;
    state.lstRace.assign(
        { "010.000 010.000  013.000 013.000  01.00 BANNERS STRPOLE", "not an entry" });
    const TrackMap map(state);
    const MapZoom z(2);
    EXPECT_TRUE(addedGateParts(map, MapList::Race, 1, z, {}).empty());
    EXPECT_TRUE(addedGateParts(map, MapList::Race, 2, z, {}).empty());
    EXPECT_TRUE(addedGateParts(map, MapList::Race, -1, z, {}).empty());
    EXPECT_EQ(addedGateParts(map, MapList::Race, 0, z, {}).size(), 1u) << "no leg before it";
}

// The kept layers: drawn anew whole after a change of size or everything, the marks laid
// again whole after a redraw, and only the noted parts otherwise.
TEST(MapLayers, TrackWhatMustBeDrawnAgain)
{
    MapLayers layers;
    EXPECT_TRUE(layers.stale());
    EXPECT_TRUE(layers.resize(8, 8));
    const PixelRows rows = layers.layer();
    for (int i = 0; i < 64; ++i)
        rows.pixels[i] = ground;
    layers.drawn();
    EXPECT_FALSE(layers.stale());
    EXPECT_FALSE(layers.resize(8, 8)) << "the same size keeps the layer";
    EXPECT_FALSE(layers.stale());

    const std::vector<std::uint32_t> mark(4, 0xff000000);
    const Sprite sprite { mark.data(), 2, 2, 2, nullptr };
    layers.marked(sprite, { { 1, 1 } });
    EXPECT_TRUE(layers.markedLayer().builtWhole());
    const PixelArea part { 4, 4, 6, 6 };
    layers.changed(std::span(&part, 1));
    layers.marked(sprite, { { 1, 1 } });
    ASSERT_EQ(layers.markedLayer().builtParts().size(), 1u);
    layers.redrawMarks();
    layers.marked(sprite, { { 1, 1 } });
    EXPECT_TRUE(layers.markedLayer().builtWhole());

    EXPECT_FALSE(layers.resize(4, 4)) << "a smaller layer keeps the memory";
    EXPECT_TRUE(layers.stale());
    layers.redrawAll();
    EXPECT_TRUE(layers.stale());
    EXPECT_TRUE(layers.resize(16, 16));
}

} // namespace
} // namespace orvanel
