#include "map_canvas.h"

#include "latin1.h"
#include "ui/editor.h"
#include "window_layout.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <vector>

namespace orvanel {

namespace {

constexpr QColor ground(150, 150, 150);
constexpr QColor gridLine(132, 132, 132);
constexpr QColor highlight(255, 255, 0);
constexpr int gridStep = 16;
constexpr double postRadius = 3;

QColor listColour(MapList which)
{
    const Rgb rgb = which == MapList::Race ? colour::blue : colour::cyan;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPointF shown(const MapView &view, MapPoint point)
{
    const ViewPoint p = view.toView(point);
    return { p.x, p.y };
}

QString gateTip(MapList which, int index, const std::string &entry)
{
    const QString kind = which == MapList::Race ? QStringLiteral("Race gate %1: ")
                                                : QStringLiteral("Non-race gate %1: ");
    return kind.arg(index + 1) + toQString(entry);
}

} // namespace

MapCanvas::MapCanvas(Editor &editor, TrackMap &map, QMenu &popup, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_map(map)
    , m_popup(popup)
{
    setObjectName("mapView");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(m_view.viewSize(), m_view.viewSize());
}

void MapCanvas::setZoom(int zoom)
{
    if (!m_view.setZoom(zoom))
        return;
    setFixedSize(m_view.viewSize(), m_view.viewSize());
    update();
    Q_EMIT zoomChanged();
}

void MapCanvas::setBackground(Background background)
{
    m_background = background ? std::move(background) : Background(&MapCanvas::paintGrid);
    update();
}

QMenu *MapCanvas::groundMenu()
{
    if (!m_groundMenu) {
        m_groundMenu = new QMenu(this);
        m_groundMenu->setObjectName("mapGroundMenu");
    }
    return m_groundMenu;
}

void MapCanvas::paintGrid(QPainter &painter, const MapView &view)
{
    const int size = view.viewSize();
    painter.fillRect(0, 0, size, size, ground);
    painter.setPen(QPen(gridLine, 0));
    std::vector<QLine> lines;
    for (int cell = gridStep; cell < static_cast<int>(mapSize); cell += gridStep) {
        const int at = cell * view.zoom();
        lines.emplace_back(at, 0, at, size - 1);
        lines.emplace_back(0, at, size - 1, at);
    }
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_background(painter, m_view);
    painter.setRenderHint(QPainter::Antialiasing);

    // The route through the race gates, in list order, under the gates themselves.
    const auto &race = m_map.layer(MapList::Race).gates();
    QPolygonF route;
    route.reserve(static_cast<qsizetype>(race.size()));
    for (const auto &gate : race) {
        if (gate)
            route << shown(m_view, gate->middle());
    }
    QColor routeColour = listColour(MapList::Race);
    routeColour.setAlpha(160);
    painter.setPen(QPen(routeColour, 1));
    painter.drawPolyline(route);

    paintGates(painter, MapList::Other);
    paintGates(painter, MapList::Race);
    paintNextGate(painter);
}

void MapCanvas::paintGates(QPainter &painter, MapList which) const
{
    const QColor colour = listColour(which);
    const auto &gates = m_map.layer(which).gates();
    const int selected = m_map.list(which).selected();

    // Lines and rings in one go each; the posts' dots after them, on top.
    std::vector<QLineF> lines;
    lines.reserve(gates.size());
    QPainterPath rings;
    QPainterPath dots;
    QPainterPath poles;
    for (const auto &gate : gates) {
        if (!gate)
            continue;
        const QPointF left = shown(m_view, gate->left);
        lines.emplace_back(left, shown(m_view, gate->lineEnd));
        rings.addEllipse(shown(m_view, gate->right), postRadius, postRadius);
        if (gate->startPole)
            poles.addRect(left.x() - 4, left.y() - 4, 8, 8);
        else
            dots.addEllipse(left, postRadius, postRadius);
    }

    if (selected >= 0 && static_cast<std::size_t>(selected) < gates.size() && gates[selected]) {
        const GateGeometry &gate = *gates[static_cast<std::size_t>(selected)];
        painter.setPen(QPen(highlight, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shown(m_view, gate.left), shown(m_view, gate.lineEnd));
        painter.setBrush(highlight);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(shown(m_view, gate.left), 7, 7);
        painter.drawEllipse(shown(m_view, gate.right), 6, 6);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.setPen(QPen(colour, 1.5));
    painter.drawPath(rings);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(dots);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(poles);
    painter.setBrush(Qt::NoBrush);

    if (which != MapList::Race)
        return;
    // The race order, beside each left post.
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(colour);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        if (gates[i]) {
            const QPointF left = shown(m_view, gates[i]->left);
            painter.drawText(QPointF(left.x() + 5, left.y() - 5), QString::number(i + 1));
        }
    }
}

void MapCanvas::paintNextGate(QPainter &painter) const
{
    const std::optional<GateGeometry> &next = m_map.nextGate();
    if (!next)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(listColour(m_map.currentList()), 2, Qt::DashLine));
    painter.drawLine(shown(m_view, next->left), shown(m_view, next->lineEnd));
    painter.setPen(QPen(listColour(m_map.currentList()), 1.5, Qt::DotLine));
    // Rings at both posts: the plotted gate's dot shows through the left one.
    painter.drawEllipse(shown(m_view, next->left), postRadius + 2, postRadius + 2);
    painter.drawEllipse(shown(m_view, next->right), postRadius, postRadius);
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton) {
        m_pressedAt = at;
        // Written as typed, so the input filter sees them exactly as keys.
        EditorState &s = m_editor.state();
        for (auto [field, coordinate] : { std::pair { &s.X1val, at.x() }, { &s.Y1val, at.y() } }) {
            const std::string text = m_view.fieldText(coordinate);
            m_editor.editField(*field, text, text.size());
        }
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        const QPoint global = event->globalPosition().toPoint();
        if (const auto hit = m_map.gateAt(m_view, { at.x(), at.y() })) {
            // As over the lists: only the enabled list takes it.
            GateList &list
                = hit->list == MapList::Race ? m_editor.state().lstRace : m_editor.state().lstOther;
            if (m_editor.openPopup(list)) {
                m_editor.selectRow(list, hit->index);
                m_popup.popup(global);
            }
        } else if (m_groundMenu && !m_groundMenu->isEmpty()) {
            m_groundMenu->popup(global);
        }
        return;
    }
    QWidget::mousePressEvent(event);
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    setPointer(m_view.toMap({ at.x(), at.y() }));
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    // A hand that shakes on the press is no drag yet.
    if ((at - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    const auto heading = dragHeading({ m_pressedAt->x(), m_pressedAt->y() }, { at.x(), at.y() });
    if (!heading)
        return;
    const std::string text = std::to_string(*heading);
    Field &angle = m_editor.state().Angle;
    if (angle.text() != text)
        m_editor.editField(angle, text, text.size());
}

void MapCanvas::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    if (steps != 0)
        setZoom(m_view.zoom() + (steps > 0 ? 1 : -1));
    event->accept();
}

void MapCanvas::leaveEvent(QEvent *)
{
    setPointer(std::nullopt);
}

bool MapCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release does not plot; it only ends the drag.
        m_pressedAt.reset();
    } else if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPointF at = help->pos();
        if (const auto hit = m_map.gateAt(m_view, { at.x(), at.y() })) {
            QToolTip::showText(help->globalPos(),
                gateTip(hit->list, hit->index, m_map.list(hit->list).at(hit->index)), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void MapCanvas::setPointer(std::optional<MapPoint> pointer)
{
    m_pointer = pointer;
    Q_EMIT pointerMoved();
}

} // namespace orvanel
