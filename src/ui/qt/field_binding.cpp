// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_binding.h"

#include "field_edit.h"
#include "latin1.h"

#include <QSignalBlocker>

namespace orvanel {

namespace {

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

} // namespace

FieldBinding::FieldBinding(FieldEdit &edit, Field &field, Editor &editor, ActionRunner &actions)
    : m_edit(edit)
    , m_field(field)
    , m_editor(editor)
    , m_actions(actions)
{
    if (field.limit())
        edit.setMaxLength(static_cast<int>(*field.limit()));
    mirrorField(edit, field);
    m_subscriptions += field.changed.connect([this] {
        if (!m_forwardingSelection)
            mirrorField(m_edit, m_field);
    });

    connectQt(&edit, &QLineEdit::textEdited, [this](const QString &text) {
        m_actions.runAction([&] {
            m_editor.editField(
                m_field, toBytes(text), static_cast<std::size_t>(m_edit.cursorPosition()));
        });
        // Also when the editor left its state as it was.
        mirrorField(m_edit, m_field);
    });
    connectQt(&edit, &QLineEdit::cursorPositionChanged, [this] { forwardSelection(); });
    connectQt(&edit, &QLineEdit::selectionChanged, [this] { forwardSelection(); });

    connectQt(&edit, &FieldEdit::focusGained, [this](Qt::FocusReason reason) {
        // Coming back to the window or from the popup is no new focus: the field keeps
        // whatever the user had selected.
        const bool returning
            = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (m_focusSeen && returning)
            return;
        m_focusSeen = true;
        m_actions.runAction([&] { m_editor.focusField(m_field); });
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

} // namespace orvanel
