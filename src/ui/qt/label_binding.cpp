/*
 * Copies a label's caption or its bold flag, never both, to a QLabel, at construction and again
 * whenever the label signals a change.
 */
#include "label_binding.h"

#include "latin1.h"

#include <QLabel>

namespace orvanel {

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

} // namespace orvanel
