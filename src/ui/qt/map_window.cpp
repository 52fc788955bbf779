#include "map_window.h"

#include "map_canvas.h"
#include "ui/editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orvanel {

namespace {

QString notDrawnText(int count)
{
    if (count == 0)
        return {};
    return count == 1 ? QStringLiteral("1 entry not drawn")
                      : QStringLiteral("%1 entries not drawn").arg(count);
}

} // namespace

MapWindow::MapWindow(Editor &editor, QMenu &popup, std::function<void()> plot, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_map(editor.state())
    , m_plot(std::move(plot))
{
    setObjectName("trackMap");
    setWindowTitle("Track map");
    // A second view: closing it never ends the program, closing the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_canvas = new MapCanvas(editor, m_map, popup, this);
    m_status = new QLabel(this);
    m_status->setObjectName("mapStatus");
    m_status->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_canvas);
    layout->addWidget(m_status);
    // The window takes the size of the view at each zoom.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    addStatusPart([this](const std::optional<MapPoint> &pointer) {
        // Where the pointer is, as a press there would write it.
        if (!pointer)
            return QString();
        const MapZoom &view = m_canvas->view();
        const MapPoint p = *pointer;
        return QStringLiteral("X %1  Y %2")
            .arg(QString::fromStdString(view.fieldText(p.x * view.zoom())),
                QString::fromStdString(view.fieldText(p.y * view.zoom())));
    });
    addStatusPart(
        [this](const std::optional<MapPoint> &) { return notDrawnText(m_map.notDrawn()); });

    m_map.onChanged([this](MapChange change) {
        if (change == MapChange::Gates)
            m_canvas->redrawGates();
        else
            m_canvas->update();
        refreshStatus();
    });
    connect(m_canvas, &MapCanvas::pointerMoved, this, &MapWindow::refreshStatus);
    setFocusPolicy(Qt::StrongFocus);
}

MapWindow::~MapWindow()
{
    // The view paints from the track map; it goes first.
    m_map.onChanged({});
    delete m_canvas;
    m_canvas = nullptr;
}

void MapWindow::addStatusPart(StatusPart part)
{
    m_statusParts.push_back(std::move(part));
    refreshStatus();
}

void MapWindow::refreshStatus()
{
    if (!m_canvas)
        return;
    QStringList parts;
    const std::optional<MapPoint> pointer = m_canvas->pointer();
    for (const StatusPart &part : m_statusParts) {
        const QString text = part(pointer);
        if (!text.isEmpty())
            parts << text;
    }
    // A line that is never empty keeps the window's height.
    const QString line = parts.join(QStringLiteral("    "));
    m_status->setText(line.isEmpty() ? QStringLiteral(" ") : line);
}

void MapWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_plot();
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        const MapZoom &view = m_canvas->view();
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            m_canvas->setZoom(view.zoom() + 1);
            event->accept();
            return;
        }
        if (key == Qt::Key_Minus) {
            m_canvas->setZoom(view.zoom() - 1);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace orvanel
