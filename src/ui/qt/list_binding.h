#pragma once

#include "control_binding.h"
#include "ui/editor.h"

class QListWidget;
class QMenu;

namespace orvanel {

class ListBinding final : public ControlBinding
{
public:
    ListBinding(QListWidget &widget, GateList &list, Editor &editor, const Act &act, QMenu &popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget &m_widget;
    GateList &m_list;
    Editor &m_editor;
    QMenu &m_popup;
};

} // namespace orvanel
