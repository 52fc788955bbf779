// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_box.h"
#include "app_icon.h"
#include "control_binding.h"
#include "design_palette.h"
#include "dropped_files.h"
#include "field_binding.h"
#include "field_edit.h"
#include "find_control.h"
#include "height_map_image.h"
#include "height_map_menu.h"
#include "help_window.h"
#include "kept_row_delegate.h"
#include "legend_line.h"
#include "list_binding.h"
#include "map_window.h"
#include "qt_colour.h"
#include "steady_scroll_bar.h"
#include "ui/map_editor.h"
#include "ui/screen_reader_texts.h"
#include "window_accessibility.h"
#include "window_layout.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QShortcut>

namespace orvanel {

namespace {

QFont toQFont(const ControlFont &control)
{
    QFont font;
    if (control.face == Face::TimesNewRoman) {
        font.setFamily("Liberation Serif");
        font.setStyleHint(QFont::Serif);
    } else {
        // Arial's metric twin; the default face and "System" are sans faces too.
        font.setFamily("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(control.pixelSize);
    font.setBold(control.bold);
    font.setItalic(control.italic);
    return font;
}

void applyColours(QWidget &widget, const ControlRow &row)
{
    if (!row.background && !row.foreground)
        return; // the toolkit's own colours, over the window's background
    const bool textBox = row.kind == ControlKind::Field || row.kind == ControlKind::List;
    QPalette palette = widget.palette();
    if (row.background) {
        palette.setColor(textBox ? QPalette::Base : QPalette::Window, toQColor(*row.background));
        widget.setAutoFillBackground(!textBox);
    }
    if (row.foreground) {
        const QPalette::ColorRole role = textBox ? QPalette::Text
            : row.kind == ControlKind::Button    ? QPalette::ButtonText
                                                 : QPalette::WindowText;
        palette.setColor(role, toQColor(*row.foreground));
    }
    widget.setPalette(palette);
}

Qt::FocusPolicy focusPolicyOf(const ControlRow &row)
{
    if (row.flags & control::TabStop)
        return Qt::StrongFocus;
    switch (row.kind) {
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Image:
        return Qt::NoFocus;
    default:
        return Qt::ClickFocus;
    }
}

// The program draws only in the compass square: its eraser and the marker stay inside. The
// surface keeps that square and a margin for the pen, not the client area.
constexpr int penMargin = 4;
constexpr QRect drawingArea(QPoint(compassSquare.left - penMargin, compassSquare.top - penMargin),
    QPoint(compassSquare.left + compassSquare.width + penMargin,
        compassSquare.top + compassSquare.height + penMargin));

} // namespace

MainWindow::MainWindow(Prompts &prompts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_surface(drawingArea)
    , m_editor(prompts, m_surface)
    , m_prompts(prompts)
{
    installWindowAccessibility();
    setWindowTitle(windowCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(drawAppIcon())));
    // A resizable frame: resize, not setFixedSize. The controls have fixed places.
    resize(clientWidth, clientHeight);
    // The design's light colours whatever the desktop's palette: every role is set, so none
    // comes from the desktop.
    QPalette background = designPalette();
    background.setColor(QPalette::Window, toQColor(colour::window));
    setPalette(background);

    // The lines lie under every control.
    createLines();
    std::vector<QWidget *> widgets;
    for (const ControlRow &row : layout::controls)
        widgets.push_back(createControl(row));
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlRow &row = layout::controls[i];
        if (row.kind != ControlKind::Label)
            continue;
        const PixelRect shown = layout::shownPartOfLabel(i);
        if (shown.height != row.rect.height)
            widgets[i]->setMask(QRegion(
                shown.left - row.rect.left, shown.top - row.rect.top, shown.width, shown.height));
    }
    createPopup();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        bind(layout::controls[i], *widgets[i]);
    m_cmdPLOT = &findControl<QPushButton>(*this, "cmdPLOT");
    m_compass = &findControl<QWidget>(*this, "Image1");
    nameControls();
    bindTrackMap();
    addWindowKeys(*this);

    // One repaint of all that a drawing changed, and one description of the compass, when it
    // is done: the eraser alone draws a row at a time.
    m_surface.onChanged([this](const QRect &changed) { m_surfaceChanged |= changed; });
    m_surface.onDrawn([this] {
        if (const QRect altered = m_surface.takeAltered(m_surfaceChanged); !altered.isEmpty())
            update(altered);
        m_surfaceChanged = QRect();
        describeCompass();
    });
    describeCompass();
    setAcceptDrops(true);
    // The first Tab stop has the focus when the window opens.
    m_fieldStops[0]->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::createControl(const ControlRow &row)
{
    QWidget *parent = row.frame ? &findControl<QWidget>(*this, row.frame) : this;
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Frame:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::Option:
        widget = new QRadioButton(text, parent);
        break;
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(row.flags & control::Wraps);
        label->setAlignment(
            Qt::AlignTop | ((row.flags & control::Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
        widget = label;
        break;
    }
    case ControlKind::Field: {
        auto *edit = new FieldEdit(parent);
        edit->setAlignment(Qt::AlignVCenter
            | ((row.flags & control::RightAligned) ? Qt::AlignRight : Qt::AlignLeft));
        edit->setReadOnly(row.flags & control::ReadOnly);
        edit->setKeepsSelection(row.flags & control::KeepsSelection);
        widget = edit;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::List: {
        auto *list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setItemDelegate(new KeptRowDelegate(KeptRowDelegate::Width::Text, list));
        // A Plot adds a row; the bar repaints only when its handle moves.
        list->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, list));
        widget = list;
        break;
    }
    case ControlKind::Image:
        // No picture and no border: the preview drawn on the window shows through. It takes
        // the mouse only for its tooltip and its right-click menu.
        widget = new QWidget(parent);
        break;
    }
    widget->setObjectName(row.name);
    widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    widget->setFont(toQFont(row.font));
    applyColours(*widget, row);
    if (row.tooltip)
        widget->setToolTip(QString::fromUtf8(row.tooltip));
    widget->setFocusPolicy(focusPolicyOf(row));
    return widget;
}

void MainWindow::nameControls()
{
    // A control with a fixed caption is named by it; a label whose text the editor state gives
    // (the type label) is read by its current text, which the toolkit does by itself.
    for (const ControlRow &row : layout::controls) {
        if (row.text && *row.text)
            findControl<QWidget>(*this, row.name).setAccessibleName(QString::fromUtf8(row.text));
    }
    for (const layout::AccessibleRow &row : layout::accessibleNames) {
        auto &widget = findControl<QWidget>(*this, row.control);
        widget.setAccessibleName(row.captionLabel
                ? findControl<QLabel>(*this, row.captionLabel).text()
                : QString::fromUtf8(row.name));
        if (row.description)
            widget.setAccessibleDescription(QString::fromUtf8(row.description));
    }
}

void MainWindow::createLines()
{
    for (const LineRow &row : layout::lines) {
        const Line &model = m_editor.state().*(row.line);
        auto *line = new LegendLine(
            QLine(row.x1, row.y1, row.x2, row.y2), toQColor(row.colour), model.width(), this);
        line->setObjectName(row.name);
        line->setAccessibleName(QString::fromUtf8(row.accessibleName));
        m_bindings.push_back(bindLine(*line, model));
    }
}

void MainWindow::createPopup()
{
    // A hidden menu that only ever opens as the lists' popup.
    m_mnuEditRC = new QMenu("RC&Edit", this);
    m_mnuEditRC->setObjectName("mnuEditRC");
    for (const PopupEntryInfo &info : popupEntries) {
        QAction *action
            = *info.caption ? m_mnuEditRC->addAction(info.caption) : m_mnuEditRC->addSeparator();
        action->setObjectName(info.name);
        m_bindings.push_back(bindPopupEntry(*action, info.entry, m_editor, actions()));
    }
}

void MainWindow::bind(const ControlRow &row, QWidget &widget)
{
    EditorState &state = m_editor.state();
    std::unique_ptr<ControlBinding> binding;
    if (const auto *field = std::get_if<Field EditorState::*>(&row.item)) {
        auto &edit = controlAs<FieldEdit>(widget, row.name);
        binding = std::make_unique<FieldBinding>(edit, state.*(*field), m_editor, actions());
        if (row.flags & control::TabStop)
            m_fieldStops.push_back(&edit);
    } else if (const auto *option = std::get_if<Option EditorState::*>(&row.item)) {
        auto &button = controlAs<QRadioButton>(widget, row.name);
        binding = bindOption(button, state.*(*option), m_editor, actions());
        // The object type group's options form one Tab stop.
        if (row.flags & control::TabStop)
            m_objectTypeOptions.push_back(&button);
    } else if (const auto *list = std::get_if<GateList EditorState::*>(&row.item)) {
        binding = std::make_unique<ListBinding>(controlAs<QListWidget>(widget, row.name),
            state.*(*list), m_editor, actions(), *m_mnuEditRC);
    } else if (const auto *label = std::get_if<Label EditorState::*>(&row.item)) {
        binding
            = bindLabel(controlAs<QLabel>(widget, row.name), state.*(*label), row.text == nullptr);
    } else if (const auto *command = std::get_if<Command>(&row.item)) {
        binding
            = bindCommand(controlAs<QPushButton>(widget, row.name), *command, m_editor, actions());
    }
    if (binding)
        m_bindings.push_back(std::move(binding));
}

void MainWindow::bindTrackMap()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(shortcut, &QShortcut::activated, &m_context, [this] { showTrackMap(); });
    auto *compass = &findControl<QWidget>(*this, "Image1");
    compass->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(compass, &QWidget::customContextMenuRequested, &m_context,
        [this, compass](const QPoint &at) { compassMenu()->popup(compass->mapToGlobal(at)); });
}

QMenu *MainWindow::compassMenu()
{
    if (!m_compassMenu) {
        m_compassMenu = new QMenu(this);
        m_compassMenu->setObjectName("compassMenu");
        QAction *open = m_compassMenu->addAction("Track map");
        open->setObjectName("mnuTrackMap");
        connect(open, &QAction::triggered, &m_context, [this] { showTrackMap(); });
        addHeightMapEntries(*m_compassMenu, mapEditor(), false, [this] { showTrackMap(); });
        m_compassMenu->addSeparator();
        QAction *about = m_compassMenu->addAction(QStringLiteral("About Orvanel…"));
        about->setObjectName("mnuAbout");
        connect(about, &QAction::triggered, &m_context, [this] { showAbout(this); });
    }
    return m_compassMenu;
}

void MainWindow::showTrackMap()
{
    if (!m_trackMap) {
        m_trackMap = std::make_unique<MapWindow>(mapEditor(), *m_mnuEditRC, this);
        addWindowKeys(*m_trackMap);
        // Beside the main window, not over it.
        m_trackMap->placeBeside(frameGeometry());
    }
    m_trackMap->show();
    m_trackMap->raise();
    m_trackMap->activateWindow();
}

void MainWindow::addWindowKeys(QWidget &window)
{
    // The fields take none of these keys (the input filter sees only typed text, and a line
    // edit has no binding for them), so the window gets them wherever the focus is.
    const auto addKey = [this, &window](QKeySequence keys, const char *name, auto run) {
        auto *shortcut = new QShortcut(keys, &window);
        shortcut->setObjectName(name);
        connect(shortcut, &QShortcut::activated, &m_context, run);
    };
    const auto clickButton = [this](const char *name) {
        return [button = &findControl<QPushButton>(*this, name)] { button->click(); };
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_O), "keyLoad", clickButton("cmdLoad"));
    addKey(QKeySequence(Qt::CTRL | Qt::Key_S), "keySave", clickButton("cmdSave"));
    addKey(QKeySequence(Qt::CTRL | Qt::Key_N), "keyNew", clickButton("cmdNew"));
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), "keyQuit", [this] { close(); });
    addKey(QKeySequence(Qt::Key_F1), "keyHelp", [this] { showHelp(); });
}

