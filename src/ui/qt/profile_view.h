// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/route_model.h"

#include <QImage>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvanel {

// The race route's elevation as the route model's profile gives it: the ground as a filled
// band, the legs as lines (a buried one in red), the gates as numbered dots. The picture is
// kept until the profile or the size changes; hovering shows what is under the pointer.
class ProfileView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor groundColour { 176, 150, 112 };
    static constexpr QColor legColour { 70, 70, 210 };
    static constexpr QColor buriedColour { 220, 0, 0 };

    ProfileView(RouteModel &model, QWidget *parent);

    QSize sizeHint() const override { return { 420, 160 }; }

    // The picture as the next paint shows it, drawn anew if the profile changed.
    const QImage &picture();

Q_SIGNALS:
    // A click on a gate's dot, with the gate's index in the race list.
    void gateClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A race number as drawn, laid out once.
    struct Number
    {
        QStaticText text;
        int advance = -1;
    };
    static constexpr int dotPhases = 4;

    // Whether the kept picture shows the model's profile at the view's size.
    bool pictureCurrent();
    // The picture drawn anew.
    void draw();
    // The profile onto a painter over the whole view, in its pixels of this ratio.
    void paintProfile(QPainter &painter, qreal ratio);
    // The dot whose centre is at this place in pixels of this ratio, drawn at the place's
    // quarter-pixel phase with its centre that far into the pixel at (dotReach, dotReach).
    const QImage &dot(double x, double y, qreal ratio);
    const Number &number(int index);
    static int dotReach(qreal ratio);

    RouteModel &m_model;
    QImage m_picture;
    std::uint64_t m_drawnGeneration = 0;
    // The profile last drawn straight onto the window, and at which size.
    std::optional<std::uint64_t> m_paintedGeneration;
    QSize m_paintedSize;
    std::array<QImage, dotPhases * dotPhases> m_dots;
    qreal m_dotRatio = 0;
    std::vector<Number> m_numbers;
};

} // namespace orvanel
