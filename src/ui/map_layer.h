// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/ground_marks.h"
#include "map/map_zoom.h"
#include "map/track_map.h"
#include "raster/fast_floor.h"
#include "raster/hard_raster.h"
#include "raster/marked_layer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvanel {

// The pixel that holds a map point at a zoom.
inline PixelPos heldPixel(const MapZoom &zoom, MapPoint point)
{
    const ViewPoint at = zoom.toView(point);
    return { static_cast<int>(fastFloor(at.x)), static_cast<int>(fastFloor(at.y)) };
}

// The race route's legs in list order, each from the pixel that holds a gate's middle to the
// next gate's; gates that are not drawn are passed over.
void drawRouteLegs(PixelRows rows, const TrackMap &map, const MapZoom &zoom, std::uint32_t rgb,
    const PixelArea &clip = {});

// A list's gates from one index on as the map draws thousands of them: each line one pixel wide
// and each post a square of 5 x 5 pixels over the lines.
void drawHardGates(PixelRows rows, const TrackMap &map, MapList which, int from,
    const MapZoom &zoom, std::uint32_t rgb, const PixelArea &clip = {});

// The side of the warning square round each flagged post at thousands of gates, and its
// outline: every list (non-race first, as they are drawn) or one from an index on.
inline constexpr int hardMarkHalf = 6;
void drawHardMarks(PixelRows rows, const TrackMap &map, const GroundMarks &marks,
    const MapZoom &zoom, std::uint32_t rgb, std::optional<MapList> only = std::nullopt,
    int from = 0, const PixelArea &clip = {});

// How far from a gate's pixels the map draws for it: the posts' pictures and marks reach this
// far round each post, and a race gate's number lies in a box at this offset from the pixel of
// its left post.
struct GateReach
{
    int around = 0;
    PixelArea number { 0, 0, 0, 0 };
};

// The parts of the map that a gate added at the end of a list draws over: round its posts and
// line end, its number, and for a race gate its route leg from the drawn gate before it, in
// short pieces, so that a leg across the map does not take the whole rectangle it spans.
std::vector<PixelArea> addedGateParts(
    const TrackMap &map, MapList which, int index, const MapZoom &zoom, const GateReach &reach);

// The map's kept pictures: the layer of the ground and every gate, kept between paints until
// they change, and a copy of it with the kept marks over it.
class MapLayers
{
public:
    // The layer's pixels at this size; its pixels are undefined after a change of size, which
    // makes it stale. Returns whether the memory moved.
    bool resize(int width, int height);
    PixelRows layer() { return { m_pixels.get(), m_width, m_height, m_width }; }
    bool hasLayer() const { return m_pixels != nullptr; }

    bool stale() const { return m_stale; }
    // The gates, the height map or the zoom changed: drawn anew whole at the next paint.
    void redrawAll() { m_stale = true; }
    // The layer was drawn anew whole.
    void drawn()
    {
        m_stale = false;
        m_marked.layerRedrawn();
    }
    // These parts of the layer were drawn over.
    void changed(std::span<const PixelArea> parts) { m_marked.layerChanged(parts); }
    // The kept marks laid again whole over the layer at the next paint.
    void redrawMarks() { m_marked.layerRedrawn(); }
    // The layer with the kept marks over it, brought up to date.
    PixelRows marked(const Sprite &mark, std::vector<PixelPos> corners)
    {
        return m_marked.update(layer(), mark, std::move(corners));
    }
    const MarkedLayer &markedLayer() const { return m_marked; }

private:
    // Never cleared, and kept at its largest size: a zoom step draws every pixel anyway.
    std::unique_ptr<std::uint32_t[]> m_pixels;
    std::size_t m_capacity = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_stale = true;
    MarkedLayer m_marked;
};

} // namespace orvanel
