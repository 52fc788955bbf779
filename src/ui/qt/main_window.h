#pragma once

#include "qt_surface.h"
#include "ui/editor.h"

#include <QObject>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QMenu;
class QShortcut;
class QPushButton;
class QRadioButton;

namespace orvanel {

class FieldEdit;
class MapWindow;
struct ControlRow;

// The one window: every control at its design place, each bound to its item of the editor
// state, and every user action handed to the headless editor. It holds no logic of its own.
class MainWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Prompts &prompts, QWidget *parent = nullptr);
    ~MainWindow() override; // where the track map's type is known

    Editor &editor() { return m_editor; }
    const QtSurface &surface() const { return m_surface; }

    // The track map, made on first use; none until then.
    MapWindow *trackMap() const { return m_trackMap.get(); }
    void showTrackMap();
    // The compass square's right-click menu, made on first use.
    QMenu *compassMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ListBinding
    {
        QListWidget *widget;
        QWidget *viewport; // where the mouse presses arrive
        GateList *list;
    };

    template <typename T> T *control(const char *name) const;
    void createControl(const ControlRow &row);
    void createLines();
    void createPopup();
    void bindFields();
    void bindOptions();
    void bindLists();
    void bindLabels();
    void bindButtons();
    void bindTrackMap();
    void mirrorOptions();

    // Runs one user action on the editor, then puts the focus back into the object type group
    // if the action disabled the option that had it.
    void act(const std::function<void()> &action);
    void focusObjectType(Qt::FocusReason reason);

    QtSurface m_surface;
    Editor m_editor;
    EditorState &m_state;

    std::array<FieldEdit *, 4> m_fieldStops {};
    std::vector<QRadioButton *> m_objectTypeOptions;
    std::vector<std::pair<QRadioButton *, Option *>> m_options;
    std::vector<ListBinding> m_lists;
    QPushButton *m_cmdPLOT = nullptr;
    QMenu *m_mnuEditRC = nullptr;
    QMenu *m_compassMenu = nullptr;

    bool m_forwardingSelection = false;
    bool m_focusSeen = false;
    bool m_refocusObjectType = false;

    // A child window that shows the editor's state: it goes before the editor does.
    std::unique_ptr<MapWindow> m_trackMap;

    // Last, so they go first: the controls' Qt connections and model subscriptions end before
    // the editor they call into, and before the controls they show into.
    QObject m_context;
    Connections m_subscriptions;
};

} // namespace orvanel
