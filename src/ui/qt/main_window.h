// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control_binding.h"
#include "qt_surface.h"
#include "ui/editor.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QPushButton;
class QRadioButton;

namespace orvanel {

class FieldEdit;
class HelpWindow;
class MapEditor;
class MapWindow;
struct ControlRow;

// The one window: every control at its fixed place, each bound to its item of the editor
// state, and every user action handed to the headless editor. It holds no logic of its own.
class MainWindow final : public QWidget, private ActionRunner
{
    Q_OBJECT

public:
    explicit MainWindow(Prompts &prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    Editor &editor() { return m_editor; }

    // The track map, made on first use; none until then.
    MapWindow *trackMap() const { return m_trackMap.get(); }
    void showTrackMap();
    // Loads a height map, as the compass square's menu does, and shows it on the track map.
    bool loadHeightMap(const std::string &path);
    // The map's logic and its height map, made on first use, so that start-up does not pay
    // for it.
    MapEditor &mapEditor();
    // The compass square's right-click menu, made on first use.
    QMenu *compassMenu();
    // "Orvanel Help", made on first use; none until then.
    HelpWindow *helpWindow() const { return m_helpWindow.get(); }
    void showHelp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *createControl(const ControlRow &row);
    void createLines();
    void createPopup();
    void nameControls();
    void bind(const ControlRow &row, QWidget &widget);
    void bindTrackMap();
    // Ctrl+O, Ctrl+S, Ctrl+N, Ctrl+Q and F1 in the window: the file commands as their buttons
    // run them, the close question as the close button asks it, and the help.
    void addWindowKeys(QWidget &window);
    void describeCompass();

    // Runs one user action on the editor, then puts the focus back into the object type group
    // if the action disabled the option that had it.
    void runAction(const std::function<void()> &action) override;
    ActionRunner &actions() { return *this; }
    void focusObjectType(Qt::FocusReason reason);

    QtSurface m_surface;
    QRect m_surfaceChanged; // drawn on the surface since its last drawing was done
    Editor m_editor;

    std::vector<FieldEdit *> m_fieldStops;
    std::vector<QRadioButton *> m_objectTypeOptions;
    QPushButton *m_cmdPLOT = nullptr;
    QWidget *m_compass = nullptr;
    // The heading the compass square's description gives; it is written anew only when the
    // square shows another, not at every line Plot draws.
    std::optional<double> m_describedHeading;
    bool m_compassDescribed = false;
    QMenu *m_mnuEditRC = nullptr;
    QMenu *m_compassMenu = nullptr;
    bool m_refocusObjectType = false;

    // The map's state, which the map window shows: it goes after the window, before the
    // editor.
    std::unique_ptr<MapEditor> m_mapEditor;
    // A child window that shows the editor's state: it goes before the editor does.
    std::unique_ptr<MapWindow> m_trackMap;
    std::unique_ptr<HelpWindow> m_helpWindow;
    Prompts &m_prompts;

    // Last, so they go first: the window's own Qt connections (their context), and every
    // control's connections and model subscriptions, end before the editor they call into and
    // the controls they show into.
    QObject m_context;
    std::vector<std::unique_ptr<ControlBinding>> m_bindings;
};

} // namespace orvanel
