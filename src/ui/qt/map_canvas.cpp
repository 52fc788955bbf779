// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_canvas.h"

#include "height_map_menu.h"
#include "image_pixels.h"
#include "latin1.h"
#include "qt_colour.h"
#include "ui/map_layer.h"
#include "window_layout.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace orvanel {

namespace {

constexpr QColor ground(150, 150, 150);
constexpr QColor gridLine(132, 132, 132);
constexpr QColor highlight(255, 255, 0);
constexpr QColor routeColour(70, 70, 210);
// The line the Lay tool draws: bright over the grey ground and every height map.
constexpr QColor sketchColour(255, 120, 255);
constexpr int gridStep = 16;
constexpr double postRadius = 3;
constexpr int spriteHalf = 6;
constexpr double markRadius = 6.5;
constexpr int markHalf = 9;
constexpr std::size_t smoothLinesUpTo = 1000;

QColor listColour(MapList which)
{
    return toQColor(which == MapList::Race ? colour::blue : colour::cyan);
}

QPointF shown(const MapZoom &zoom, MapPoint point)
{
    const ViewPoint p = zoom.toView(point);
    return { p.x, p.y };
}

// A picture of the map's pixels, sharing them: the painter draws into it, the spans beside it.
QImage imageOf(PixelRows rows, QImage::Format format)
{
    return QImage(reinterpret_cast<uchar *>(rows.pixels), rows.width, rows.height,
        rows.stride * static_cast<qsizetype>(sizeof *rows.pixels), format);
}

// The picture copied to the painter a band of rows at a time: the painter hands a copy of
// more rows to its threads, and a zoom step would wait on their wake-ups for longer than the
// copy takes. The same pixels either way.
void blitInBands(QPainter &painter, const QImage &image)
{
    constexpr int band = 64;
    for (int y = 0; y < image.height(); y += band)
        painter.drawImage(QPoint(0, y), image, QRect(0, y, image.width(), band));
}

ViewPoint viewPoint(QPointF at)
{
    return { at.x(), at.y() };
}

} // namespace

MapCanvas::MapCanvas(MapEditor &map, QMenu &popup, QWidget *parent)
    : QWidget(parent)
    , m_map(map)
    , m_popup(popup)
{
    setObjectName("mapView");
    setAccessibleName("Track map");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(zoom().viewSize(), zoom().viewSize());
    m_map.setDragDistance(QApplication::startDragDistance());

    m_groundMenu = new QMenu(this);
    m_groundMenu->setObjectName("mapGroundMenu");
    m_groundMenu->setAccessibleName("Map menu");
    addHeightMapEntries(*m_groundMenu, m_map, true);
}

void MapCanvas::redrawGates()
{
    const int side = zoom().viewSize();
    if (size() != QSize(side, side))
        setFixedSize(side, side);
    m_layers.redrawAll();
    update();
}

void MapCanvas::makeSprites()
{
    const auto sprite = [](int half, const std::function<void(QPainter &)> &draw) {
        QImage image(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn about the middle of the centre pixel.
        painter.translate(half + 0.5, half + 0.5);
        draw(painter);
        return image;
    };
    for (const MapList which : { MapList::Race, MapList::Other }) {
        const QColor colour = listColour(which);
        PostSprites &sprites = m_sprites[which == MapList::Race ? 0 : 1];
        sprites.dot = sprite(spriteHalf, [&](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QPointF(), postRadius, postRadius);
        });
        sprites.ring = sprite(spriteHalf, [&](QPainter &p) {
            p.setPen(QPen(colour, 1.5));
            p.drawEllipse(QPointF(), postRadius, postRadius);
        });
        sprites.pole = sprite(spriteHalf, [&](QPainter &p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(colour);
            p.drawRect(QRectF(-4, -4, 8, 8));
        });
    }
    m_highlight = sprite(spriteHalf, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(highlight);
        p.drawEllipse(QPointF(), spriteHalf, spriteHalf);
    });
    // A ring drawn once and copied to each post: stroking hundreds of rings one by one, or as
    // one path, costs several times more.
    m_markSprite = QImage(2 * markHalf, 2 * markHalf, QImage::Format_ARGB32_Premultiplied);
    m_markSprite.fill(Qt::transparent);
    {
        QPainter p(&m_markSprite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(markColour, 2));
        p.drawEllipse(QPointF(markHalf, markHalf), markRadius, markRadius);
    }

    QFont font = this->font();
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    for (int digit = 0; digit < 10; ++digit) {
        const QString text = QString::number(digit);
        QImage image(
            metrics.horizontalAdvance(text), metrics.height(), QImage::Format_ARGB32_Premultiplied);
        // On a white plate: blue straight on the grey ground, or on a dark height map, is too
        // faint to read (about 3:1); on white it is 8.6:1 whatever lies under it.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(listColour(MapList::Race));
        painter.drawText(QPointF(0, metrics.ascent()), text);
        m_digits[static_cast<std::size_t>(digit)] = image;
    }
}

