/*
 * Keeps a legend line's width following its model; both must outlive the binding.
 */
#pragma once

#include "control_binding.h"
#include "model/line.h"

namespace orvanel {

class LegendLine;

class LineBinding final : public ControlBinding
{
public:
    LineBinding(LegendLine &widget, const Line &line);
};

} // namespace orvanel
