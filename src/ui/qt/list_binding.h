// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control_binding.h"
#include "ui/editor.h"

class QListWidget;
class QMenu;

namespace orvanel {

class ListBinding final : public ControlBinding
{
public:
    ListBinding(
        QListWidget &widget, GateList &list, Editor &editor, ActionRunner &actions, QMenu &popup);

private:
    // Watches the right presses on the list's viewport; removed from it when it goes.
    class RightPressFilter final : public QObject
    {
    public:
        explicit RightPressFilter(ListBinding &binding)
            : m_binding(binding)
        { }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        ListBinding &m_binding;
    };

    bool rightPress(QEvent &event);

    QListWidget &m_widget;
    GateList &m_list;
    Editor &m_editor;
    QMenu &m_popup;
    RightPressFilter m_filter { *this };
};

} // namespace orvanel
