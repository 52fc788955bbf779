// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_window.h"

#include "scroll_bar_pictures.h"

#include "driver_view.h"
#include "dropped_files.h"
#include "latin1.h"
#include "map/lay_line.h"
#include "map_canvas.h"
#include "profile_view.h"
#include "route_marks.h"
#include "route_panel.h"
#include "ui/keyboard_menu.h"
#include "ui/window_placement.h"
#include "view_image.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace orvanel {

namespace {

// One line of text whose size does not follow its text: the window's width is the map's, a
// longer line is cut at the edge, and the height is one line of the font. So a new line of
// text, as after every Plot, needs no measuring of it for the window's layout.
class StatusLine final : public QLabel
{
public:
    using QLabel::QLabel;

    // Both hints agree, so the layout sees one size whatever the text is; QLabel's own hints would
    // measure the text and change with it.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        // Only the margins count towards the width. With a font 16 high, a margin of 0 and
        // contents margins of 1 at top and bottom, the height is 18 for an empty line and a long
        // one alike.
        const QMargins m = contentsMargins();
        return { m.left() + m.right() + 2 * margin(),
            fontMetrics().height() + m.top() + m.bottom() + 2 * margin() };
    }
};

// The one local file a drag carries, as file system bytes.
std::optional<std::string> draggedFile(const QMimeData *mime)
{
    const auto files = droppedFiles(mime);
    // No usable list, an empty one and several files all count as no file, so the three drag
    // handlers give the same answer for the same drag.
    if (!files || files->size() != 1)
        return std::nullopt;
    return files->front();
}

// The route panel's width beside the map: the profile's own width and the panel's margins.
constexpr int routePanelWidth = 430;

// Passes on width and height rather than QRect's right() and bottom(), which lie one pixel inside
// the real edge.
ScreenRect toScreenRect(const QRect &r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

} // namespace

