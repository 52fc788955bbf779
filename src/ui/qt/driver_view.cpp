// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver_view.h"

#include "driver_picture.h"
#include "latin1.h"
#include "view_image.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace orvanel {

namespace {

// How long the field of view's sides are drawn on the map, in cells.
constexpr double fieldOnMap = 24;
constexpr QColor cameraColour(230, 0, 0);

} // namespace

DriverView::DriverView(MapEditor &map, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_map(map)
{
    setObjectName("driverView");
    // No fixed name: a screen reader reads the window by its title, the gate it stands at.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_picture = new DriverPicture(m_tour, m_renderer, this);
    m_picture->setAccessibleName("Driver's view");

    const auto spin = [this](const char *name, const char *caption, const char *accessible, int low,
                          int high, int value) {
        auto *label = new QLabel(QString::fromLatin1(caption), this);
        auto *box = new QSpinBox(this);
        box->setObjectName(name);
        box->setAccessibleName(QString::fromLatin1(accessible));
        box->setRange(low, high);
        box->setValue(value);
        // The keys belong to the view; a click still reaches the box.
        box->setFocusPolicy(Qt::ClickFocus);
        label->setBuddy(box);
        return std::pair { label, box };
    };
    const auto [speedLabel, speed] = spin("driverSpeed", "Speed (cells per second)",
        "Fly-through speed in cells per second", static_cast<int>(DriverTour::minSpeed),
        static_cast<int>(DriverTour::maxSpeed), static_cast<int>(DriverTour::defaultSpeed));
    const auto [factorLabel, factor] = spin("driverHeightFactor", "Height factor", "Height factor",
        view::minHeightFactor, view::maxHeightFactor, 1);
    m_speed = speed;
    m_heightFactor = factor;
    connect(m_speed, &QSpinBox::valueChanged, this, [this](int value) { m_tour.setSpeed(value); });
    connect(m_heightFactor, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_tour.setHeightFactor(value))
            showCamera();
    });

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(6, 2, 6, 2);
    controls->addWidget(speedLabel);
    controls->addWidget(m_speed);
    controls->addSpacing(16);
    controls->addWidget(factorLabel);
    controls->addWidget(m_heightFactor);
    controls->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_picture, 1);
    layout->addLayout(controls);

    m_menu = new QMenu(this);
    m_menu->setObjectName("driverMenu");
    m_menu->setAccessibleName("Driver's view menu");
    QAction *save = m_menu->addAction(QStringLiteral("Save image…"));
    save->setObjectName("mnuDriverSaveImage");
    connect(save, &QAction::triggered, this, &DriverView::saveImage);
    connect(m_picture, &DriverPicture::menuAsked, this, [this](QPoint at) { m_menu->popup(at); });
    connect(m_picture, &DriverPicture::looked, this, &DriverView::cameraMoved);

    // The fly-through's ticks; each moves the camera by the time that really passed.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(15);
    connect(&m_timer, &QTimer::timeout, this, &DriverView::tick);

    EditorState &state = m_map.state();
    for (const MapList which : { MapList::Race, MapList::Other }) {
        GateList &list = which == MapList::Race ? state.lstRace : state.lstOther;
        m_subscriptions += list.changed.connect([this, which](ListChange change) {
            if (change.kind == ListChange::Kind::Selection)
                followSelection(which);
            else if (change.kind != ListChange::Kind::Enabled)
                trackChanged();
        });
    }
    // The height map, and a gate chosen from the route panel's rows or the profile's dots.
    m_subscriptions += m_map.changed.connect([this](MapUpdate) {
        if (m_groundGeneration != m_map.heightMapGeneration())
            trackChanged();
    });
    m_subscriptions
        += m_map.routeCheck().gateChosen.connect([this](GateRef gate) { followRouteChoice(gate); });

    m_picture->setFocus();
    resize(sizeHint());
    bringUpToDate();
    const auto selected = state.lstRace.selected();
    if (selected >= 0)
        m_tour.goToRaceGate(selected);
    showCamera();
}

DriverView::~DriverView() = default;

const DriverTour &DriverView::tour()
{
    bringUpToDate();
    return m_tour;
}

