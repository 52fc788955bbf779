// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver_picture.h"

#include "image_pixels.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvanel {

DriverPicture::DriverPicture(DriverTour &tour, GroundRenderer &renderer, QWidget *parent)
    : QWidget(parent)
    , m_tour(tour)
    , m_renderer(renderer)
{
    setObjectName("driverPicture");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DriverPicture::redraw()
{
    m_stale = true;
    update();
}

const QImage &DriverPicture::picture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_stale = true;
    }
    if (m_stale && !m_picture.isNull()) {
        m_renderer.render(pixelRows(m_picture), m_tour.camera(), m_tour.gates());
        m_stale = false;
    }
    return m_picture;
}

void DriverPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void DriverPicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position();
    else if (event->button() == Qt::RightButton)
        Q_EMIT menuAsked(event->globalPosition().toPoint());
}

void DriverPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton))
        return;
    // A pixel of drag turns the view by a pixel's share of the field of view: the ground under
    // the pointer keeps to it across, as far as a pinhole allows.
    const QPointF by = event->position() - *m_dragFrom;
    m_dragFrom = event->position();
    const double perPixel = view::horizontalFieldOfView / std::max(width(), 1);
    // A larger heading turns to the left: a drag to the right turns the view to the right, a
    // drag up looks up.
    m_tour.look(-by.x() * perPixel, -by.y() * perPixel);
    redraw();
    Q_EMIT looked();
}

void DriverPicture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_dragFrom.reset();
}

} // namespace orvanel
