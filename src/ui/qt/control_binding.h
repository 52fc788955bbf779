// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "action_runner.h"
#include "model/signal.h"
#include "ui/editor.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvanel {

class LegendLine;

// What ties one control to its item of the editor state: the control's Qt connections, the
// item's subscriptions, and any guard the pair needs. Destroying the binding ends all of them,
// so neither side calls into the other afterwards. Not a QObject: a window holds dozens, and
// each QObject subclass costs the program's start its own relocated vtable.
class ControlBinding
{
public:
    ControlBinding() = default;
    ControlBinding(const ControlBinding &) = delete;
    ControlBinding &operator=(const ControlBinding &) = delete;
    virtual ~ControlBinding()
    {
        for (const QMetaObject::Connection &connection : m_qtConnections)
            QObject::disconnect(connection);
    }

    template <typename Sender, typename Signal, typename Slot>
    void connectQt(const Sender *sender, Signal signal, Slot &&slot)
    {
        m_qtConnections.push_back(QObject::connect(sender, signal, std::forward<Slot>(slot)));
    }
    void subscribe(Connection subscription) { m_subscriptions += std::move(subscription); }

protected:
    Connections m_subscriptions;

private:
    std::vector<QMetaObject::Connection> m_qtConnections;
};

// The bindings that are only connections; a field and a list hold state of their own and have
// classes of their own.

// A click on the button runs the editor's command.
std::unique_ptr<ControlBinding> bindCommand(
    QPushButton &button, void (Editor::*command)(), Editor &editor, ActionRunner &actions);
// The line shows the width the editor gives it.
std::unique_ptr<ControlBinding> bindLine(LegendLine &widget, const Line &line);
// The editor writes the caption (captionFromEditor) or else only the bold flag.
std::unique_ptr<ControlBinding> bindLabel(
    QLabel &widget, const Label &label, bool captionFromEditor);
// The button mirrors its option, and a click chooses it in the editor.
std::unique_ptr<ControlBinding> bindOption(
    QRadioButton &button, Option &option, Editor &editor, ActionRunner &actions);
// The popup's entry runs its handling; Undo is enabled as the editor says.
std::unique_ptr<ControlBinding> bindPopupEntry(
    QAction &action, PopupEntry entry, Editor &editor, ActionRunner &actions);

} // namespace orvanel