void MainWindow::showHelp()
{
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>(this);
        addWindowKeys(*m_helpWindow);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void MainWindow::describeCompass()
{
    const std::optional<double> heading = m_editor.preview().shownHeading();
    if (m_compassDescribed && heading == m_describedHeading)
        return;
    m_compassDescribed = true;
    m_describedHeading = heading;
    m_compass->setAccessibleDescription(QString::fromUtf8(compassDescription(heading)));
}

MapEditor &MainWindow::mapEditor()
{
    if (!m_mapEditor) {
        // Enter on the map plots as Enter here does.
        m_mapEditor = std::make_unique<MapEditor>(
            m_editor, m_prompts, readHeightMapImage, [this] { m_cmdPLOT->click(); });
        // A run of the map's (the Lay tool's gates) is one action, as a Plot here is.
        m_mapEditor->setActionRunner(
            [this](const std::function<void()> &steps) { runAction(steps); });
    }
    return *m_mapEditor;
}

bool MainWindow::loadHeightMap(const std::string &path)
{
    if (!mapEditor().loadHeightMap(path))
        return false;
    showTrackMap();
    return true;
}

void MainWindow::runAction(const std::function<void()> &action)
{
    action();
    if (m_refocusObjectType) {
        m_refocusObjectType = false;
        focusObjectType(Qt::OtherFocusReason);
    }
}

void MainWindow::focusObjectType(Qt::FocusReason reason)
{
    QRadioButton *target = nullptr;
    for (QRadioButton *button : m_objectTypeOptions) {
        if (button->isEnabled() && (button->isChecked() || !target))
            target = button;
    }
    if (target)
        target->setFocus(reason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_editor.mayClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const auto paths = droppedFiles(event->mimeData());
    if (!paths)
        return;
    event->acceptProposedAction();
    // After the drop has ended: a message box must not run inside the drag and drop exchange
    // with the program the files came from.
    QMetaObject::invokeMethod(
        this, [this, files = *paths] { runAction([&] { m_editor.dropFiles(files); }); },
        Qt::QueuedConnection);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colour::window));
    painter.drawImage(m_surface.origin(), m_surface.image());
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Fields, lists and options pass Enter up to here; a window has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_cmdPLOT->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The five stops: the four input fields, then the object type group, entered at its
    // checked option.
    const int groupStop = static_cast<int>(m_fieldStops.size());
    const int stopCount = groupStop + 1;
    QWidget *focused = focusWidget();
    int at = -1;
    for (int i = 0; i < groupStop; ++i) {
        if (focused == m_fieldStops[static_cast<std::size_t>(i)])
            at = i;
    }
    for (QRadioButton *button : m_objectTypeOptions) {
        if (focused == button)
            at = groupStop;
    }

    if (at == groupStop && !focused->isEnabled()) {
        // Qt asks for a new focus because the focused option is being disabled; the option
        // that replaces it is chosen only afterwards, so it takes the focus when the action ends.
        m_refocusObjectType = true;
        return false;
    }

    const int target
        = at < 0 ? (next ? 0 : groupStop) : (at + (next ? 1 : stopCount - 1)) % stopCount;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (target == groupStop)
        focusObjectType(reason);
    else
        m_fieldStops[static_cast<std::size_t>(target)]->setFocus(reason);
    return true;
}

} // namespace orvanel
