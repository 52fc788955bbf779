#pragma once

#include "model/signal.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace orvanel {

// Runs one user action on the editor; the window wraps it with what must follow every action.
using Act = std::function<void(const std::function<void()> &)>;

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

protected:
    template <typename Sender, typename Signal, typename Slot>
    void connectQt(const Sender *sender, Signal signal, Slot &&slot)
    {
        m_qtConnections.push_back(QObject::connect(sender, signal, std::forward<Slot>(slot)));
    }

    Connections m_subscriptions;

private:
    std::vector<QMetaObject::Connection> m_qtConnections;
};

// Bold or not, leaving the rest of the widget's font alone; shared by options and labels.
void setBold(QWidget &widget, bool bold);

} // namespace orvanel
