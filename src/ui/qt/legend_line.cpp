// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "legend_line.h"

#include <QPainter>
#include <QPen>

namespace orvanel {

namespace {

// Room around the line for the widest pen the legend uses.
constexpr int penMargin = 2;

} // namespace

LegendLine::LegendLine(QLine line, QColor colour, int lineWidth, QWidget *parent)
    : QWidget(parent)
    , m_line(line)
    , m_colour(colour)
    , m_lineWidth(lineWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QRect box = QRect(line.p1(), line.p2()).normalized();
    setGeometry(box.adjusted(-penMargin, -penMargin, penMargin, penMargin));
}

void LegendLine::setLineWidth(int lineWidth)
{
    if (lineWidth == m_lineWidth)
        return;
    m_lineWidth = lineWidth;
    update();
}

void LegendLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(m_line.translated(-pos()));
}

} // namespace orvanel
