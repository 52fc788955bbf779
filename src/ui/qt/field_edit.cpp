#include "field_edit.h"

#include <QFocusEvent>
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

} // namespace orvanel
