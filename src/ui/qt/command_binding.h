/*
 * Ties a push button to an Editor method without arguments.
 */
#pragma once

#include "control_binding.h"
#include "ui/editor.h"

class QPushButton;

namespace orvanel {

class CommandBinding final : public ControlBinding
{
public:
    // command must not be null, since a click calls it.
    CommandBinding(QPushButton &button, void (Editor::*command)(), Editor &editor, const Act &act);
};

} // namespace orvanel
