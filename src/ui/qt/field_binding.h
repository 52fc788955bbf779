// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control_binding.h"
#include "ui/editor.h"

namespace orvanel {

class FieldEdit;

class FieldBinding final : public ControlBinding
{
public:
    FieldBinding(FieldEdit &edit, Field &field, Editor &editor, ActionRunner &actions);

private:
    void forwardSelection();

    FieldEdit &m_edit;
    Field &m_field;
    Editor &m_editor;
    ActionRunner &m_actions;
    bool m_forwardingSelection = false; // the editor takes over the user's selection
    bool m_focusSeen = false;
};

} // namespace orvanel