MapWindow::MapWindow(MapEditor &map, QMenu &popup, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_map(map)
{
    setObjectName("trackMap");
    setWindowTitle("Track map");
    setAccessibleName("Track map");
    // A second view: closing it never ends the program, closing the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("mapTools");
    m_toolBar->setAccessibleName("Map tools");
    m_toolBar->setFocusPolicy(Qt::NoFocus);
    auto *tools = new QActionGroup(this);
    tools->setExclusive(true);
    const auto addTool = [&](const char *name, const char *text, Qt::Key key, const char *tip,
                             MapEditor::Tool tool) {
        QAction *action = m_toolBar->addAction(QString::fromLatin1(text));
        action->setObjectName(name);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(key));
        action->setToolTip(QString::fromLatin1(tip));
        tools->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool] { m_map.chooseTool(tool); });
        if (QWidget *button = m_toolBar->widgetForAction(action)) {
            button->setAccessibleName(QStringLiteral("%1 tool").arg(QString::fromLatin1(text)));
            button->setFocusPolicy(Qt::NoFocus);
        }
        return action;
    };
    m_place = addTool("toolPlace", "Place", Qt::Key_P,
        "Place (P): a press sets the left post, a drag the heading, Enter plots",
        MapEditor::Tool::Place);
    m_edit = addTool("toolEdit", "Edit", Qt::Key_E,
        "Edit (E): drag a left post to move a gate, a right post to turn it; arrows move the "
        "selected gate, Delete deletes it",
        MapEditor::Tool::Edit);
    m_lay = addTool("toolLay", "Lay", Qt::Key_L,
        "Lay (L): clicks draw a line, Enter or a double click lays gates along it every "
        "spacing; Backspace takes the last point back, Escape drops the line",
        MapEditor::Tool::Lay);
    auto *spacing = new QSpinBox(m_toolBar);
    spacing->setObjectName("laySpacing");
    spacing->setAccessibleName(QStringLiteral("Lay spacing in cells"));
    spacing->setToolTip(QStringLiteral("The cells between the gates the Lay tool lays"));
    spacing->setRange(LayLine::minSpacing, LayLine::maxSpacing);
    spacing->setValue(m_map.laySpacing());
    spacing->setSuffix(QStringLiteral(" cells"));
    // Typing into it must not take the map's keys (Enter lays, Backspace takes a point back).
    spacing->setFocusPolicy(Qt::ClickFocus);
    connect(
        spacing, &QSpinBox::valueChanged, this, [this](int cells) { m_map.setLaySpacing(cells); });
    m_laySpacing = m_toolBar->addWidget(spacing);
    m_toolBar->addSeparator();
    m_route = m_toolBar->addAction(QStringLiteral("Route"));
    m_route->setObjectName("toolRoute");
    m_route->setCheckable(true);
    m_route->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_route->setToolTip(QStringLiteral(
        "Route (Ctrl+R): shows or hides the check of the race route and its elevation profile"));
    connect(m_route, &QAction::triggered, this, [this](bool on) { m_map.showRoute(on); });
    if (QWidget *button = m_toolBar->widgetForAction(m_route)) {
        button->setAccessibleName(QStringLiteral("Route panel"));
        button->setFocusPolicy(Qt::NoFocus);
    }

    m_driver = m_toolBar->addAction(QStringLiteral("Driver's view"));
    m_driver->setObjectName("toolDriverView");
    m_driver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_driver->setToolTip(QStringLiteral(
        "Driver's view (Ctrl+D): the track seen from the driver's seat, gate by gate"));
    connect(m_driver, &QAction::triggered, this, &MapWindow::showDriverView);
    if (QWidget *button = m_toolBar->widgetForAction(m_driver)) {
        button->setAccessibleName(QStringLiteral("Driver's view"));
        button->setFocusPolicy(Qt::NoFocus);
    }

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("mapScroll");
    m_scroll->setAccessibleName("Track map scroll area");
    m_scroll->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the map across"));
    m_scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the map down"));
    m_scroll->viewport()->setAccessibleName(QStringLiteral("Visible part of the map"));
    // Qt holds each scroll bar in a container widget of its own, which a screen reader lists too.
    const auto nameHolder = [this](QScrollBar *bar, const QString &name) {
        QWidget *holder = bar->parentWidget();
        if (holder && holder != m_scroll)
            holder->setAccessibleName(name);
    };
    nameHolder(m_scroll->horizontalScrollBar(), QStringLiteral("Scroll bar across"));
    nameHolder(m_scroll->verticalScrollBar(), QStringLiteral("Scroll bar down"));
    // The map's bars are as long as the window: their last looks are kept and copied.
    // A child of the window, which ends it after the bars (child widgets end first).
    auto *barStyle = new ScrollBarPictures;
    barStyle->setParent(this);
    m_scroll->horizontalScrollBar()->setStyle(barStyle);
    m_scroll->verticalScrollBar()->setStyle(barStyle);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_canvas = new MapCanvas(m_map, popup, m_scroll);
    m_scroll->setWidget(m_canvas);
    // The last entry of the menu over empty ground.
    QAction *saveImage = m_canvas->groundMenu()->addAction(QStringLiteral("Save image…"));
    saveImage->setObjectName("mnuSaveImage");
    connect(saveImage, &QAction::triggered, this, &MapWindow::saveImage);

    m_status = new StatusLine(this);
    m_status->setObjectName("mapStatus");
    // No name of its own: a label is read by its text, which a fixed name would hide.
    m_status->setTextFormat(Qt::PlainText);
    // A longer line never widens the window: the map decides its size.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    // The map at the window's top-left corner, the route panel beside it once shown, the tools
    // beneath them over the status line.
    m_mapRow = new QHBoxLayout;
    m_mapRow->setContentsMargins(0, 0, 0, 0);
    m_mapRow->setSpacing(2);
    m_mapRow->addWidget(m_scroll, 1);
    layout->addLayout(m_mapRow, 1);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_status);

    connect(m_canvas, &MapCanvas::panned, this, [this](QPoint by) {
        m_scroll->horizontalScrollBar()->setValue(
            m_scroll->horizontalScrollBar()->value() + by.x());
        m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->value() + by.y());
    });
    connect(m_canvas, &MapCanvas::wheelTurned, this, &MapWindow::zoomAbout);
    // The Menu key comes as a context menu event; Shift+F10 as a key, whatever has the focus.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setObjectName("keyMapMenu");
    connect(menuKey, &QShortcut::activated, this, &MapWindow::openKeyboardMenu);
    m_subscription = m_map.changed.connect([this](MapUpdate update) { mapChanged(update); });
    setFocusPolicy(Qt::StrongFocus);
    showTool();
    refreshStatus();
    fitToScreen();
}

