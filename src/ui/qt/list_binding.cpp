// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_binding.h"

#include "latin1.h"

#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace orvanel {

namespace {

void showSelection(QListWidget &widget, int row)
{
    const QSignalBlocker blocker(widget.selectionModel());
    if (row < 0)
        widget.clearSelection();
    else
        widget.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // The blocked signals are also the view's own cue to repaint the rows that changed.
    widget.viewport()->update();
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
    case ListChange::Kind::Replaced:
        widget.item(change.index)->setText(toQString(list.at(change.index)));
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

ListBinding::ListBinding(
    QListWidget &widget, GateList &list, Editor &editor, ActionRunner &actions, QMenu &popup)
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
    connectQt(widget.selectionModel(), &QItemSelectionModel::selectionChanged,
        [&actions, &widget, &list, &editor] {
            const QModelIndexList rows = widget.selectionModel()->selectedRows();
            const int row = rows.isEmpty() ? -1 : rows.constFirst().row();
            actions.runAction([&] { editor.selectRow(list, row); });
            showSelection(widget, list.selected());
        });
    // Ends with this binding: an object's event filters go when it does.
    widget.viewport()->installEventFilter(&m_filter);
}

bool ListBinding::RightPressFilter::eventFilter(QObject *, QEvent *event)
{
    return m_binding.rightPress(*event);
}

bool ListBinding::rightPress(QEvent &event)
{
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(&event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // The filter sees the presses of a disabled list too.
    if (type != QEvent::MouseButtonRelease && m_widget.isEnabled() && m_editor.mayOpenPopup(m_list))
        m_popup.popup(mouse->globalPosition().toPoint());
    // Swallowed: the list would select the row under the mouse.
    return true;
}

} // namespace orvanel
