// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvanel {

void drawRouteLegs(PixelRows rows, const TrackMap &map, const MapZoom &zoom, std::uint32_t rgb,
    const PixelArea &clip)
{
    const auto &race = map.layer(MapList::Race).gates();
    std::vector<PixelLine> legs;
    legs.reserve(race.size());
    std::optional<PixelPos> last;
    for (const auto &gate : race) {
        if (!gate)
            continue;
        const PixelPos at = heldPixel(zoom, gate->middle());
        if (last)
            legs.push_back({ *last, at });
        last = at;
    }
    drawHardLines(rows, legs, rgb, clip);
}

void drawHardGates(PixelRows rows, const TrackMap &map, MapList which, int from,
    const MapZoom &zoom, std::uint32_t rgb, const PixelArea &clip)
{
    const auto &gates = map.layer(which).gates();
    std::vector<PixelLine> lines;
    std::vector<PixelPos> posts;
    lines.reserve(gates.size());
    posts.reserve(2 * gates.size());
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < gates.size(); ++i) {
        if (!gates[i])
            continue;
        const PixelPos left = heldPixel(zoom, gates[i]->left);
        lines.push_back({ left, heldPixel(zoom, gates[i]->lineEnd) });
        posts.push_back(left);
        posts.push_back(heldPixel(zoom, gates[i]->right));
    }
    drawHardLines(rows, lines, rgb, clip);
    fillSquares(rows, posts, 2, rgb, clip);
}

void drawHardMarks(PixelRows rows, const TrackMap &map, const GroundMarks &marks,
    const MapZoom &zoom, std::uint32_t rgb, std::optional<MapList> only, int from,
    const PixelArea &clip)
{
    std::vector<PixelPos> posts;
    for (const MapList which : { MapList::Other, MapList::Race }) {
        if (only && *only != which)
            continue;
        const auto &checks = marks.checks(which);
        const auto &gates = map.layer(which).gates();
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0));
             i < checks.size() && i < gates.size(); ++i) {
            if (!checks[i] || !checks[i]->off() || !gates[i])
                continue;
            if (checks[i]->left() && checks[i]->left()->off())
                posts.push_back(heldPixel(zoom, gates[i]->left));
            if (checks[i]->right() && checks[i]->right()->off())
                posts.push_back(heldPixel(zoom, gates[i]->right));
        }
    }
    outlineSquares(rows, posts, hardMarkHalf, rgb, clip);
}

std::vector<PixelArea> addedGateParts(
    const TrackMap &map, MapList which, int index, const MapZoom &zoom, const GateReach &reach)
{
    std::vector<PixelArea> parts;
    const auto &gates = map.layer(which).gates();
    if (index < 0 || static_cast<std::size_t>(index) >= gates.size()
        || !gates[static_cast<std::size_t>(index)])
        return parts;
    const GateGeometry &gate = *gates[static_cast<std::size_t>(index)];
    PixelArea part { 0, 0, 0, 0 };
    bool first = true;
    const auto add = [&](const PixelArea &area) {
        if (first) {
            part = area;
            first = false;
            return;
        }
        part = { std::min(part.left, area.left), std::min(part.top, area.top),
            std::max(part.right, area.right), std::max(part.bottom, area.bottom) };
    };
    for (const MapPoint p : { gate.left, gate.right, gate.lineEnd }) {
        const PixelPos at = heldPixel(zoom, p);
        add({ at.x - reach.around, at.y - reach.around, at.x + reach.around + 1,
            at.y + reach.around + 1 });
    }
    if (which == MapList::Race) {
        const PixelPos left = heldPixel(zoom, gate.left);
        add({ left.x + reach.number.left, left.y + reach.number.top, left.x + reach.number.right,
            left.y + reach.number.bottom });
        for (int i = index - 1; i >= 0; --i) {
            const auto &before = gates[static_cast<std::size_t>(i)];
            if (!before)
                continue;
            const PixelPos from = heldPixel(zoom, before->middle());
            const PixelPos to = heldPixel(zoom, gate.middle());
            const int pieces = std::max(
                1, (std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + 15) / 16);
            PixelPos start = from;
            for (int k = 1; k <= pieces; ++k) {
                const auto along = [&](int a, int b) {
                    return a + static_cast<int>(std::lround(double(b - a) * k / pieces));
                };
                const PixelPos end { along(from.x, to.x), along(from.y, to.y) };
                parts.push_back({ std::min(start.x, end.x) - 1, std::min(start.y, end.y) - 1,
                    std::max(start.x, end.x) + 2, std::max(start.y, end.y) + 2 });
                start = end;
            }
            break;
        }
    }
    parts.push_back(part);
    return parts;
}

bool MapLayers::resize(int width, int height)
{
    if (width == m_width && height == m_height && hasLayer())
        return false;
    const std::size_t size = static_cast<std::size_t>(std::max(width, 0))
        * static_cast<std::size_t>(std::max(height, 0));
    const bool moved = size > m_capacity || !hasLayer();
    if (moved) {
        m_pixels.reset(new std::uint32_t[std::max<std::size_t>(size, 1)]);
        m_capacity = size;
    }
    m_width = width;
    m_height = height;
    m_stale = true;
    return moved;
}

} // namespace orvanel
