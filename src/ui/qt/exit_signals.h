// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace orvanel {

// SIGTERM, SIGINT and SIGHUP end the program through its event loop instead of at once: the
// handler only writes the signal's number into a pipe, and the loop, once the work in hand (a
// save among it) is done, ends every running loop without asking anything. endAsCaught then
// ends the process by that same signal, so its exit status stays the one the signal gives
// (143, 130, 129). A signal ignored when the program starts (nohup) stays ignored.
class ExitSignals final : public QObject
{
public:
    ExitSignals();
    ~ExitSignals() override;
    ExitSignals(const ExitSignals &) = delete;
    ExitSignals &operator=(const ExitSignals &) = delete;

    // The signal caught so far, 0 for none; safe to ask at any time, from any thread.
    static int caught();

    // After the event loop has returned: when a signal ended it, ends the process by that
    // signal and does not return.
    void endAsCaught();

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace orvanel
