// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/map_editor.h"
#include "ui/map_layer.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QPainter;

namespace orvanel {

// The square view of the whole map at the map editor's zoom: paints the height map (or a grid),
// the route, the gates, the marks of gates off the ground, the next gate and the current tool's
// preview, all as the map editor holds them, and hands the mouse to it. A right-click opens
// what the map editor asks for: the lists' popup or the menu over empty ground.
class MapCanvas final : public QWidget
{
    Q_OBJECT

public:
    MapCanvas(MapEditor &map, QMenu &popup, QWidget *parent);

    const MapZoom &zoom() const { return m_map.zoom(); }
    // The gates, the height map or the zoom changed: drawn anew at the next paint. Anything
    // else (the next gate, a preview) is drawn over what is kept.
    void redrawGates();
    // A gate added at the end of a list: drawn over the kept picture where that is the same as
    // drawing everything anew but for what overlaps it, else everything is drawn anew.
    void addGate(MapList which, int index);
    // The menu over empty ground.
    QMenu *groundMenu() const { return m_groundMenu; }
    // Opens a menu that a right-click opens, at a point of the view, as the keyboard asks for it.
    void openMenu(MapMenu menu, ViewPoint at);
    // Painted over the gates and under the next gate and the preview, at every paint.
    void setOverlay(std::function<void(QPainter &)> paint) { m_overlay = std::move(paint); }
    // The driver's view's camera, painted over the overlay.
    void setCameraOverlay(std::function<void(QPainter &)> paint)
    {
        m_cameraOverlay = std::move(paint);
    }
    // Marks over the gates, all of one picture, each at a top-left corner the function gives
    // (none when it returns no picture). They are kept in a copy of the gates' picture, where
    // only those that come or go, and the gates added under them, are drawn again.
    using MarkPlaces = std::function<const QImage *(std::vector<QPoint> &corners)>;
    void setKeptMarks(MarkPlaces places) { m_markPlaces = std::move(places); }
    // The kept marks drawn again whole over the gates' picture as it is, at the next paint.
    void redrawMarks()
    {
        m_layers.redrawMarks();
        update();
    }

    // The warning colour of a post off the ground.
    static constexpr QColor markColour { 255, 96, 0 };

Q_SIGNALS:
    // A middle-button drag, by so many pixels.
    void panned(QPoint by);
    // A wheel turn over the view, at that point of it.
    void wheelTurned(QPointF at, int angleDelta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Small pictures of the posts, drawn once and copied to every gate.
    struct PostSprites
    {
        QImage dot;
        QImage ring;
        QImage pole;
    };

    void makeSprites();
    void drawLayer();
    // The part of the layer addGate drew over, for the kept marks.
    void noteLayerChange(MapList which, int index);
    void paintBackground();
    // The gates of a list from one index on; the selected one's highlight with them all.
    void paintGates(QPainter &painter, MapList which, int from = 0);
    // The rings of flagged posts: every list, or one from an index on.
    void paintMarks(QPainter &painter, std::optional<MapList> only = std::nullopt, int from = 0);
    void paintNumber(QPainter &painter, QPoint at, std::size_t number) const;
    void paintDashedGate(QPainter &painter, const GateGeometry &gate, MapList which) const;
    // A tool's line, its leg on to the pointer and the gates it would lay, dashed.
    void paintSketch(QPainter &painter, const ToolSketch &sketch);

    MapEditor &m_map;
    QMenu &m_popup;
    QMenu *m_groundMenu = nullptr;
    std::function<void(QPainter &)> m_overlay;
    std::function<void(QPainter &)> m_cameraOverlay;
    std::optional<QPoint> m_panFrom; // global position of the middle button, while it pans

    // The ground and every gate, kept between paints until they change, with the kept marks
    // over a copy of it; m_layer paints into the layers' pixels.
    MapLayers m_layers;
    QImage m_layer;
    MarkPlaces m_markPlaces;
    std::vector<QPoint> m_marksNow;
    // The blocks of the kept marks' ring, worked out again only when another ring comes.
    qint64 m_markBlocksOf = 0;
    SpriteBlocks m_markBlocks;
    // The height map at each zoom it has been painted at, until the next one is loaded.
    std::array<QImage, MapZoom::maxZoom + 1> m_scaledGround;
    int m_scaledGeneration = -1;
    std::array<PostSprites, 2> m_sprites; // race, non-race
    QImage m_highlight;
    QImage m_markSprite;
    std::array<QImage, 10> m_digits; // the race numbers, digit by digit
    // A tool's line and gates, as they were at that generation of theirs, for that list.
    QImage m_sketchPicture;
    int m_sketchGeneration = -1;
    MapList m_sketchList = MapList::Race;
};

} // namespace orvanel
