#include "qt_surface.h"

#include "system_colours.h"

#include <QPainter>
#include <QPen>

namespace orvanel {

namespace {

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QtSurface::QtSurface(QRect area)
    : m_origin(area.topLeft())
    , m_image(area.size(), QImage::Format_RGB32)
{
    m_image.fill(toQColor(systemColour(10)));
}

void QtSurface::setPenWidth(int width)
{
    m_penWidth = width;
}

void QtSurface::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    {
        // No antialiasing: the marker is in exactly its colour, and the eraser's background
        // lines leave no blended trace behind.
        QPainter painter(&m_image);
        painter.translate(-m_origin);
        painter.setPen(QPen(toQColor(colour), m_penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    changed(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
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

Rgb QtSurface::systemColor(int index) const
{
    return systemColour(index);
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
