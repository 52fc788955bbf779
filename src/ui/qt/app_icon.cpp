// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace orvanel {

void paintAppIcon(QPainter &painter, IconGround ground)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool grey = ground == IconGround::WindowGrey;
    if (grey)
        painter.fillRect(QRectF(0, 0, 32, 32), QColor(212, 208, 200));

    // A gate of two posts with its banner on the green ground of the input fields, with a
    // thin grid. On a transparent ground the tile's corners are rounded.
    painter.setPen(QPen(QColor(0, 64, 0), 1));
    painter.setBrush(QColor(0, 128, 0));
    const QRectF tile(1.5, 1.5, 29, 29);
    const QPen gridPen(QColor(0, 160, 0), 1);
    if (grey) {
        painter.drawRect(tile);
        painter.setPen(gridPen);
        for (int i = 8; i < 30; i += 7) {
            painter.drawLine(QPointF(i + 0.5, 2), QPointF(i + 0.5, 30));
            painter.drawLine(QPointF(2, i + 0.5), QPointF(30, i + 0.5));
        }
    } else {
        // The grid's line ends stay inside the rounded corners. The grid is cut to the tile as
        // a shape, not by a clip: Qt's SVG writer leaves clips out, and the scalable icon would
        // show the line ends past the corners.
        QPainterPath rounded;
        rounded.addRoundedRect(tile, 4, 4);
        painter.drawPath(rounded);
        QPainterPath grid;
        for (int i = 8; i < 30; i += 7) {
            grid.moveTo(i + 0.5, 2);
            grid.lineTo(i + 0.5, 30);
            grid.moveTo(2, i + 0.5);
            grid.lineTo(30, i + 0.5);
        }
        painter.fillPath(
            QPainterPathStroker(gridPen).createStroke(grid).intersected(rounded), gridPen.color());
    }

    // The gate: a yellow banner between a left and a right post in the results' dark red.
    const QPointF left(8.5, 23.5);
    const QPointF right(23.5, 9.5);
    painter.setPen(QPen(QColor(255, 255, 0), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(left, right);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.setBrush(QColor(192, 0, 0));
    painter.drawEllipse(left, 4, 4);
    painter.drawEllipse(right, 4, 4);
}

void paintCheckpointIcon(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // A white page with its top right corner folded down.
    QPainterPath page;
    page.moveTo(5.5, 1.5);
    page.lineTo(20.5, 1.5);
    page.lineTo(27.5, 8.5);
    page.lineTo(27.5, 30.5);
    page.lineTo(5.5, 30.5);
    page.closeSubpath();
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(page);
    QPainterPath fold;
    fold.moveTo(20.5, 1.5);
    fold.lineTo(20.5, 8.5);
    fold.lineTo(27.5, 8.5);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPath(fold);

    // The program's tile on the lower part of the page.
    painter.save();
    painter.translate(8, 11);
    painter.scale(17 / 32.0, 17 / 32.0);
    paintAppIcon(painter, IconGround::Transparent);
    painter.restore();
}

QImage drawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_RGB888);
    icon.fill(QColor(212, 208, 200));
    QPainter painter(&icon);
    painter.scale(size / 32.0, size / 32.0);
    paintAppIcon(painter);
    painter.end();
    return icon;
}

QImage drawThemeIcon(int size, bool checkpointFile)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.scale(size / 32.0, size / 32.0);
    if (checkpointFile)
        paintCheckpointIcon(painter);
    else
        paintAppIcon(painter, IconGround::Transparent);
    painter.end();
    return icon;
}

} // namespace orvanel