void DriverView::trackChanged()
{
    m_trackStale = true;
    if (!isVisible() || m_refreshQueued)
        return;
    // Once, after the action that changed them: a Load changes the lists entry by entry.
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            if (m_trackStale) {
                bringUpToDate();
                showCamera();
            }
        },
        Qt::QueuedConnection);
}

void DriverView::bringUpToDate()
{
    const HeightMap *ground = m_map.heightMap();
    if (m_groundGeneration != m_map.heightMapGeneration()
        || m_groundFactor != m_tour.heightFactor()) {
        m_renderer.setGround(ground, m_tour.heightFactor());
        m_groundGeneration = m_map.heightMapGeneration();
        m_groundFactor = m_tour.heightFactor();
        m_trackStale = true;
    }
    if (!m_trackStale)
        return;
    const EditorState &state = m_map.state();
    m_tour.setTrack(state.lstRace.entries(), state.lstOther.entries(), ground);
    m_trackStale = false;
    m_picture->redraw();
}

void DriverView::followSelection(MapList list)
{
    if (list != MapList::Race || !isVisible())
        return;
    const int selected = m_map.state().lstRace.selected();
    if (selected < 0)
        return;
    bringUpToDate();
    if (m_tour.goToRaceGate(selected))
        showCamera();
}

void DriverView::followRouteChoice(GateRef gate)
{
    if (gate.list != MapList::Race || !isVisible())
        return;
    bringUpToDate();
    if (m_tour.goToRaceGate(gate.index))
        showCamera();
}

void DriverView::showCamera()
{
    bringUpToDate();
    if (m_tour.heightFactor() != m_groundFactor)
        bringUpToDate();
    setWindowTitle(toQString(m_tour.title()));
    const QString description = toQString(m_tour.description());
    setAccessibleDescription(description);
    m_picture->setAccessibleDescription(description);
    if (!m_tour.playing() && m_timer.isActive())
        m_timer.stop();
    m_picture->redraw();
    Q_EMIT cameraMoved();
}

void DriverView::play(bool on)
{
    bringUpToDate();
    if (on) {
        m_tour.play();
        if (m_tour.playing()) {
            m_clock.start();
            m_timer.start();
        }
    } else {
        m_tour.pause();
        m_timer.stop();
    }
    showCamera();
}

void DriverView::tick()
{
    const double seconds = m_clock.nsecsElapsed() / 1e9;
    m_clock.start();
    bringUpToDate();
    if (m_tour.advance(seconds))
        showCamera();
    else
        m_timer.stop();
}

void DriverView::keyPressEvent(QKeyEvent *event)
{
    bringUpToDate();
    bool moved = false;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        moved = m_tour.step(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        moved = m_tour.step(-1);
        break;
    case Qt::Key_Home:
        moved = m_tour.first();
        break;
    case Qt::Key_End:
        moved = m_tour.last();
        break;
    case Qt::Key_Space:
        play(!m_tour.playing());
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (moved) {
        m_timer.stop();
        showCamera();
    }
}

void DriverView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    bringUpToDate();
    showCamera();
}

void DriverView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_tour.playing())
        m_tour.pause();
    m_timer.stop();
    Q_EMIT cameraMoved();
}

QImage DriverView::image()
{
    bringUpToDate();
    return m_picture->picture();
}

void DriverView::saveImage()
{
    saveViewImage(image(), m_map.prompts(), "Driver1.png");
}

void DriverView::paintOnMap(QPainter &painter, const MapZoom &zoom)
{
    if (!isVisible())
        return;
    bringUpToDate();
    const Camera camera = m_tour.camera();
    const auto at = [&](double along, double turn) {
        const double heading = camera.heading + turn;
        const ViewPoint p = zoom.toView(
            { camera.x + along * std::sin(heading), camera.y + along * std::cos(heading) });
        return QPointF(p.x, p.y);
    };
    const QPointF eye = at(0, 0);
    const double half = view::horizontalFieldOfView / 2;
    QPainterPath field(eye);
    field.lineTo(at(fieldOnMap, half));
    field.lineTo(at(fieldOnMap, -half));
    field.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = cameraColour;
    fill.setAlpha(48);
    painter.setPen(QPen(cameraColour, 1.5));
    painter.setBrush(fill);
    painter.drawPath(field);
    painter.setBrush(cameraColour);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(eye, 4, 4);
    painter.restore();
}

} // namespace orvanel
