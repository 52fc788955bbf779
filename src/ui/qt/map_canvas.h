#pragma once

#include "map/map_zoom.h"
#include "map/track_map.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QMenu;
class QPainter;

namespace orvanel {

class Editor;

// The square view of the map: paints the ground and what the track map holds, and hands the
// mouse to the editor (a press sets the left post, a drag the heading, a right-click over a
// gate selects it and opens the lists' popup).
class MapCanvas final : public QWidget
{
    Q_OBJECT

public:
    using Background = std::function<void(QPainter &, const MapZoom &)>;

    MapCanvas(Editor &editor, TrackMap &map, QMenu &popup, QWidget *parent);

    const MapZoom &view() const { return m_view; }
    void setZoom(int zoom);
    // The gates or the ground changed: they are drawn anew at the next paint. Anything else
    // (the next gate) is drawn over what is kept.
    void redrawGates();
    void setBackground(Background background);
    // Painted over the gates, kept with them; none by default.
    void setOverlay(Background overlay);
    // A further line for a gate's tooltip; an empty text adds none.
    using GateNote = std::function<QString(MapList, int)>;
    void setGateNote(GateNote note);
    // Runs after a left press has written the left post.
    void setPressHook(std::function<void()> hook);
    // The menu over empty ground; it opens only once something has added entries to it.
    QMenu *groundMenu();

    // The map point under the pointer, while the pointer is over the view.
    std::optional<MapPoint> pointer() const { return m_pointer; }

    // The neutral ground: a grid every 16 cells.
    static void paintGrid(QPainter &painter, const MapZoom &view);

Q_SIGNALS:
    void pointerMoved();
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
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
    void paintGates(QPainter &painter, MapList which) const;
    void paintNumber(QPainter &painter, QPoint at, std::size_t number) const;
    void paintNextGate(QPainter &painter) const;
    void setPointer(std::optional<MapPoint> pointer);

    Editor &m_editor;
    TrackMap &m_map;
    QMenu &m_popup;
    QMenu *m_groundMenu = nullptr;
    MapZoom m_view;
    Background m_background = &MapCanvas::paintGrid;
    Background m_overlay;
    GateNote m_gateNote;
    std::function<void()> m_pressHook;
    std::optional<QPointF> m_pressedAt; // where the left button went down, for the drag
    std::optional<MapPoint> m_pointer;

    // The ground and every gate, kept between paints until they change.
    QImage m_layer;
    bool m_layerStale = true;
    int m_wheelRest = 0; // the part of a wheel notch not yet taken as a zoom step
    std::array<PostSprites, 2> m_sprites; // race, non-race
    QImage m_highlight;
    std::array<QImage, 10> m_digits; // the race numbers, digit by digit
};

} // namespace orvanel
