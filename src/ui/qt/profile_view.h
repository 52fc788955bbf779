// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/soft_raster.h"
#include "route/route_model.h"

#include <QImage>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace orvanel {

// The race route's elevation as the route model's profile gives it: the ground as a filled
// band, the legs as lines (a buried one in red), the gates as numbered dots. The picture is
// kept; after a change of the profile only the part right of the first change is drawn again,
// where the frame stays the same. Hovering shows what is under the pointer.
class ProfileView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor groundColour { 176, 150, 112 };
    static constexpr QColor legColour { 70, 70, 210 };
    static constexpr QColor buriedColour { 220, 0, 0 };

    ProfileView(RouteModel &model, QWidget *parent);

    QSize sizeHint() const override { return { 420, 160 }; }

    // The picture as the next paint shows it, brought up to date if the profile changed.
    const QImage &picture();
    // The model's profile changed: the picture is brought up to date now, and the part drawn
    // again, which it returns, is repainted. Before the view is first shown, the next paint
    // draws it whole.
    QRect profileChanged();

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

    // Whether the kept picture is of the view's size, in its pixels.
    bool pictureFits() const;
    // Brings the picture up to date with the model's profile; the part drawn again, empty when
    // it was current.
    QRect bringUpToDate();
    // The drawn profile onto the picture from a view x on, to the right edge.
    void paintProfile(QImage &picture, qreal ratio, int fromX);
    // How far left of a gate's place its dot and number reach, in the view's pixels.
    int reachLeft(std::size_t gates, qreal ratio) const;
    // The dot whose centre is at this place in pixels of this ratio, drawn at the place's
    // quarter-pixel phase with its centre that far into the pixel at (dotReach, dotReach); as a
    // sprite with its rows' spans, valid until the ratio changes.
    Sprite dot(double x, double y, qreal ratio);
    const Number &number(int index);
    static int dotReach(qreal ratio);

    RouteModel &m_model;
    QImage m_picture;
    // The profile the picture shows; none when it must be drawn whole.
    std::shared_ptr<const ElevationProfile> m_drawn;
    struct Dot
    {
        QImage image;
        std::vector<SpriteSpan> spans;
        std::vector<SpriteSpan> opaque;
        SpriteBlocks blocks;
        // The picture as a sprite with the above, made once with them.
        Sprite sprite;
    };
    std::array<Dot, dotPhases * dotPhases> m_dots;
    qreal m_dotRatio = 0;
    std::vector<Number> m_numbers;
    // The ground's outline in the view and in pixels, kept for their room between drawings.
    std::vector<ViewPoint> m_ground;
    std::vector<PixelPoint> m_outline;
    BandRoom m_bandRoom;
    // Each gate's dot in a drawing with its place, where it is drawn.
    struct PlacedDot
    {
        Sprite sprite;
        int x = 0;
        int y = 0;
        bool drawn = false;
    };
    std::vector<PlacedDot> m_placedDots;
};

} // namespace orvanel