MapWindow::~MapWindow()
{
    // The view paints from the map editor; nothing reaches it from there any more.
    m_subscription = {};
}

void MapWindow::mapChanged(MapUpdate update)
{
    if (has(update, MapUpdate::Zoom)) {
        m_canvas->redrawGates();
        fitToScreen();
    } else if (has(update, MapUpdate::Layer)) {
        m_canvas->redrawGates();
    } else if (has(update, MapUpdate::Appended)) {
        m_canvas->addGate(m_map.appendedGate().list, m_map.appendedGate().index);
    }
    if (has(update, mapOverlay))
        m_canvas->update();
    if (has(update, MapUpdate::Tool))
        showTool();
    if (has(update, MapUpdate::Route))
        showRoute();
    refreshStatus();
}

void MapWindow::showTool()
{
    const MapEditor::Tool tool = m_map.tool();
    const QSignalBlocker blockPlace(m_place);
    const QSignalBlocker blockEdit(m_edit);
    const QSignalBlocker blockLay(m_lay);
    m_place->setChecked(tool == MapEditor::Tool::Place);
    m_edit->setChecked(tool == MapEditor::Tool::Edit);
    m_lay->setChecked(tool == MapEditor::Tool::Lay);
    m_laySpacing->setVisible(tool == MapEditor::Tool::Lay);
}

void MapWindow::showRoute()
{
    const bool shown = m_map.routeCheck().shown();
    {
        const QSignalBlocker block(m_route);
        m_route->setChecked(shown);
    }
    if (!m_routePanel) {
        if (!shown)
            return;
        m_routeMarks = std::make_unique<RouteMarks>(m_map.routeCheck());
        m_routePanel = new RoutePanel(m_map.routeCheck(), this);
        m_routePanel->setFixedWidth(routePanelWidth);
        m_routePanel->hide();
        m_mapRow->addWidget(m_routePanel);
        m_canvas->setKeptMarks([this](std::vector<QPoint> &corners) {
            return m_routeMarks->places(m_map.zoom(), corners);
        });
        m_canvas->setOverlay(
            [this](QPainter &painter) { m_routeMarks->paintChosen(painter, m_map.zoom()); });
    }
    if (m_routePanel->isVisibleTo(this) == shown)
        return;
    m_routePanel->setVisible(shown);
    fitToScreen();
}

void MapWindow::showDriverView()
{
    if (!m_driverView) {
        m_driverView = new DriverView(m_map, this);
        m_canvas->setCameraOverlay(
            [this](QPainter &painter) { m_driverView->paintOnMap(painter, m_map.zoom()); });
        connect(m_driverView, &DriverView::cameraMoved, m_canvas, qOverload<>(&QWidget::update));
    }
    m_driverView->show();
    m_driverView->raise();
    m_driverView->activateWindow();
}

// Renders the whole canvas, with the parts scrolled out of view, and puts it together with the
// profile when the panel is on screen.
QImage MapWindow::viewImage() const
{
    // The size is in device pixels: a canvas of 512 at a ratio of 1.5 gives 768. Setting the same
    // ratio on the image then lets the canvas paint in its usual coordinates and fill it.
    QImage map(m_canvas->size() * m_canvas->devicePixelRatioF(), QImage::Format_RGB32);
    map.setDevicePixelRatio(m_canvas->devicePixelRatioF());
    m_canvas->render(&map);
    if (m_routePanel && m_routePanel->isVisible()) {
        const QImage &profile = m_routePanel->profile().picture();
        // The namespace has to be named, since the member viewImage() hides the free function.
        return orvanel::viewImage(map, &profile);
    }
    return orvanel::viewImage(map, nullptr);
}

