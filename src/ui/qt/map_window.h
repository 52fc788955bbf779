#pragma once

#include "map/track_map.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenu;

namespace orvanel {

class Editor;
class MapCanvas;

// The track map: a second view of the editor's state, beside the main window. It keeps no
// state of its own beyond the zoom; closing it only hides it.
class MapWindow final : public QWidget
{
    Q_OBJECT

public:
    // plot runs Plot exactly as the main window's Enter does; popup is the lists' popup.
    MapWindow(Editor &editor, QMenu &popup, std::function<void()> plot, QWidget *parent);
    ~MapWindow() override;

    MapCanvas &canvas() const { return *m_canvas; }
    const TrackMap &trackMap() const { return m_map; }

    // One piece of the status line, from the map point under the pointer (none while the
    // pointer is away); an empty text is left out.
    using StatusPart = std::function<QString(const std::optional<MapPoint> &)>;
    void addStatusPart(StatusPart part);
    void refreshStatus();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TrackMap m_map;
    std::function<void()> m_plot;
    MapCanvas *m_canvas = nullptr;
    QLabel *m_status = nullptr;
    std::vector<StatusPart> m_statusParts;
};

} // namespace orvanel
