#pragma once

#include "control_binding.h"
#include "model/label.h"

class QLabel;

namespace orvanel {

class LabelBinding final : public ControlBinding
{
public:
    // The editor writes the caption (captionFromEditor) or else only the bold flag.
    LabelBinding(QLabel &widget, const Label &label, bool captionFromEditor);
};

} // namespace orvanel
