// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_marks.h"

#include "raster/fast_floor.h"

#include <QPainter>

namespace orvanel {

namespace {

constexpr double markRadius = 8;
// Half the sprite's side: the ring's outer edge lies at 8 + 1 = 9 from the centre, which leaves 2
// pixels for antialiasing.
constexpr int spriteHalf = 11;
// With its pen of 3 this ring covers radii 9.5 to 12.5, clear of a mark's 7 to 9, so both show on
// one gate.
constexpr double chosenRadius = 11;

} // namespace

const QImage &RouteMarks::sprite()
{
    // One ring drawn once and copied to each gate, as the map's other marks are.
    if (m_sprite.isNull()) {
        m_sprite = QImage(2 * spriteHalf, 2 * spriteHalf, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised.
        m_sprite.fill(Qt::transparent);
        QPainter p(&m_sprite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(markColour, 2, Qt::DashLine));
        p.drawEllipse(QPointF(spriteHalf, spriteHalf), markRadius, markRadius);
    }
    return m_sprite;
}

const QImage *RouteMarks::places(const MapZoom &view, std::vector<QPoint> &corners)
{
    if (!m_check.shown())
        return nullptr;
    m_middles.clear();
    m_check.markPlaces(view, m_middles);
    for (const ViewPoint &at : m_middles) {
        corners.emplace_back(static_cast<int>(fastLround(at.x)) - spriteHalf,
            static_cast<int>(fastLround(at.y)) - spriteHalf);
    }
    return &sprite();
}

void RouteMarks::paintChosen(QPainter &painter, const MapZoom &view)
{
    if (const auto at = m_check.chosenPlace(view)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(chosenColour, 3));
        painter.drawEllipse(QPointF(at->x, at->y), chosenRadius, chosenRadius);
        painter.restore();
    }
}

} // namespace orvanel
