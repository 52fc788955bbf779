// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "when_placed.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace orvanel {

namespace {

// Watches the window's platform window for its first exposure, then hands the action to the
// event loop and goes.
class FirstExposure final : public QObject
{
public:
    FirstExposure(QWidget &window, std::function<void()> action)
        : QObject(&window)
        , m_window(&window)
        , m_action(std::move(action))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window && m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            // After the exposure is handled: the window has painted once when the action runs.
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_action;
};

} // namespace

void runWhenPlaced(QWidget &window, std::function<void()> action)
{
    // A window not yet shown gets its platform window now, to be watched until it is.
    if (!window.windowHandle())
        window.winId();
    QWindow *handle = window.windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, &window, std::move(action));
        return;
    }
    handle->installEventFilter(new FirstExposure(window, std::move(action)));
}

} // namespace orvanel
