// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvanel {

namespace {

constexpr int handled[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's ends, and the first signal caught; only these are touched in the handler.
int pipeEnds[2] = { -1, -1 };
volatile std::sig_atomic_t firstCaught = 0;

extern "C" void onSignal(int number)
{
    const int savedErrno = errno;
    if (firstCaught == 0)
        firstCaught = number;
    const char byte = static_cast<char>(number);
    // A full pipe already holds a wake-up; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

ExitSignals::ExitSignals()
{
    if (::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignals::onReadable);

    for (int number : handled) {
        struct sigaction old = {};
        ::sigaction(number, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // A write or read that the signal interrupts goes on where it was.
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
}

ExitSignals::~ExitSignals()
{
    if (pipeEnds[0] < 0)
        return;
    for (int number : handled) {
        struct sigaction current = {};
        ::sigaction(number, nullptr, &current);
        if (current.sa_handler == onSignal)
            std::signal(number, SIG_DFL);
    }
    delete m_notifier;
    m_notifier = nullptr;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

int ExitSignals::caught()
{
    return firstCaught;
}

void ExitSignals::onReadable()
{
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) { }
    if (firstCaught == 0)
        return;
    // Ends the main loop and any dialog's loop within it; a loop started after this returns at
    // once, so no question waits for an answer and no close event is sent.
    QCoreApplication::exit(128 + firstCaught);
}

void ExitSignals::endAsCaught()
{
    const int number = firstCaught;
    if (number == 0)
        return;
    std::signal(number, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(number);
    // Not reached while the signal's default is to end the process.
    ::_exit(128 + number);
}

} // namespace orvanel
