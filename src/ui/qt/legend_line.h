// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace orvanel {

// A straight line at fixed client-area coordinates, drawn by a small transparent widget that
// covers it, so the line can be found and checked like any other control.
class LegendLine final : public QWidget
{
public:
    LegendLine(QLine line, QColor colour, int lineWidth, QWidget *parent);

    QLine line() const { return m_line; }
    QColor colour() const { return m_colour; }
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int lineWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line;
    QColor m_colour;
    int m_lineWidth;
};

} // namespace orvanel
