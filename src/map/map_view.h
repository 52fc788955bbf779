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
};

// The map shown at a whole-number zoom z: cell (x, y) covers the view pixels [x*z, (x+1)*z) x
// [y*z, (y+1)*z).
class MapView
{
public:
    static constexpr int minZoom = 1;
    static constexpr int maxZoom = 4;
    static constexpr int startZoom = 2;

    explicit MapView(int zoom = startZoom);

    int zoom() const { return m_zoom; }
    // Each returns whether the zoom changed; it stays within 1 to 4.
    bool setZoom(int zoom);
    bool zoomIn() { return setZoom(m_zoom + 1); }
    bool zoomOut() { return setZoom(m_zoom - 1); }

    // The side of the square view in pixels.
    int viewSize() const { return static_cast<int>(mapSize) * m_zoom; }

    ViewPoint toView(MapPoint point) const;
    MapPoint toMap(ViewPoint point) const;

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
