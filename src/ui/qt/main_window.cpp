#include "main_window.h"

#include "app_icon.h"
#include "field_edit.h"
#include "latin1.h"
#include "legend_line.h"
#include "map_window.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace orvanel {

namespace {

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QFont toQFont(const DesignFont &design)
{
    QFont font;
    if (design.face == Face::TimesNewRoman) {
        font.setFamily("Liberation Serif");
        font.setStyleHint(QFont::Serif);
    } else {
        // Arial's metric twin; the design's default sans and "System" are sans faces too.
        font.setFamily("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    font.setItalic(design.italic);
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

void setBold(QWidget &widget, bool bold)
{
    QFont font = widget.font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget.setFont(font);
}

// Shows the field's text, caret and selection. Only what differs is touched, so a caret or
// selection the user has made and the editor has taken over stays exactly as the user left it.
void mirrorField(FieldEdit &edit, const Field &field)
{
    const QSignalBlocker blocker(&edit);
    const QString text = toQString(field.text());
    if (edit.text() != text)
        edit.setText(text);
    const int caret = static_cast<int>(field.caret());
    const int length = static_cast<int>(field.selectionLength());
    if (length > 0) {
        if (edit.selectionStart() != caret || edit.selectedText().size() != length)
            edit.setSelection(caret, length);
    } else if (edit.hasSelectedText() || edit.cursorPosition() != caret) {
        edit.setCursorPosition(caret);
    }
}

void mirrorOptionState(QRadioButton &button, const Option &option)
{
    const QSignalBlocker blocker(&button);
    button.setChecked(option.isOn());
    button.setEnabled(option.isEnabled());
    setBold(button, option.isBold());
}

void showSelection(QListWidget &widget, int row)
{
    const QSignalBlocker blocker(widget.selectionModel());
    if (row < 0)
        widget.clearSelection();
    else
        widget.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void mirrorList(QListWidget &widget, const GateList &list, const ListChange &change)
{
    const QSignalBlocker blocker(widget.selectionModel());
    switch (change.kind) {
    case ListChange::Kind::Appended:
        widget.addItem(toQString(list.at(change.index)));
        break;
    case ListChange::Kind::Inserted:
        widget.insertItem(change.index, toQString(list.at(change.index)));
        break;
    case ListChange::Kind::Removed:
        delete widget.takeItem(change.index);
        break;
    case ListChange::Kind::Reset:
        widget.clear();
        for (const std::string &entry : list.entries())
            widget.addItem(toQString(entry));
        break;
    case ListChange::Kind::Enabled:
        widget.setEnabled(list.isEnabled());
        break;
    case ListChange::Kind::Selection:
        break;
    }
    // The list widget moves its selection on its own when rows come and go; the editor's
    // selection rules decide.
    showSelection(widget, list.selected());
}

struct FieldBinding
{
    const char *name;
    Field EditorState::*field;
};

struct OptionBinding
{
    const char *name;
    Option EditorState::*option;
};

struct ListBindingRow
{
    const char *name;
    GateList EditorState::*list;
};

struct LabelBinding
{
    const char *name;
    Label EditorState::*label;
    bool caption; // the editor writes the caption, or else only the bold flag
};

struct LineBinding
{
    const char *name;
    Line EditorState::*line;
};

// clang-format off
constexpr std::array fieldBindings {
    FieldBinding { "X1val", &EditorState::X1val },   FieldBinding { "Y1val", &EditorState::Y1val },
    FieldBinding { "Angle", &EditorState::Angle },   FieldBinding { "Zval", &EditorState::Zval },
    FieldBinding { "Radius", &EditorState::Radius }, FieldBinding { "X2val", &EditorState::X2val },
    FieldBinding { "Y2val", &EditorState::Y2val },   FieldBinding { "Zelev", &EditorState::Zelev },
    FieldBinding { "Radian", &EditorState::Radian }, FieldBinding { "chkCount", &EditorState::chkCount },
};

// The object type group first: its options, in this order, form one Tab stop.
constexpr std::array optionBindings {
    OptionBinding { "optBanner1", &EditorState::optBanner1 },
    OptionBinding { "optBanner2", &EditorState::optBanner2 },
    OptionBinding { "optBanner3", &EditorState::optBanner3 },
    OptionBinding { "optSTRpole", &EditorState::optSTRpole },
    OptionBinding { "optRace", &EditorState::optRace },
    OptionBinding { "optOther", &EditorState::optOther },
};
constexpr std::size_t objectTypeOptionCount = 4;

constexpr std::array listBindings {
    ListBindingRow { "lstRace", &EditorState::lstRace },
    ListBindingRow { "lstOther", &EditorState::lstOther },
};

constexpr std::array labelBindings {
    LabelBinding { "Label10", &EditorState::Label10, true },
    LabelBinding { "Label15", &EditorState::Label15, false },
    LabelBinding { "Label16", &EditorState::Label16, false },
};

constexpr std::array lineBindings {
    LineBinding { "Line1", &EditorState::Line1 }, LineBinding { "Line2", &EditorState::Line2 },
    LineBinding { "Line3", &EditorState::Line3 }, LineBinding { "Line4", &EditorState::Line4 },
};
// clang-format on

constexpr std::array<const char *, 4> fieldStopNames { "X1val", "Y1val", "Angle", "Zval" };

// The program draws only in the compass square (456, 56)-(513, 113): its eraser and the marker
// stay inside. The surface keeps that square and a margin for the pen, not the client area.
constexpr QRect drawingArea(QPoint(452, 52), QPoint(517, 117));

} // namespace

MainWindow::MainWindow(Prompts &prompts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_surface(drawingArea)
    , m_editor(prompts, m_surface)
    , m_state(m_editor.state())
{
    setWindowTitle(windowCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(drawAppIcon())));
    // A resizable frame: resize, not setFixedSize. The controls have fixed places.
    resize(clientWidth, clientHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(colour::window));
    setPalette(background);

    // The lines lie under every control, as the design's graphical lines do.
    createLines();
    for (const ControlRow &row : layout::controls)
        createControl(row);
    createPopup();

    bindFields();
    bindOptions();
    bindLists();
    bindLabels();
    bindButtons();
    bindTrackMap();

    m_surface.onChanged([this](const QRect &changed) { update(changed); });
    setAcceptDrops(true);
    // The first Tab stop has the focus when the window opens.
    m_fieldStops[0]->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

template <typename T> T *MainWindow::control(const char *name) const
{
    T *found = findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void MainWindow::createControl(const ControlRow &row)
{
    QWidget *parent = row.frame ? control<QWidget>(row.frame) : this;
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
}

void MainWindow::createLines()
{
    for (const LineRow &row : layout::lines) {
        const LineBinding *binding = nullptr;
        for (const LineBinding &b : lineBindings) {
            if (std::string_view(b.name) == row.name)
                binding = &b;
        }
        Q_ASSERT(binding);
        Line &model = m_state.*(binding->line);
        auto *line = new LegendLine(
            QLine(row.x1, row.y1, row.x2, row.y2), toQColor(row.colour), model.width(), this);
        line->setObjectName(row.name);
        m_subscriptions
            += model.changed.connect([line, &model] { line->setLineWidth(model.width()); });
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
        const PopupEntry entry = info.entry;
        connect(action, &QAction::triggered, &m_context,
            [this, entry] { act([&] { m_editor.choosePopupEntry(entry); }); });
        if (entry == PopupEntry::mnuUndo) {
            const MenuEntry &undo = m_state.mnuUndo;
            action->setEnabled(undo.isEnabled());
            m_subscriptions += m_state.mnuUndo.changed.connect(
                [action, &undo] { action->setEnabled(undo.isEnabled()); });
        }
    }
}

void MainWindow::bindFields()
{
    for (const FieldBinding &binding : fieldBindings) {
        auto *edit = control<FieldEdit>(binding.name);
        Field &field = m_state.*(binding.field);
        if (field.limit())
            edit->setMaxLength(static_cast<int>(*field.limit()));
        mirrorField(*edit, field);
        m_subscriptions += field.changed.connect([this, edit, &field] {
            if (!m_forwardingSelection)
                mirrorField(*edit, field);
        });

        connect(
            edit, &QLineEdit::textEdited, &m_context, [this, edit, &field](const QString &text) {
                act([&] {
                    m_editor.editField(
                        field, toBytes(text), static_cast<std::size_t>(edit->cursorPosition()));
                });
                // Also when the editor left its state as it was.
                mirrorField(*edit, field);
            });

        // A caret or selection the user makes inside the field: the editor takes it over, and
        // the widget is left as the user made it.
        const auto forwardSelection = [this, edit, &field] {
            const bool selected = edit->hasSelectedText();
            const auto start = static_cast<std::size_t>(
                selected ? edit->selectionStart() : edit->cursorPosition());
            const auto length = static_cast<std::size_t>(edit->selectedText().size());
            if (field.caret() == start && field.selectionLength() == length)
                return;
            m_forwardingSelection = true;
            m_editor.selectText(field, start, length);
            m_forwardingSelection = false;
        };
        connect(edit, &QLineEdit::cursorPositionChanged, &m_context, forwardSelection);
        connect(edit, &QLineEdit::selectionChanged, &m_context, forwardSelection);

        connect(edit, &FieldEdit::focusGained, &m_context, [this, &field](Qt::FocusReason reason) {
            // Coming back to the window or from the popup is no new focus: the field keeps
            // whatever the user had selected.
            const bool returning
                = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (m_focusSeen && returning)
                return;
            m_focusSeen = true;
            act([&] { m_editor.focusField(field); });
        });
    }
    for (std::size_t i = 0; i < fieldStopNames.size(); ++i)
        m_fieldStops[i] = control<FieldEdit>(fieldStopNames[i]);
}

void MainWindow::bindOptions()
{
    for (std::size_t i = 0; i < optionBindings.size(); ++i) {
        const OptionBinding &binding = optionBindings[i];
        auto *button = control<QRadioButton>(binding.name);
        Option &option = m_state.*(binding.option);
        m_options.emplace_back(button, &option);
        if (i < objectTypeOptionCount)
            m_objectTypeOptions.push_back(button);
        m_subscriptions
            += option.changed.connect([button, &option] { mirrorOptionState(*button, option); });
        // Qt has checked the button already; the editor runs the click handling, and every
        // option it changes shows itself through its signal.
        connect(button, &QAbstractButton::clicked, &m_context,
            [this, &option] { act([&] { m_editor.chooseOption(option); }); });
    }
    mirrorOptions();
}

void MainWindow::mirrorOptions()
{
    // The checked buttons first: an auto-exclusive button refuses to be unchecked while it is
    // its group's checked one.
    for (const auto &[button, option] : m_options) {
        if (option->isOn())
            mirrorOptionState(*button, *option);
    }
    for (const auto &[button, option] : m_options) {
        if (!option->isOn())
            mirrorOptionState(*button, *option);
    }
}

void MainWindow::bindLists()
{
    for (const ListBindingRow &binding : listBindings) {
        auto *widget = control<QListWidget>(binding.name);
        GateList &list = m_state.*(binding.list);
        m_lists.push_back({ widget, widget->viewport(), &list });
        widget->setEnabled(list.isEnabled());
        mirrorList(*widget, list, { ListChange::Kind::Reset });
        m_subscriptions += list.changed.connect(
            [widget, &list](ListChange change) { mirrorList(*widget, list, change); });

        // Never currentRow(): the current row and the selection part ways under the rules.
        connect(widget->selectionModel(), &QItemSelectionModel::selectionChanged, &m_context,
            [this, widget, &list] {
                const QModelIndexList rows = widget->selectionModel()->selectedRows();
                const int row = rows.isEmpty() ? -1 : rows.constFirst().row();
                act([&] { m_editor.selectRow(list, row); });
                showSelection(*widget, list.selected());
            });
        widget->viewport()->installEventFilter(this);
    }
}

void MainWindow::bindLabels()
{
    for (const LabelBinding &binding : labelBindings) {
        auto *widget = control<QLabel>(binding.name);
        const Label &label = m_state.*(binding.label);
        const bool caption = binding.caption;
        const auto mirror = [widget, &label, caption] {
            if (caption)
                widget->setText(toQString(label.caption()));
            else
                setBold(*widget, label.isBold());
        };
        mirror();
        m_subscriptions += (m_state.*(binding.label)).changed.connect(mirror);
    }
}

void MainWindow::bindButtons()
{
    m_cmdPLOT = control<QPushButton>("cmdPLOT");
    const std::array<std::pair<const char *, void (Editor::*)()>, 4> commands { {
        { "cmdPLOT", &Editor::plot },
        { "cmdNew", &Editor::newTrack },
        { "cmdSave", &Editor::save },
        { "cmdLoad", &Editor::load },
    } };
    for (const auto &[name, command] : commands) {
        connect(control<QPushButton>(name), &QPushButton::clicked, &m_context,
            [this, command] { act([&] { (m_editor.*command)(); }); });
    }
}

void MainWindow::bindTrackMap()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(shortcut, &QShortcut::activated, &m_context, [this] { showTrackMap(); });
    auto *compass = control<QWidget>("Image1");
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
    }
    return m_compassMenu;
}

void MainWindow::showTrackMap()
{
    if (!m_trackMap) {
        m_trackMap = std::make_unique<MapWindow>(
            m_editor, *m_mnuEditRC, [this] { m_cmdPLOT->click(); }, this);
        // Beside the main window, not over it.
        m_trackMap->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    m_trackMap->show();
    m_trackMap->raise();
    m_trackMap->activateWindow();
}

void MainWindow::act(const std::function<void()> &action)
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

namespace {

// The local files a drag carries, as file system bytes; nothing when it carries anything else.
std::optional<std::vector<std::string>> droppedFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    std::vector<std::string> paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return std::nullopt;
        // The path's own bytes: a name that is not UTF-8 arrives percent-encoded, and would not
        // survive toLocalFile().
        paths.push_back(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return paths;
}

} // namespace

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
    act([&] { m_editor.dropFiles(*paths); });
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
    constexpr int stopCount = 5;
    constexpr int groupStop = 4;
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

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    for (const ListBinding &binding : m_lists) {
        if (watched != binding.viewport)
            continue;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // The filter sees the presses of a disabled list too.
        if (type != QEvent::MouseButtonRelease && binding.widget->isEnabled()
            && m_editor.openPopup(*binding.list))
            m_mnuEditRC->popup(mouse->globalPosition().toPoint());
        // Swallowed: the list would select the row under the mouse.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvanel
