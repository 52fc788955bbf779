// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_surface.h"

#include "qt_colour.h"
#include "system_colours.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace orvanel {

namespace {

bool isWhole(float v)
{
    // Far beyond any window, so the conversion to int below is exact and cannot overflow.
    return std::nearbyint(v) == v && std::fabs(v) < 1e6f;
}

} // namespace

QtSurface::QtSurface(QRect area)
    : m_origin(area.topLeft())
    , m_image(area.size(), QImage::Format_RGB32)
{
    m_image.fill(toQColor(systemColour(10)));
    m_shown = m_image.copy();
}

void QtSurface::setPenWidth(int width)
{
    m_penWidth = width;
}

void QtSurface::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    if (!fillRow(x1, y1, x2, y2, colour)) {
        // No antialiasing: the marker is in exactly its colour, and the eraser's background
        // lines leave no blended trace behind.
        QPainter painter(&m_image);
        painter.translate(-m_origin);
        painter.setPen(QPen(toQColor(colour), m_penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    changed(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

// The eraser draws its square as one-pixel rows; a painter for each row costs more than the
// row itself. The pen covers exactly the pixels from one end to the other, both included.
bool QtSurface::fillRow(float x1, float y1, float x2, float y2, Rgb colour)
{
    if (m_penWidth != 1 || y1 != y2 || !isWhole(x1) || !isWhole(x2) || !isWhole(y1))
        return false;
    const int y = static_cast<int>(y1) - m_origin.y();
    const int left = std::max(static_cast<int>(std::min(x1, x2)) - m_origin.x(), 0);
    const int right
        = std::min(static_cast<int>(std::max(x1, x2)) - m_origin.x(), m_image.width() - 1);
    if (y < 0 || y >= m_image.height() || left > right)
        return true;
    auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(y));
    std::fill(row + left, row + right + 1, qRgb(colour.red, colour.green, colour.blue));
    return true;
}

void QtSurface::circle(float cx, float cy, float radius, Rgb colour)
{
    {
        QPainter painter(&m_image);
        painter.translate(-m_origin);
        painter.setPen(QPen(toQColor(colour), m_penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(cx, cy), radius, radius);
    }
    changed(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius));
}

void QtSurface::drawn()
{
    if (m_drawn)
        m_drawn();
}

QRect QtSurface::takeAltered(const QRect &area)
{
    const QRect inImage = area.translated(-m_origin).intersected(m_image.rect());
    int left = inImage.right() + 1;
    int right = inImage.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
        const auto *now = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        const auto *was = reinterpret_cast<const QRgb *>(m_shown.constScanLine(y));
        int first = inImage.left();
        while (first <= inImage.right() && now[first] == was[first])
            ++first;
        if (first > inImage.right())
            continue;
        int last = inImage.right();
        while (now[last] == was[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    const QRect altered(QPoint(left, top), QPoint(right, bottom));
    for (int y = altered.top(); y <= altered.bottom(); ++y) {
        std::copy_n(reinterpret_cast<const QRgb *>(m_image.constScanLine(y)) + left,
            altered.width(), reinterpret_cast<QRgb *>(m_shown.scanLine(y)) + left);
    }
    return altered.translated(m_origin);
}

Rgb QtSurface::systemColour(int index) const
{
    return orvanel::systemColour(index);
}

void QtSurface::changed(const QRectF &drawn)
{
    if (!m_changed)
        return;
    const int margin = m_penWidth + 1;
    const QRect touched = drawn.toAlignedRect()
                              .adjusted(-margin, -margin, margin, margin)
                              .intersected(QRect(m_origin, m_image.size()));
    if (!touched.isEmpty())
        m_changed(touched);
}

} // namespace orvanel
