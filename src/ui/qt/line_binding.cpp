/*
 * Copies a model line's width to its widget on each change, not at construction.
 */
#include "line_binding.h"

#include "legend_line.h"

namespace orvanel {

LineBinding::LineBinding(LegendLine &widget, const Line &line)
{
    m_subscriptions
        += line.changed.connect([&widget, &line] { widget.setLineWidth(line.width()); });
}

} // namespace orvanel
