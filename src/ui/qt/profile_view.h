// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/route_model.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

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

private:
    void draw();

    RouteModel &m_model;
    QImage m_picture;
    std::uint64_t m_drawnGeneration = 0;
};

} // namespace orvanel
