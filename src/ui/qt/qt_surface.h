// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/surface.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace orvanel {

// The window's drawing surface: a persistent image of the part of the client area that the
// program draws in. The window paints it under its controls, so what is drawn stays through
// covering, minimising and repainting. Drawing calls take client-area pixels; whatever falls
// outside the kept area is dropped.
class QtSurface final : public Surface
{
public:
    explicit QtSurface(QRect area);

    void setPenWidth(int width) override;
    void line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void circle(float cx, float cy, float radius, Rgb colour) override;
    Rgb systemColour(int index) const override;
    void drawn() override;

    // The kept pixels; image pixel (0, 0) is the client pixel origin().
    const QImage &image() const { return m_image; }
    QPoint origin() const { return m_origin; }
    // Told the part of the client area that a drawing call changed, so the window can repaint
    // it.
    void onChanged(std::function<void(const QRect &)> changed) { m_changed = std::move(changed); }
    // Told when one drawing is done, after its calls' changes.
    void onDrawn(std::function<void()> drawn) { m_drawn = std::move(drawn); }
    // The smallest rectangle of client pixels in area that differ from when this was last
    // asked, the kept picture of them brought up to date: a window repaints only what a
    // drawing really altered, and nothing when it put back the pixels that were there (the
    // eraser clears the whole square before each marker).
    QRect takeAltered(const QRect &area);

private:
    // Draws a one-pixel row without a painter; false when the line is not one.
    bool fillRow(float x1, float y1, float x2, float y2, Rgb colour);
    void changed(const QRectF &drawn);

    QPoint m_origin;
    QImage m_image;
    QImage m_shown; // the pixels as takeAltered last saw them
    int m_penWidth = 1;
    std::function<void(const QRect &)> m_changed;
    std::function<void()> m_drawn;
};

} // namespace orvanel
