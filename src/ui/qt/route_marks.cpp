// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_marks.h"

#include <QPainter>

#include <cmath>

namespace orvanel {

namespace {

constexpr double markRadius = 8;
// Half the sprite's side: the ring's outer edge lies at 8 + 1 = 9 from the centre, which leaves 2
// pixels for antialiasing.
constexpr int spriteHalf = 11;
// With its pen of 3 this ring covers radii 9.5 to 12.5, clear of a mark's 7 to 9, so both show on
// one gate.
constexpr double chosenRadius = 11;

// Null when the index is outside the list or the gate has no geometry; otherwise points into the
// model's gates, so use it before they change.
const GateGeometry *geometry(RouteModel &model, const GateRef &gate)
{
    const auto &gates = model.gates(gate.list);
    if (gate.index < 0 || static_cast<std::size_t>(gate.index) >= gates.size())
        return nullptr;
    const auto &g = gates[static_cast<std::size_t>(gate.index)].geometry;
    return g ? &*g : nullptr;
}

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

// Appends without clearing corners, and skips gates without geometry.
void RouteMarks::places(const MapZoom &view, std::vector<QPoint> &corners)
{
    for (const GateRef &gate : m_model.markedGates()) {
        if (const GateGeometry *g = geometry(m_model, gate)) {
            const ViewPoint at = view.toView(g->middle());
            // Rounded before the shift: 100.6 gives 101 - 11 = 90.
            corners.emplace_back(static_cast<int>(std::lround(at.x)) - spriteHalf,
                static_cast<int>(std::lround(at.y)) - spriteHalf);
        }
    }
}

void RouteMarks::paintChosen(QPainter &painter, const MapZoom &view)
{
    if (!m_chosen)
        return;
    // The choice may outlast its gate; then nothing is drawn.
    if (const GateGeometry *g = geometry(m_model, *m_chosen)) {
        const ViewPoint at = view.toView(g->middle());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(chosenColour, 3));
        painter.drawEllipse(QPointF(at.x, at.y), chosenRadius, chosenRadius);
        painter.restore();
    }
}

} // namespace orvanel
