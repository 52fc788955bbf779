#include "app_icon.h"

#include <QPainter>

namespace orvanel {

void paintAppIcon(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, 32, 32), QColor(212, 208, 200));

    // A gate of two posts with its banner on the green ground of the input fields, with a
    // thin grid.
    painter.setPen(QPen(QColor(0, 64, 0), 1));
    painter.setBrush(QColor(0, 128, 0));
    painter.drawRect(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(QPen(QColor(0, 160, 0), 1));
    for (int i = 8; i < 30; i += 7) {
        painter.drawLine(QPointF(i + 0.5, 2), QPointF(i + 0.5, 30));
        painter.drawLine(QPointF(2, i + 0.5), QPointF(30, i + 0.5));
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

} // namespace orvanel
