// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/map_editor.h"
#include "view/driver_tour.h"
#include "view/ground_renderer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QMenu;
class QPainter;
class QSpinBox;

namespace orvanel {

class DriverPicture;

// The driver's view: the track seen from the driver's seat at a race gate, in a window of its
// own beside the map. It shows what its DriverTour says, gives the tour every key, drag and
// tick of the fly-through, and gives it the lists and the height map whenever they change,
// while it is shown. Closing it only hides it.
class DriverView final : public QWidget
{
    Q_OBJECT

public:
    DriverView(MapEditor &map, QWidget *parent);
    ~DriverView() override;

    // Brought up to date with the lists and the height map first.
    const DriverTour &tour();
    DriverPicture &picture() const { return *m_picture; }
    // What the view shows now, as "Save image…" writes it.
    QImage image();
    void saveImage();
    // The camera's place and its field of view over the map, while the view is shown.
    void paintOnMap(QPainter &painter, const MapZoom &zoom);

Q_SIGNALS:
    // The camera moved, or the view was shown or hidden: the map redraws its mark.
    void cameraMoved();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The lists or the ground changed: read again before the next frame.
    void trackChanged();
    void bringUpToDate();
    void followSelection(MapList list);
    void followRouteChoice(GateRef gate);
    void tick();
    // The title, the description and the picture after the camera moved.
    void showCamera();
    void play(bool on);

    MapEditor &m_map;
    DriverTour m_tour;
    GroundRenderer m_renderer;
    DriverPicture *m_picture = nullptr;
    QSpinBox *m_speed = nullptr;
    QSpinBox *m_heightFactor = nullptr;
    QMenu *m_menu = nullptr;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_trackStale = true;
    bool m_refreshQueued = false;
    int m_groundGeneration = -1;
    int m_groundFactor = 0;
    // Last, so they end first.
    Connections m_subscriptions;
};

} // namespace orvanel