void MapWindow::saveImage()
{
    saveViewImage(viewImage(), m_map.prompts());
}

void MapWindow::refreshStatus()
{
    m_status->setText(toQString(m_map.statusLine()));
}

QRect MapWindow::availableArea() const
{
    const QScreen *on = screen();
    // With no screen the result is an empty rectangle, which fitToScreen() takes as a sign to do
    // nothing.
    return on ? on->availableGeometry() : QRect();
}

// The size without the window frame at which the map shows whole, or as much of it as the room
// allows. Calling it changes nothing.
QSize MapWindow::wantedSize(QSize room) const
{
    const int side = m_map.zoom().viewSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // Two spacings, for the gaps between the three rows: map, tool bar and status line.
    const int around = m_toolBar->sizeHint().height() + m_status->sizeHint().height() + 2 * spacing
        + margins.top() + margins.bottom();
    // The route panel, when shown, takes its width beside the map; the map scrolls in the rest.
    const int panel = m_routePanel && m_routePanel->isVisibleTo(this)
        ? routePanelWidth + m_mapRow->spacing()
        : 0;
    // Stays at zero or above when the room is narrower than the panel.
    const QSize mapRoom(std::max(room.width() - panel, 0), room.height());
    int width = side;
    int height = side + around;
    // A scroll bar on one axis takes room from the other, which may need its own bar then.
    bool vertical = height > mapRoom.height();
    bool horizontal = width > mapRoom.width();
    // Take a side of 1024, 60 around it and a bar of 16. In a room of 1030 by 1000 the height 1084
    // needs a vertical bar, which makes the width 1040, so a horizontal bar is needed too.
    if (vertical)
        horizontal = width + bar > mapRoom.width();
    // The same the other way: in a room of 1000 by 1090 the height 1084 fits until the horizontal
    // bar makes it 1100. No third check is needed, because a vertical bar added here means the
    // horizontal one is already there.
    if (horizontal)
        vertical = height + bar > mapRoom.height();
    width += vertical ? bar : 0;
    height += horizontal ? bar : 0;
    // Each axis is cut to its room. The panel's width is added after the cut, so the map gives way
    // and the panel keeps its full width.
    return { std::min(width, mapRoom.width()) + panel, std::min(height, room.height()) };
}

void MapWindow::fitToScreen()
{
    const QRect available = availableArea();
    if (available.isEmpty() || m_fitting)
        return;
    // resize() and move() below can call moveEvent() and resizeEvent(), and through keepOnScreen()
    // this method again; the flag stops that loop.
    m_fitting = true;
    // The frame the window manager adds, known once the window has been shown.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const QSize room = available.size() - frame;
    const QSize wanted = wantedSize(room);
    // The maximum goes first, because resize() is held to it and an old, smaller one would stop
    // the window from growing. The user can still make the window smaller, but not larger than the
    // map needs.
    setMaximumSize(wanted);
    resize(wanted);
    // Kept within the available area when it grows.
    const QRect placed = frameGeometry();
    // right() is the last pixel inside, hence the + 1. With an area from 0 to 1919, a window 1040
    // wide at x 1000 goes to 1919 + 1 - 1040 = 880. The outer max lets the left edge win if the
    // window is wider than the area.
    const int x
        = std::max(available.left(), std::min(placed.x(), available.right() + 1 - placed.width()));
    const int y
        = std::max(available.top(), std::min(placed.y(), available.bottom() + 1 - placed.height()));
    if (x != placed.x() || y != placed.y())
        move(x, y);
    m_frame = frame;
    m_fitting = false;
}

// Refits after a move or resize, but only if the frame's size differs from that of the last fit or
// the window reaches outside the available area. A window the user made smaller within the area is
// left as it is.
void MapWindow::keepOnScreen()
{
    if (!isVisible() || m_fitting)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect available = availableArea();
    if (frame != m_frame || !available.contains(frameGeometry()))
        fitToScreen();
}

void MapWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    keepOnScreen();
}

void MapWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepOnScreen();
}

void MapWindow::placeBeside(const QRect &mainFrame)
{
    // Fitted first, since the place is worked out from the window's final size. The frame is added
    // to it because width() and height() leave it out, while move() places the frame's corner.
    fitToScreen();
    const QSize frame = frameGeometry().size() - geometry().size();
    const ScreenRect at = orvanel::placeBeside(toScreenRect(mainFrame), width() + frame.width(),
        height() + frame.height(), toScreenRect(availableArea()));
    move(at.x, at.y);
}

void MapWindow::zoomAbout(QPointF at, int angleDelta)
{
    // The cell under the pointer, and where the pointer stands in the visible part.
    const MapPoint cell = m_map.zoom().toMap({ at.x(), at.y() });
    // The canvas's origin is negative in the viewport once scrolled: at canvas x 500, scrolled by
    // 300, the pointer stands at 500 - 300 = 200 in the visible part.
    const QPointF inViewport = at + QPointF(m_canvas->mapTo(m_scroll->viewport(), QPoint()));
    // When the editor does not take the turn, the scroll position is left alone.
    if (!m_map.wheel(angleDelta))
        return;
    // zoom() is read again here to get the new scale, and with it the scroll position that puts
    // the cell back under the pointer.
    const ViewPoint keep = m_map.zoom().scrollKeeping(cell, { inViewport.x(), inViewport.y() });
    m_scroll->horizontalScrollBar()->setValue(static_cast<int>(std::lround(keep.x)));
    m_scroll->verticalScrollBar()->setValue(static_cast<int>(std::lround(keep.y)));
}

void MapWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            m_map.zoomIn();
            event->accept();
            return;
        }
        if (key == Qt::Key_Minus) {
            m_map.zoomOut();
            event->accept();
            return;
        }
    }
    std::optional<MapKey> mapKey;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        mapKey = MapKey::Enter;
        break;
    case Qt::Key_Escape:
        mapKey = MapKey::Escape;
        break;
    case Qt::Key_Delete:
        mapKey = MapKey::Delete;
        break;
    case Qt::Key_Backspace:
        mapKey = MapKey::Backspace;
        break;
    case Qt::Key_F:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            mapKey = MapKey::F;
        break;
    case Qt::Key_Left:
        mapKey = MapKey::Left;
        break;
    case Qt::Key_Right:
        mapKey = MapKey::Right;
        break;
    case Qt::Key_Up:
        mapKey = MapKey::Up;
        break;
    case Qt::Key_Down:
        mapKey = MapKey::Down;
        break;
    default:
        break;
    }
    if (mapKey && m_map.key(*mapKey)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MapWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    event->accept();
    openKeyboardMenu();
}

void MapWindow::openKeyboardMenu()
{
    const QWidget *viewport = m_scroll->viewport();
    const QRect visible = QRect(m_canvas->mapFrom(viewport, QPoint(0, 0)), viewport->size())
                              .intersected(m_canvas->rect());
    const KeyboardMenu menu = keyboardMenu(m_map,
        { double(visible.x()), double(visible.y()), double(visible.width()),
            double(visible.height()) });
    m_canvas->openMenu(menu.menu, menu.at);
}

// Decides by the number of files alone; whether the file is a height map is left to the loading
// after the drop.
void MapWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MapWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (draggedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MapWindow::dropEvent(QDropEvent *event)
{
    // The path is copied out as a string now, because the mime data belongs to the drop and may be
    // gone when the queued call runs.
    const auto file = draggedFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    // Accepted before the file is read, so the other program learns that the drop was taken, not
    // whether the map loaded. The queued call is tied to this window and is discarded if the
    // window is destroyed first.
    event->acceptProposedAction();
    // After the drop has ended: a refusal's message box must not run inside the drag and drop
    // exchange with the program the file came from.
    QMetaObject::invokeMethod(
        this, [this, path = *file] { m_map.loadHeightMap(path); }, Qt::QueuedConnection);
}

} // namespace orvanel
