#pragma once

#include "ui/surface.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace orvanel {

// The window's drawing surface: a persistent image of the client area. The window paints it
// under its controls, so what is drawn stays through covering, minimising and repainting.
class QtSurface final : public Surface
{
public:
    explicit QtSurface(QSize size);

    void setPenWidth(int width) override;
    void line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void circle(float cx, float cy, float radius, Rgb colour) override;
    Rgb systemColor(int index) const override;

    const QImage &image() const { return m_image; }
    int penWidth() const { return m_penWidth; }
    // Told the part of the image that a drawing call changed, so the window can repaint it.
    void onChanged(std::function<void(const QRect &)> changed) { m_changed = std::move(changed); }

private:
    void changed(const QRectF &drawn);

    QImage m_image;
    int m_penWidth = 1;
    std::function<void(const QRect &)> m_changed;
};

} // namespace orvanel
