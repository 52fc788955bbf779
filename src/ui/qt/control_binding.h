#pragma once

#include "model/signal.h"

#include <QObject>

#include <functional>

class QWidget;

namespace orvanel {

// Runs one user action on the editor; the window wraps it with what must follow every action.
using Act = std::function<void(const std::function<void()> &)>;

// What ties one control to its item of the editor state: the control's Qt connections (this
// object is their context), the item's subscriptions, and any guard the pair needs. Destroying
// the binding ends all of them, so neither side calls into the other afterwards.
class ControlBinding : public QObject
{
public:
    ~ControlBinding() override = default;

protected:
    Connections m_subscriptions;
};

// Bold or not, leaving the rest of the widget's font alone; shared by options and labels.
void setBold(QWidget &widget, bool bold);

} // namespace orvanel
