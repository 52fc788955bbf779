// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_geometry.h"

#include <optional>
#include <string>

namespace orvanel {

// A point of the view in pixels, from its top-left corner.
struct ViewPoint
{
    double x = 0;
    double y = 0;
    friend bool operator==(const ViewPoint &, const ViewPoint &) = default;
};

// The zoom of the map, a whole number z, and how map and view coordinates meet at it: cell (x, y)
// covers the view pixels [x*z, (x+1)*z) x [y*z, (y+1)*z).
class MapZoom
{
public:
    static constexpr int minZoom = 1;
    static constexpr int maxZoom = 4;
    static constexpr int startZoom = 2;

    explicit MapZoom(int zoom = startZoom);

    int zoom() const { return m_zoom; }
    // Each returns whether the zoom changed; it stays within 1 to 4.
    bool setZoom(int zoom);
    bool zoomIn() { return setZoom(m_zoom + 1); }
    bool zoomOut() { return setZoom(m_zoom - 1); }

    // The side of the square view in pixels.
    int viewSize() const { return static_cast<int>(mapSize) * m_zoom; }

    ViewPoint toView(MapPoint point) const { return { point.x * m_zoom, point.y * m_zoom }; }
    MapPoint toMap(ViewPoint point) const;

    // The scroll offset (the view pixel at the viewport's top-left corner) that puts a map point
    // under a point of the viewport: how a zoom step keeps the cell under the pointer.
    ViewPoint scrollKeeping(MapPoint point, ViewPoint inViewport) const
    {
        const ViewPoint at = toView(point);
        return { at.x - inViewport.x, at.y - inViewport.y };
    }

    // The map coordinate under a view coordinate, rounded to 1/z of a cell and kept on the map,
    // as a user would type it: "123.5", "12", "0.25", "85.333".
    std::string fieldText(double viewCoordinate) const;

private:
    int m_zoom;
};

// The heading of a drag from one point to another, in whole degrees 0 to 359 with the gate
// calculation's convention: 0 towards +Y (down), 90 towards +X (right). Nothing for no move.
std::optional<int> dragHeading(ViewPoint from, ViewPoint to);

} // namespace orvanel
