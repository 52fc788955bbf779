/*
 * Mirrors an editor option on a radio button and hands its clicks to the editor.
 */
#pragma once

#include "control_binding.h"
#include "ui/editor.h"

class QRadioButton;

namespace orvanel {

class OptionBinding final : public ControlBinding
{
public:
    OptionBinding(QRadioButton &button, Option &option, Editor &editor, const Act &act);
};

} // namespace orvanel
