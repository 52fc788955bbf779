/*
 * Ties a height map to the menus and to one map window, where the ground is shown and read. A
 * change of m_ground runs groundChanged, which drops the scaled picture, sets the clear entries
 * and gives the canvas its painters or takes them away. The canvas and the status line ask back
 * through callbacks that read m_ground and the window's track map at the time of the call. attach
 * must set m_window before they can answer, and the destructor empties the canvas callbacks
 * because they hold a bare pointer to this object.
 */
#include "ground_binding.h"

#include "core/numbers.h"
#include "dropped_files.h"
#include "height_map_image.h"
#include "map/ground_marks.h"
#include "map_canvas.h"
#include "map_window.h"
#include "ui/editor.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <optional>
#include <string>

namespace orvanel {

namespace {

// With a pen 2 wide the ring reaches 6.5 + 1 = 7.5 pixels from its centre, inside the sprite's
// half of 9, so its smoothed edge is not cut off.
constexpr double markRadius = 6.5;
constexpr int spriteHalf = 9;

// The one local file a drag carries, as file system bytes.
std::optional<std::string> draggedFile(const QMimeData *mime)
{
    const auto files = droppedFiles(mime);
    // Two files give nothing, just as none does: no first one is picked.
    if (!files || files->size() != 1)
        return std::nullopt;
    return files->front();
}

} // namespace

GroundBinding::GroundBinding(Editor &editor, Prompts &prompts)
    : m_editor(editor)
    , m_ground(prompts, readHeightMapImage)
{
    m_subscription = m_ground.changed.connect([this] { groundChanged(); });
}

GroundBinding::~GroundBinding()
{
    // The map window may outlive this binding by a moment; it must not call back into it.
    if (m_window) {
        // The status parts stay with the window; their weak pointer makes them answer with empty
        // text once this object is gone.
        MapCanvas &canvas = m_window->canvas();
        canvas.setBackground({});
        canvas.setOverlay({});
        canvas.setGateNote({});
        canvas.setPressHook({});
    }
}

void GroundBinding::addMenuEntries(QMenu &menu, std::function<void()> afterLoad)
{
    QAction *load = menu.addAction(QStringLiteral("Load height map…"));
    load->setObjectName("mnuLoadHeightMap");
    connect(load, &QAction::triggered, this, [this, afterLoad = std::move(afterLoad)] {
        if (m_ground.loadFromDialog() && afterLoad)
            afterLoad();
    });
    QAction *clear = menu.addAction(QStringLiteral("Clear height map"));
    clear->setObjectName("mnuClearHeightMap");
    // A menu made while a map is already loaded must not wait for the next groundChanged to have
    // its entry enabled.
    clear->setEnabled(m_ground.heightMap() != nullptr);
    connect(clear, &QAction::triggered, this, [this] { m_ground.clear(); });
    // Held weakly, as the menu owns the action and may take it along; groundChanged skips the dead
    // ones.
    m_clearActions.emplace_back(clear);
}

void GroundBinding::attach(MapWindow &window)
{
    m_window = &window;
    MapCanvas &canvas = window.canvas();
    addMenuEntries(*canvas.groundMenu());

    // Without this the window gets no drag events and eventFilter has none to handle.
    window.setAcceptDrops(true);
    window.installEventFilter(this);

    // Held weakly: the map window may outlive this binding by a moment.
    const QPointer<GroundBinding> self(this);
    window.addStatusPart([this, self](const std::optional<MapPoint> &pointer) {
        // self is tested before any member is touched, since the captured this may dangle by then.
        if (!self || !pointer)
            return QString();
        const auto grey = m_ground.greyAt(pointer->x, pointer->y);
        return grey ? QStringLiteral("Grey %1").arg(*grey) : QString();
    });
    window.addStatusPart([this, self](const std::optional<MapPoint> &) {
        if (!self)
            return QString();
        const HeightMap *map = m_ground.heightMap();
        if (!map || !m_window)
            return QString();
        const std::size_t off = gatesOffGround(*map, m_window->trackMap()).size();
        return off == 0 ? QString()
                        : QString::fromStdString(offGroundCountText(static_cast<int>(off)));
    });
    canvas.setGateNote([this](MapList list, int index) {
        const HeightMap *map = m_ground.heightMap();
        if (!map || !m_window)
            return QString();
        const auto check = gateGround(*map, m_window->trackMap(), list, index);
        return check ? QString::fromStdString(check->text()) : QString();
    });
    canvas.setPressHook([this] { takeZvalFromGround(); });
    // A map loaded before the window was attached gets its painters here.
    groundChanged();
}

void GroundBinding::groundChanged()
{
    // Without this reset, a new map at an unchanged zoom would still be painted from the old
    // picture.
    m_scaled = QImage();
    m_scaledZoom = 0;
    for (const QPointer<QAction> &clear : m_clearActions) {
        if (clear)
            clear->setEnabled(m_ground.heightMap() != nullptr);
    }
    if (!m_window)
        return;
    MapCanvas &canvas = m_window->canvas();
    if (m_ground.heightMap()) {
        canvas.setBackground([this](QPainter &p, const MapZoom &view) { paintGround(p, view); });
        canvas.setOverlay([this](QPainter &p, const MapZoom &view) { paintMarks(p, view); });
    } else {
        canvas.setBackground({});
        canvas.setOverlay({});
    }
    m_window->refreshStatus();
}

void GroundBinding::paintGround(QPainter &painter, const MapZoom &view)
{
    const HeightMap *map = m_ground.heightMap();
    if (!map)
        return MapCanvas::paintGrid(painter, view);
    if (m_scaledZoom != view.zoom()) {
        // Each cell a square of z × z pixels of its own grey, made once per zoom.
        const QImage cells(map->data(), HeightMap::side, HeightMap::side, HeightMap::side,
            QImage::Format_Grayscale8);
        // cells only borrows the map's bytes. The conversion to another format gives m_scaled
        // pixels of its own, even where the size stays the same and scaled() would merely share
        // them. Fast transformation repeats greys without blending neighbours.
        m_scaled = cells
                       .scaled(view.viewSize(), view.viewSize(), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        m_scaledZoom = view.zoom();
    }
    painter.drawImage(0, 0, m_scaled);
}

void GroundBinding::paintMarks(QPainter &painter, const MapZoom &view) const
{
    const HeightMap *map = m_ground.heightMap();
    if (!map || !m_window)
        return;
    // A ring drawn once and copied to each post: stroking hundreds of rings one by one, or as
    // one path, costs several times more.
    static const QImage sprite = [] {
        QImage image(2 * spriteHalf, 2 * spriteHalf, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(markColour, 2));
        p.drawEllipse(QPointF(spriteHalf, spriteHalf), markRadius, markRadius);
        return image;
    }();
    const auto ring = [&](const MapPoint &post) {
        // Rounded to a whole pixel, then moved back by half the sprite to centre the ring: a post
        // at 100.6 rounds to 101, and the sprite starts at 92.
        const ViewPoint at = view.toView(post);
        painter.drawImage(QPoint(static_cast<int>(std::lround(at.x)) - spriteHalf,
                              static_cast<int>(std::lround(at.y)) - spriteHalf),
            sprite);
    };
    for (const GroundMark &mark : gatesOffGround(*map, m_window->trackMap())) {
        const GateGeometry &gate = *m_window->trackMap().layer(mark.list).gates()[mark.index];
        // Each post is judged by itself, so a gate with one post off the ground gets one ring.
        if (mark.check.left() && mark.check.left()->off())
            ring(gate.left);
        if (mark.check.right() && mark.check.right()->off())
            ring(gate.right);
    }
}

void GroundBinding::takeZvalFromGround()
{
    // The ground where the press put the left post, as its fields now read.
    const EditorState &s = m_editor.state();
    const auto grey = m_ground.greyAt(parseNumber(s.X1val.text()), parseNumber(s.Y1val.text()));
    // Where the map has no grey to give, Zval keeps what it holds.
    if (!grey)
        return;
    const std::string text = std::to_string(*grey);
    m_editor.editField(m_editor.state().Zval, text, text.size());
}

bool GroundBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types. The
            // event ends here even when its action is not accepted.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (draggedFile(drag->mimeData()))
                drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const auto file = draggedFile(drop->mimeData());
            // The path is copied into the queued call, as the mime data does not outlast the drop.
            // With this object as context, the call is dropped if the binding goes first.
            if (file) {
                drop->acceptProposedAction();
                // After the drop has ended: a refusal's message box must not run inside the
                // drag and drop exchange with the program the file came from.
                QMetaObject::invokeMethod(
                    this, [this, path = *file] { m_ground.loadFile(path); }, Qt::QueuedConnection);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvanel
