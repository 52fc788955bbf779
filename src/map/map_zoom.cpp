// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_zoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace orvanel {

MapZoom::MapZoom(int zoom)
    : m_zoom(std::clamp(zoom, minZoom, maxZoom))
{ }

bool MapZoom::setZoom(int zoom)
{
    const int kept = std::clamp(zoom, minZoom, maxZoom);
    const bool changed = kept != m_zoom;
    m_zoom = kept;
    return changed;
}

MapPoint MapZoom::toMap(ViewPoint point) const
{
    return { point.x / m_zoom, point.y / m_zoom };
}

std::string MapZoom::fieldText(double viewCoordinate) const
{
    // In steps of 1/z; the last step below 256, since the fields take nothing from 256 on.
    const double lastStep = mapSize * m_zoom - 1;
    const double steps = std::isfinite(viewCoordinate)
        ? std::clamp(std::round(viewCoordinate), 0.0, lastStep)
        : 0.0;
    const double value = steps / m_zoom;
    // Three decimals are enough for every 1/z from 1 to 4 within the fields' 7 characters;
    // trailing zeros and a bare point are left out, as nobody types them.
    char buffer[16];
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string text(buffer, written.ptr);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<int> dragHeading(ViewPoint from, ViewPoint to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0))
        return std::nullopt;
    // Measured from +Y towards +X.
    const double degrees = std::atan2(dx, dy) * 180 / std::numbers::pi;
    int heading = static_cast<int>(std::lround(degrees));
    heading = ((heading % 360) + 360) % 360;
    return heading;
}

} // namespace orvanel
