#pragma once

#include "map/map_zoom.h"
#include "ui/track_height_map.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPainter;

namespace orvanel {

class Editor;
class MapWindow;

// The height map in the window: its menu entries, dropping a file on the map, and in the map
// window the grey ground under the gates, the grey level on the status line, the press that
// takes Zval from the ground, and the marks and tips of gates off the ground. Nothing of it
// runs, and no image code loads, until a height map is asked for.
class GroundBinding final : public QObject
{
    Q_OBJECT

public:
    GroundBinding(Editor &editor, Prompts &prompts);
    ~GroundBinding() override;

    TrackHeightMap &ground() { return m_ground; }

    // "Load height map…" and "Clear height map"; afterLoad runs after a load from this menu.
    void addMenuEntries(QMenu &menu, std::function<void()> afterLoad = {});
    void attach(MapWindow &window);

    // The warning colour of a post off the ground.
    static constexpr QColor markColour { 255, 96, 0 };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void groundChanged();
    void paintGround(QPainter &painter, const MapZoom &view);
    void paintMarks(QPainter &painter, const MapZoom &view) const;
    void takeZvalFromGround();

    Editor &m_editor;
    TrackHeightMap m_ground;
    Connection m_subscription;
    QPointer<MapWindow> m_window;
    std::vector<QPointer<QAction>> m_clearActions;
    // The ground at the zoom it was last painted at.
    QImage m_scaled;
    int m_scaledZoom = 0;
};

} // namespace orvanel
