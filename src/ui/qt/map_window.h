// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/map_editor.h"

#include <QWidget>

#include <memory>

class QAction;
class QHBoxLayout;
class QImage;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace orvanel {

class DriverView;
class MapCanvas;
class RouteMarks;
class RoutePanel;

// The track map: a second view of the editor's state, beside the main window. It shows what
// the map editor holds and hands it every event; closing it only hides it. The map scrolls
// where it is larger than the screen allows the window to be.
class MapWindow final : public QWidget
{
    Q_OBJECT

public:
    // popup is the lists' popup.
    MapWindow(MapEditor &map, QMenu &popup, QWidget *parent);
    ~MapWindow() override;

    MapEditor &mapEditor() const { return m_map; }
    MapCanvas &canvas() const { return *m_canvas; }
    QScrollArea &scrollArea() const { return *m_scroll; }
    // Nothing until the route is first shown.
    RoutePanel *routePanel() const { return m_routePanel; }
    // Nothing until the driver's view is first opened.
    DriverView *driverView() const { return m_driverView; }
    // Opens the driver's view (built the first time) and raises it.
    void showDriverView();
    // The map as the view shows it, and below it the profile while the route panel is shown.
    QImage viewImage() const;
    // "Save image…": that image, through the save dialog.
    void saveImage();

    // Sized to the map at its zoom, as far as the screen's available area allows.
    void fitToScreen();
    // Opens beside the main window's frame, within the screen's available area.
    void placeBeside(const QRect &mainFrame);
    // The Menu key and Shift+F10: the menu a right-click opens, over the selected gate when it
    // is in view, else over empty ground at the middle of the view.
    void openKeyboardMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void mapChanged(MapUpdate update);
    void showTool();
    // Builds the panel and the marks when the route is first shown, then shows or hides them.
    void showRoute();
    void refreshStatus();
    void zoomAbout(QPointF at, int angleDelta);
    QSize wantedSize(QSize room) const;
    QRect availableArea() const;
    // The window manager's frame arrives after the window is shown: the window is fitted
    // again with it, and kept within the available area when it is moved past its edge.
    void keepOnScreen();

    MapEditor &m_map;
    QToolBar *m_toolBar = nullptr;
    QAction *m_place = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_lay = nullptr;
    QAction *m_laySpacing = nullptr; // the spin box's place in the tool bar
    QAction *m_route = nullptr;
    QAction *m_driver = nullptr;
    QHBoxLayout *m_mapRow = nullptr; // the map, and the route panel beside it once shown
    QScrollArea *m_scroll = nullptr;
    MapCanvas *m_canvas = nullptr;
    QLabel *m_status = nullptr;
    RoutePanel *m_routePanel = nullptr;
    DriverView *m_driverView = nullptr;
    std::unique_ptr<RouteMarks> m_routeMarks;
    QSize m_frame; // the frame's size around the window when it was last fitted
    bool m_fitting = false;
    // Last, so it ends first: nothing reaches the window once it is going.
    Connection m_subscription;
};

} // namespace orvanel
