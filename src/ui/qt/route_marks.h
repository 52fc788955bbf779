// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_zoom.h"
#include "route/route_check.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

class QPainter;

namespace orvanel {

// The route's marks on the map: a ring round the middle of every gate a finding names, and a
// wider one round the gate last chosen from the route panel, which may lie in a list that
// takes no input and so shows no selection of its own. Painted over the gates, from the
// route check's own reading of the lists.
class RouteMarks
{
public:
    static constexpr QColor markColour { 220, 0, 160 };
    static constexpr QColor chosenColour { 255, 255, 0 };

    explicit RouteMarks(RouteCheck &check)
        : m_check(check)
    { }

    // The top-left corners of the rings, one for each gate a finding names, in the view, and the
    // ring to copy there; no ring while the check is hidden.
    const QImage *places(const MapZoom &view, std::vector<QPoint> &corners);
    // A ring, premultiplied.
    const QImage &sprite();
    void paintChosen(QPainter &painter, const MapZoom &view);

private:
    RouteCheck &m_check;
    std::vector<ViewPoint> m_middles;
    QImage m_sprite;
};

} // namespace orvanel
