// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_edit.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace orvanel {

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{ }

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusGained(event->reason());
}

void FieldEdit::focusOutEvent(QFocusEvent *event)
{
    if (!m_keepsSelection || !hasSelectedText())
        return QLineEdit::focusOutEvent(event);
    // QLineEdit deselects on focus out; put the selection back, the caret at its own end,
    // without telling anyone: as far as the editor knows, nothing changed.
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const bool caretAtStart = cursorPosition() == start;
    const QSignalBlocker blocker(this);
    QLineEdit::focusOutEvent(event);
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

// Files are for the window, which loads them; a field would take their names as text.
void FieldEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void FieldEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->ignore();
    else
        QLineEdit::dragMoveEvent(event);
}

} // namespace orvanel
