#include "map_canvas.h"

#include "latin1.h"
#include "ui/editor.h"
#include "window_layout.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <charconv>
#include <vector>

namespace orvanel {

namespace {

constexpr QColor ground(150, 150, 150);
constexpr QColor gridLine(132, 132, 132);
constexpr QColor highlight(255, 255, 0);
constexpr QColor routeColour(70, 70, 210);
constexpr int gridStep = 16;
constexpr double postRadius = 3;
constexpr int spriteHalf = 6;
constexpr std::size_t smoothLinesUpTo = 1000;

QColor listColour(MapList which)
{
    const Rgb rgb = which == MapList::Race ? colour::blue : colour::cyan;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPointF shown(const MapZoom &view, MapPoint point)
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
    redrawGates();
    Q_EMIT zoomChanged();
}

void MapCanvas::setBackground(Background background)
{
    m_background = background ? std::move(background) : Background(&MapCanvas::paintGrid);
    redrawGates();
}

void MapCanvas::setOverlay(Background overlay)
{
    m_overlay = std::move(overlay);
    redrawGates();
}

void MapCanvas::setGateNote(GateNote note)
{
    m_gateNote = std::move(note);
}

void MapCanvas::setPressHook(std::function<void()> hook)
{
    m_pressHook = std::move(hook);
}

QMenu *MapCanvas::groundMenu()
{
    if (!m_groundMenu) {
        m_groundMenu = new QMenu(this);
        m_groundMenu->setObjectName("mapGroundMenu");
    }
    return m_groundMenu;
}

void MapCanvas::paintGrid(QPainter &painter, const MapZoom &view)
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

void MapCanvas::redrawGates()
{
    m_layerStale = true;
    update();
}

void MapCanvas::makeSprites()
{
    const auto sprite = [](const std::function<void(QPainter &)> &draw) {
        QImage image(2 * spriteHalf + 1, 2 * spriteHalf + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn about the middle of the centre pixel.
        painter.translate(spriteHalf + 0.5, spriteHalf + 0.5);
        draw(painter);
        return image;
    };
    for (const MapList which : { MapList::Race, MapList::Other }) {
        const QColor colour = listColour(which);
        PostSprites &sprites = m_sprites[which == MapList::Race ? 0 : 1];
        sprites.dot = sprite([&](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QPointF(), postRadius, postRadius);
        });
        sprites.ring = sprite([&](QPainter &p) {
            p.setPen(QPen(colour, 1.5));
            p.drawEllipse(QPointF(), postRadius, postRadius);
        });
        sprites.pole = sprite([&](QPainter &p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(colour);
            p.drawRect(QRectF(-4, -4, 8, 8));
        });
    }
    m_highlight = sprite([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(highlight);
        p.drawEllipse(QPointF(), spriteHalf, spriteHalf);
    });

    QFont font = this->font();
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    for (int digit = 0; digit < 10; ++digit) {
        const QString text = QString::number(digit);
        QImage image(
            metrics.horizontalAdvance(text), metrics.height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(listColour(MapList::Race));
        painter.drawText(QPointF(0, metrics.ascent()), text);
        m_digits[static_cast<std::size_t>(digit)] = image;
    }
}

void MapCanvas::drawLayer()
{
    if (m_digits[0].isNull())
        makeSprites();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(m_view.viewSize(), m_view.viewSize()) * ratio;
    if (m_layer.size() != pixels) {
        m_layer = QImage(pixels, QImage::Format_RGB32);
        m_layer.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_layer);
    m_background(painter, m_view);

    // The route through the race gates, in list order, under the gates themselves.
    const auto &race = m_map.layer(MapList::Race).gates();
    QPolygonF route;
    route.reserve(static_cast<qsizetype>(race.size()));
    for (const auto &gate : race) {
        if (gate)
            route << shown(m_view, gate->middle());
    }
    // Paler than the gates: it shows the order, the gates are what stands on the map. Opaque,
    // since blended thin lines take a slow path.
    QPen routePen(routeColour, 0);
    routePen.setCosmetic(true);
    painter.setPen(routePen);
    painter.drawPolyline(route);

    painter.setRenderHint(QPainter::Antialiasing);
    paintGates(painter, MapList::Other);
    paintGates(painter, MapList::Race);
    if (m_overlay)
        m_overlay(painter, m_view);
    m_layerStale = false;
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    if (m_layerStale)
        drawLayer();
    QPainter painter(this);
    painter.drawImage(0, 0, m_layer);
    painter.setRenderHint(QPainter::Antialiasing);
    paintNextGate(painter);
}

void MapCanvas::paintGates(QPainter &painter, MapList which) const
{
    const PostSprites &sprites = m_sprites[which == MapList::Race ? 0 : 1];
    const auto &gates = m_map.layer(which).gates();
    const int selected = m_map.list(which).selected();
    // A sprite's centre pixel on the pixel that holds the point.
    const auto corner
        = [](QPointF p) { return QPoint(qFloor(p.x()) - spriteHalf, qFloor(p.y()) - spriteHalf); };

    if (selected >= 0 && static_cast<std::size_t>(selected) < gates.size()
        && gates[static_cast<std::size_t>(selected)]) {
        const GateGeometry &gate = *gates[static_cast<std::size_t>(selected)];
        painter.setPen(QPen(highlight, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shown(m_view, gate.left), shown(m_view, gate.lineEnd));
        painter.drawImage(corner(shown(m_view, gate.left)), m_highlight);
        painter.drawImage(corner(shown(m_view, gate.right)), m_highlight);
    }

    std::vector<QLineF> lines;
    lines.reserve(gates.size());
    for (const auto &gate : gates) {
        if (gate)
            lines.emplace_back(shown(m_view, gate->left), shown(m_view, gate->lineEnd));
    }
    painter.setPen(QPen(listColour(which), 2));
    // Smooth lines cost a third of the frame at thousands of gates, where nobody sees them.
    const std::size_t total
        = m_map.layer(MapList::Race).gates().size() + m_map.layer(MapList::Other).gates().size();
    painter.setRenderHint(QPainter::Antialiasing, total <= smoothLinesUpTo);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.setRenderHint(QPainter::Antialiasing);

    // The posts over the lines; the race order beside each left post.
    for (std::size_t i = 0; i < gates.size(); ++i) {
        if (!gates[i])
            continue;
        const QPointF left = shown(m_view, gates[i]->left);
        painter.drawImage(corner(shown(m_view, gates[i]->right)), sprites.ring);
        painter.drawImage(corner(left), gates[i]->startPole ? sprites.pole : sprites.dot);
        if (which == MapList::Race)
            paintNumber(painter, QPoint(qFloor(left.x()) + 5, qFloor(left.y()) - 13), i + 1);
    }
}

void MapCanvas::paintNumber(QPainter &painter, QPoint at, std::size_t number) const
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    for (const char *digit = digits; digit != written.ptr; ++digit) {
        const QImage &image = m_digits[static_cast<std::size_t>(*digit - '0')];
        painter.drawImage(at, image);
        at.rx() += image.width();
    }
}

void MapCanvas::paintNextGate(QPainter &painter) const
{
    const std::optional<GateGeometry> &next = m_map.nextGate();
    if (!next)
        return;
    const QColor colour = listColour(m_map.currentList());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2, Qt::DashLine));
    painter.drawLine(shown(m_view, next->left), shown(m_view, next->lineEnd));
    painter.setPen(QPen(colour, 1.5, Qt::DotLine));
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
        if (m_pressHook)
            m_pressHook();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        const QPoint global = event->globalPosition().toPoint();
        if (const auto hit = m_map.gateToEdit(m_view, { at.x(), at.y() })) {
            // As over the lists: only the enabled list takes it.
            GateList &list
                = hit->list == MapList::Race ? m_editor.state().lstRace : m_editor.state().lstOther;
            if (m_editor.mayOpenPopup(list)) {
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
    // A zoom step for each whole notch: touchpads and fine wheels send parts of one.
    constexpr int notch = 120;
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / notch;
    m_wheelRest -= steps * notch;
    if (steps != 0)
        setZoom(m_view.zoom() + steps);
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
            QString tip = gateTip(hit->list, hit->index, m_map.list(hit->list).at(hit->index));
            if (m_gateNote) {
                if (const QString note = m_gateNote(hit->list, hit->index); !note.isEmpty())
                    tip += QLatin1Char('\n') + note;
            }
            QToolTip::showText(help->globalPos(), tip, this);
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
