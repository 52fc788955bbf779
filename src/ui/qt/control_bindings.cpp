#include "control_bindings.h"

#include "field_edit.h"
#include "latin1.h"
#include "legend_line.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orvanel {

namespace {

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

void mirrorOption(QRadioButton &button, const Option &option)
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

} // namespace

FieldBinding::FieldBinding(FieldEdit &edit, Field &field, Editor &editor, Act act)
    : m_edit(edit)
    , m_field(field)
    , m_editor(editor)
    , m_act(std::move(act))
{
    if (field.limit())
        edit.setMaxLength(static_cast<int>(*field.limit()));
    mirrorField(edit, field);
    m_subscriptions += field.changed.connect([this] {
        if (!m_forwardingSelection)
            mirrorField(m_edit, m_field);
    });

    connect(&edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_act([&] {
            m_editor.editField(
                m_field, toBytes(text), static_cast<std::size_t>(m_edit.cursorPosition()));
        });
        // Also when the editor left its state as it was.
        mirrorField(m_edit, m_field);
    });
    connect(&edit, &QLineEdit::cursorPositionChanged, this, &FieldBinding::forwardSelection);
    connect(&edit, &QLineEdit::selectionChanged, this, &FieldBinding::forwardSelection);

    connect(&edit, &FieldEdit::focusGained, this, [this](Qt::FocusReason reason) {
        // Coming back to the window or from the popup is no new focus: the field keeps
        // whatever the user had selected.
        const bool returning
            = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (m_focusSeen && returning)
            return;
        m_focusSeen = true;
        m_act([&] { m_editor.focusField(m_field); });
    });
}

// A caret or selection the user makes inside the field: the editor takes it over, and the
// widget is left as the user made it.
void FieldBinding::forwardSelection()
{
    const bool selected = m_edit.hasSelectedText();
    const auto start
        = static_cast<std::size_t>(selected ? m_edit.selectionStart() : m_edit.cursorPosition());
    const auto length = static_cast<std::size_t>(m_edit.selectedText().size());
    if (m_field.caret() == start && m_field.selectionLength() == length)
        return;
    m_forwardingSelection = true;
    m_editor.selectText(m_field, start, length);
    m_forwardingSelection = false;
}

OptionBinding::OptionBinding(QRadioButton &button, Option &option, Editor &editor, const Act &act)
{
    mirrorOption(button, option);
    m_subscriptions += option.changed.connect([&button, &option] { mirrorOption(button, option); });
    // Qt has checked the button already; the editor runs the click handling, and every option
    // it changes shows itself through its own binding.
    connect(&button, &QAbstractButton::clicked, this,
        [act, &editor, &option] { act([&] { editor.chooseOption(option); }); });
}

ListBinding::ListBinding(
    QListWidget &widget, GateList &list, Editor &editor, const Act &act, QMenu &popup)
    : m_widget(widget)
    , m_list(list)
    , m_editor(editor)
    , m_popup(popup)
{
    widget.setEnabled(list.isEnabled());
    mirrorList(widget, list, { ListChange::Kind::Reset });
    m_subscriptions += list.changed.connect(
        [&widget, &list](ListChange change) { mirrorList(widget, list, change); });

    // Never currentRow(): the current row and the selection part ways under the rules.
    connect(widget.selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [act, &widget, &list, &editor] {
            const QModelIndexList rows = widget.selectionModel()->selectedRows();
            const int row = rows.isEmpty() ? -1 : rows.constFirst().row();
            act([&] { editor.selectRow(list, row); });
            showSelection(widget, list.selected());
        });
    // Ends with this object: an object's event filters go when it does.
    widget.viewport()->installEventFilter(this);
}

bool ListBinding::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // The filter sees the presses of a disabled list too.
    if (type != QEvent::MouseButtonRelease && m_widget.isEnabled() && m_editor.openPopup(m_list))
        m_popup.popup(mouse->globalPosition().toPoint());
    // Swallowed: the list would select the row under the mouse.
    return true;
}

LabelBinding::LabelBinding(QLabel &widget, const Label &label, bool captionFromEditor)
{
    const auto mirror = [&widget, &label, captionFromEditor] {
        if (captionFromEditor)
            widget.setText(toQString(label.caption()));
        else
            setBold(widget, label.isBold());
    };
    mirror();
    m_subscriptions += label.changed.connect(mirror);
}

LineBinding::LineBinding(LegendLine &widget, const Line &line)
{
    m_subscriptions
        += line.changed.connect([&widget, &line] { widget.setLineWidth(line.width()); });
}

PopupEntryBinding::PopupEntryBinding(
    QAction &action, PopupEntry entry, Editor &editor, const Act &act)
{
    connect(&action, &QAction::triggered, this,
        [act, &editor, entry] { act([&] { editor.choosePopupEntry(entry); }); });
    if (entry == PopupEntry::mnuUndo) {
        const MenuEntry &undo = editor.state().mnuUndo;
        action.setEnabled(undo.isEnabled());
        m_subscriptions
            += undo.changed.connect([&action, &undo] { action.setEnabled(undo.isEnabled()); });
    }
}

CommandBinding::CommandBinding(
    QPushButton &button, void (Editor::*command)(), Editor &editor, const Act &act)
{
    connect(&button, &QPushButton::clicked, this,
        [act, &editor, command] { act([&] { (editor.*command)(); }); });
}

} // namespace orvanel
