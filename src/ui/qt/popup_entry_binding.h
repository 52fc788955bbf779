/*
 * Ties a popup action to its editor entry; undo's also follows the enabled state.
 */
#pragma once

#include "control_binding.h"
#include "ui/editor.h"

class QAction;

namespace orvanel {

class PopupEntryBinding final : public ControlBinding
{
public:
    PopupEntryBinding(QAction &action, PopupEntry entry, Editor &editor, const Act &act);
};

} // namespace orvanel
