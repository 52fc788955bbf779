// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/driver_tour.h"
#include "view/ground_renderer.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace orvanel {

// The driver's view itself: blits what the renderer drew for the tour's camera, drawn again
// only after a change, and hands a left drag to the tour as a look-around.
class DriverPicture final : public QWidget
{
    Q_OBJECT

public:
    DriverPicture(DriverTour &tour, GroundRenderer &renderer, QWidget *parent);

    // The picture as it is shown now, drawn first where it is out of date.
    const QImage &picture();
    // The camera or the scene changed: drawn anew at the next paint.
    void redraw();
    bool isStale() const { return m_stale; }

    QSize sizeHint() const override { return { 960, 540 }; }
    QSize minimumSizeHint() const override { return { 320, 180 }; }

Q_SIGNALS:
    // A drag turned the view.
    void looked();
    // A right-click at that global position.
    void menuAsked(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DriverTour &m_tour;
    GroundRenderer &m_renderer;
    QImage m_picture;
    bool m_stale = true;
    std::optional<QPointF> m_dragFrom;
};

} // namespace orvanel
