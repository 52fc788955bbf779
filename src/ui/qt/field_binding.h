#pragma once

#include "control_binding.h"
#include "ui/editor.h"

namespace orvanel {

class FieldEdit;

class FieldBinding final : public ControlBinding
{
public:
    FieldBinding(FieldEdit &edit, Field &field, Editor &editor, Act act);

private:
    void forwardSelection();

    FieldEdit &m_edit;
    Field &m_field;
    Editor &m_editor;
    Act m_act;
    bool m_forwardingSelection = false; // the editor takes over the user's selection
    bool m_focusSeen = false;
};

} // namespace orvanel