void MapCanvas::paintBackground()
{
    const MapZoom &z = zoom();
    const int size = z.viewSize();
    const HeightMap *map = m_map.heightMap();
    if (!map) {
        // The neutral ground: a grid every 16 cells.
        QPainter painter(&m_layer);
        painter.fillRect(0, 0, size, size, ground);
        painter.setPen(QPen(gridLine, 0));
        std::vector<QLine> lines;
        for (int cell = gridStep; cell < mapCells; cell += gridStep) {
            const int at = cell * z.zoom();
            lines.emplace_back(at, 0, at, size - 1);
            lines.emplace_back(0, at, size - 1, at);
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    if (m_scaledGeneration != m_map.heightMapGeneration()) {
        m_scaledGround = {};
        m_scaledGeneration = m_map.heightMapGeneration();
    }
    QImage &scaled = m_scaledGround[static_cast<std::size_t>(z.zoom())];
    if (scaled.isNull()) {
        // Each cell a square of z × z pixels of its own grey, made once per zoom and map.
        const QImage cells(map->data(), HeightMap::side, HeightMap::side, HeightMap::side,
            QImage::Format_Grayscale8);
        scaled = cells.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    }
    if (scaled.size() == m_layer.size() && scaled.format() == m_layer.format()) {
        // The painter's copy, without its threads: a zoom step would wait on them.
        const PixelRows rows = m_layers.layer();
        for (int y = 0; y < rows.height; ++y)
            std::memcpy(rows.pixels + y * rows.stride, scaled.constScanLine(y),
                static_cast<std::size_t>(rows.width) * sizeof *rows.pixels);
        return;
    }
    QPainter painter(&m_layer);
    painter.drawImage(0, 0, scaled);
}

void MapCanvas::drawLayer()
{
    if (m_digits[0].isNull())
        makeSprites();
    const MapZoom &z = zoom();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(z.viewSize(), z.viewSize()) * ratio;
    if (m_layers.resize(pixels.width(), pixels.height()) || m_layer.size() != pixels) {
        m_layer = imageOf(m_layers.layer(), QImage::Format_RGB32);
        m_layer.setDevicePixelRatio(ratio);
    }
    paintBackground();
    QPainter painter(&m_layer);

    // The route through the race gates, in list order, under the gates themselves; paler than
    // the gates: it shows the order, the gates are what stands on the map.
    if (ratio == 1) {
        painter.end();
        drawRouteLegs(m_layers.layer(), m_map.trackMap(), z, routeColour.rgb());
        painter.begin(&m_layer);
    } else {
        std::vector<QLine> route;
        std::optional<QPoint> last;
        for (const auto &gate : m_map.trackMap().layer(MapList::Race).gates()) {
            if (!gate)
                continue;
            const PixelPos held = heldPixel(z, gate->middle());
            const QPoint at(held.x, held.y);
            if (last)
                route.emplace_back(*last, at);
            last = at;
        }
        painter.setPen(QPen(routeColour, 0));
        painter.drawLines(route.data(), static_cast<int>(route.size()));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    paintGates(painter, MapList::Other);
    paintGates(painter, MapList::Race);
    if (m_map.heightMap())
        paintMarks(painter);
    m_layers.drawn();
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    if (m_layers.stale() || m_layer.isNull())
        drawLayer();
    QPainter painter(this);
    m_marksNow.clear();
    const QImage *sprite = m_markPlaces ? m_markPlaces(m_marksNow) : nullptr;
    if (sprite && devicePixelRatioF() == 1
        && sprite->format() == QImage::Format_ARGB32_Premultiplied) {
        std::vector<PixelPos> corners;
        corners.reserve(m_marksNow.size());
        for (const QPoint &at : m_marksNow)
            corners.push_back({ at.x(), at.y() });
        if (m_markBlocksOf != sprite->cacheKey()) {
            m_markBlocks = spriteBlocks(spriteOf(*sprite));
            m_markBlocksOf = sprite->cacheKey();
        }
        blitInBands(painter,
            imageOf(
                m_layers.marked(withBlocks(spriteOf(*sprite), m_markBlocks), std::move(corners)),
                QImage::Format_RGB32));
    } else {
        if (devicePixelRatioF() == 1)
            blitInBands(painter, m_layer);
        else
            painter.drawImage(0, 0, m_layer);
        if (sprite) {
            for (const QPoint &at : m_marksNow)
                painter.drawImage(at, *sprite);
        }
    }
    if (m_overlay)
        m_overlay(painter);
    if (m_cameraOverlay)
        m_cameraOverlay(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto &next = m_map.trackMap().nextGate()) {
        paintDashedGate(painter, *next, m_map.trackMap().currentList());
        // The plotted gate's dot shows through a wider ring at the left post.
        painter.setPen(QPen(listColour(m_map.trackMap().currentList()), 1.5, Qt::DotLine));
        painter.drawEllipse(shown(zoom(), next->left), postRadius + 2, postRadius + 2);
    }
    if (const auto preview = m_map.preview())
        paintDashedGate(painter, *preview, m_map.trackMap().currentList());
    if (const ToolSketch *sketch = m_map.sketch())
        paintSketch(painter, *sketch);
}

void MapCanvas::paintSketch(QPainter &painter, const ToolSketch &sketch)
{
    const MapList which = m_map.trackMap().currentList();
    const QSize pixels = QSize(zoom().viewSize(), zoom().viewSize()) * devicePixelRatioF();
    // The line and its gates are kept in a picture of their own until they change: a pointer
    // move draws only the last leg on to the pointer over it.
    if (m_sketchPicture.size() != pixels || m_sketchGeneration != sketch.generation
        || m_sketchList != which) {
        if (m_sketchPicture.size() != pixels) {
            m_sketchPicture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_sketchPicture.setDevicePixelRatio(devicePixelRatioF());
        }
        m_sketchPicture.fill(Qt::transparent);
        QPainter kept(&m_sketchPicture);
        kept.setRenderHint(QPainter::Antialiasing);
        std::vector<QPointF> points;
        points.reserve(sketch.line.size());
        for (const MapPoint &p : sketch.line)
            points.push_back(shown(zoom(), p));
        kept.setBrush(Qt::NoBrush);
        kept.setPen(QPen(sketchColour, 1.5, Qt::DashLine));
        kept.drawPolyline(points.data(), static_cast<int>(points.size()));
        // The points themselves, small, so that Backspace shows what it takes back.
        kept.setPen(QPen(sketchColour, 1));
        for (const QPointF &p : points)
            kept.drawRect(QRectF(p.x() - 2, p.y() - 2, 4, 4));
        for (const GateGeometry &gate : sketch.gates)
            paintDashedGate(kept, gate, which);
        m_sketchGeneration = sketch.generation;
        m_sketchList = which;
    }
    painter.drawImage(0, 0, m_sketchPicture);
    if (sketch.pointer && !sketch.line.empty()) {
        painter.setPen(QPen(sketchColour, 1, Qt::DotLine));
        painter.drawLine(shown(zoom(), sketch.line.back()), shown(zoom(), *sketch.pointer));
    }
}

void MapCanvas::paintDashedGate(QPainter &painter, const GateGeometry &gate, MapList which) const
{
    const QColor colour = listColour(which);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2, Qt::DashLine));
    painter.drawLine(shown(zoom(), gate.left), shown(zoom(), gate.lineEnd));
    painter.setPen(QPen(colour, 1.5, Qt::DotLine));
    painter.drawEllipse(shown(zoom(), gate.right), postRadius, postRadius);
}

void MapCanvas::addGate(MapList which, int index)
{
    const auto &gates = m_map.trackMap().layer(which).gates();
    const std::size_t total = m_map.trackMap().layer(MapList::Race).gates().size()
        + m_map.trackMap().layer(MapList::Other).gates().size();
    // Only over a kept picture of this zoom, and where the gates are drawn one by one.
    if (m_layers.stale() || m_layer.isNull() || index < 0
        || static_cast<std::size_t>(index) >= gates.size() || total > smoothLinesUpTo
        || devicePixelRatioF() != 1
        || m_layer.size() != QSize(zoom().viewSize(), zoom().viewSize())) {
        redrawGates();
        return;
    }
    const auto &gate = gates[static_cast<std::size_t>(index)];
    if (gate) {
        if (which == MapList::Race) {
            // The route's new leg, from the last drawn gate before it. It lies over what it
            // crosses, where a redraw would put it under: a pale line over a few pixels, until
            // the next redraw, against a Plot that costs a fifth of a whole redraw.
            for (int i = index - 1; i >= 0; --i) {
                if (const auto &before = gates[static_cast<std::size_t>(i)]) {
                    const PixelLine leg { heldPixel(zoom(), before->middle()),
                        heldPixel(zoom(), gate->middle()) };
                    drawHardLines(m_layers.layer(), std::span(&leg, 1), routeColour.rgb());
                    break;
                }
            }
        }
        QPainter painter(&m_layer);
        painter.setRenderHint(QPainter::Antialiasing);
        paintGates(painter, which, index);
        if (m_map.heightMap())
            paintMarks(painter, which, index);
        noteLayerChange(which, index);
    }
    update();
}

void MapCanvas::noteLayerChange(MapList which, int index)
{
    // The posts' pictures and marks round each post, and the race number beside the left one.
    const int reach = std::max(spriteHalf, markHalf) + 2;
    const GateReach around { reach,
        { 5, -13, 5 + m_digits[0].width() * 8 + 2, -13 + m_digits[0].height() + 2 } };
    m_layers.changed(addedGateParts(m_map.trackMap(), which, index, zoom(), around));
}

void MapCanvas::paintGates(QPainter &painter, MapList which, int from)
{
    const MapZoom &z = zoom();
    const PostSprites &sprites = m_sprites[which == MapList::Race ? 0 : 1];
    const TrackMap &map = m_map.trackMap();
    const auto &gates = map.layer(which).gates();
    const int selected = map.list(which).selected();
    // A sprite's centre pixel on the pixel that holds the point.
    const auto corner
        = [](QPointF p) { return QPoint(qFloor(p.x()) - spriteHalf, qFloor(p.y()) - spriteHalf); };

    if (from == 0 && selected >= 0 && static_cast<std::size_t>(selected) < gates.size()
        && gates[static_cast<std::size_t>(selected)]) {
        const GateGeometry &gate = *gates[static_cast<std::size_t>(selected)];
        painter.setPen(QPen(highlight, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shown(z, gate.left), shown(z, gate.lineEnd));
        painter.drawImage(corner(shown(z, gate.left)), m_highlight);
        painter.drawImage(corner(shown(z, gate.right)), m_highlight);
    }

    const std::size_t total
        = map.layer(MapList::Race).gates().size() + map.layer(MapList::Other).gates().size();
    auto *image = dynamic_cast<QImage *>(painter.device());
    if (total > smoothLinesUpTo && image && image->devicePixelRatio() == 1
        && image->format() == QImage::Format_RGB32) {
        // Thousands of gates: lines one pixel wide and each post a small square, written
        // straight into the picture in spans, and no race numbers, which nobody could read
        // there. Through the painter, one call per post costs most of a frame.
        painter.end();
        drawHardGates(m_layers.layer(), map, which, from, z, listColour(which).rgb());
        painter.begin(image);
        painter.setRenderHint(QPainter::Antialiasing);
        return;
    }

    std::vector<QLineF> lines;
    lines.reserve(gates.size());
    for (std::size_t i = static_cast<std::size_t>(from); i < gates.size(); ++i) {
        if (gates[i])
            lines.emplace_back(shown(z, gates[i]->left), shown(z, gates[i]->lineEnd));
    }
    painter.setPen(QPen(listColour(which), 2));
    // Smooth lines cost a third of the frame at thousands of gates, where nobody sees them.
    painter.setRenderHint(QPainter::Antialiasing, total <= smoothLinesUpTo);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.setRenderHint(QPainter::Antialiasing);

    if (total > smoothLinesUpTo) {
        // Thousands of gates on a picture of another kind: each post a square dot, all in
        // one call.
        std::vector<QPointF> posts;
        posts.reserve(2 * gates.size());
        for (const auto &gate : gates) {
            if (gate) {
                posts.push_back(shown(z, gate->left));
                posts.push_back(shown(z, gate->right));
            }
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(listColour(which), 2 * postRadius, Qt::SolidLine, Qt::SquareCap));
        painter.drawPoints(posts.data(), static_cast<int>(posts.size()));
        painter.setRenderHint(QPainter::Antialiasing);
        return;
    }
    // The posts over the lines; the race order beside each left post.
    for (std::size_t i = static_cast<std::size_t>(from); i < gates.size(); ++i) {
        if (!gates[i])
            continue;
        const QPointF left = shown(z, gates[i]->left);
        painter.drawImage(corner(shown(z, gates[i]->right)), sprites.ring);
        painter.drawImage(corner(left), gates[i]->startPole ? sprites.pole : sprites.dot);
        if (which == MapList::Race)
            paintNumber(painter, QPoint(qFloor(left.x()) + 5, qFloor(left.y()) - 13), i + 1);
    }
}

void MapCanvas::paintMarks(QPainter &painter, std::optional<MapList> only, int from)
{
    const MapZoom &z = zoom();
    const auto ring = [&](const MapPoint &post) {
        const ViewPoint at = z.toView(post);
        painter.drawImage(QPoint(static_cast<int>(std::lround(at.x)) - markHalf,
                              static_cast<int>(std::lround(at.y)) - markHalf),
            m_markSprite);
    };
    const std::size_t total = m_map.trackMap().layer(MapList::Race).gates().size()
        + m_map.trackMap().layer(MapList::Other).gates().size();
    auto *image = dynamic_cast<QImage *>(painter.device());
    if (total > smoothLinesUpTo && image && image->devicePixelRatio() == 1
        && image->format() == QImage::Format_RGB32) {
        // Thousands of gates: the outline of a square of the warning colour round each flagged
        // post, written straight into the picture in spans, between the painter's work.
        painter.end();
        drawHardMarks(
            m_layers.layer(), m_map.trackMap(), m_map.marks(), z, markColour.rgb(), only, from);
        painter.begin(image);
        return;
    }
    std::vector<QPointF> dense;
    const auto mark = [&](const MapPoint &post) {
        if (total > smoothLinesUpTo)
            dense.push_back(shown(z, post));
        else
            ring(post);
    };
    // Non-race gates first, as they are drawn.
    for (const MapList which : { MapList::Other, MapList::Race }) {
        if (only && *only != which)
            continue;
        const auto &checks = m_map.marks().checks(which);
        const auto &gates = m_map.trackMap().layer(which).gates();
        for (std::size_t i = static_cast<std::size_t>(from); i < checks.size() && i < gates.size();
             ++i) {
            if (!checks[i] || !checks[i]->off() || !gates[i])
                continue;
            if (checks[i]->left() && checks[i]->left()->off())
                mark(gates[i]->left);
            if (checks[i]->right() && checks[i]->right()->off())
                mark(gates[i]->right);
        }
    }
    if (dense.empty())
        return;
    // Thousands of gates on a picture of another kind: each a square dot, all in one call.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(markColour, 2 * markRadius, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(dense.data(), static_cast<int>(dense.size()));
    painter.setRenderHint(QPainter::Antialiasing);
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

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    const ViewPoint at = viewPoint(event->position());
    event->accept();
    switch (event->button()) {
    case Qt::LeftButton:
        m_map.press(at);
        return;
    case Qt::MiddleButton:
        m_panFrom = event->globalPosition().toPoint();
        return;
    case Qt::RightButton: {
        const QPoint global = event->globalPosition().toPoint();
        switch (m_map.rightClick(at)) {
        case MapMenu::Popup:
            m_popup.popup(global);
            break;
        case MapMenu::GroundMenu:
            m_groundMenu->popup(global);
            break;
        case MapMenu::None:
            break;
        }
        return;
    }
    default:
        QWidget::mousePressEvent(event);
    }
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    m_map.doubleClick(viewPoint(event->position()));
}

void MapCanvas::openMenu(MapMenu menu, ViewPoint at)
{
    const QPoint global = mapToGlobal(QPointF(at.x, at.y)).toPoint();
    if (menu == MapMenu::Popup)
        m_popup.popup(global);
    else if (menu == MapMenu::GroundMenu)
        m_groundMenu->popup(global);
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panFrom && (event->buttons() & Qt::MiddleButton)) {
        const QPoint global = event->globalPosition().toPoint();
        Q_EMIT panned(*m_panFrom - global);
        m_panFrom = global;
    }
    const ViewPoint at = viewPoint(event->position());
    if (event->buttons() & Qt::LeftButton)
        m_map.drag(at);
    else
        m_map.hover(at);
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_map.release(viewPoint(event->position()));
    else if (event->button() == Qt::MiddleButton)
        m_panFrom.reset();
}

void MapCanvas::wheelEvent(QWheelEvent *event)
{
    Q_EMIT wheelTurned(event->position(), event->angleDelta().y());
    event->accept();
}

void MapCanvas::leaveEvent(QEvent *)
{
    m_map.leave();
}

bool MapCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const std::string tip = m_map.gateTip(viewPoint(help->pos()));
        if (!tip.empty()) {
            QToolTip::showText(help->globalPos(), toQString(tip), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace orvanel
