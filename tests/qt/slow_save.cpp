// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A save held up as a slow file system would hold it, under the program's own signal handling:
// it saves two entries to TARGET, says "writing TEMPORARY" once the temporary file holds them,
// and waits there until a signal has been caught (at most 20 s), then goes on. "saved" or the
// failure follows. Ended by a signal, it ends as the program does.
//
//   slow_save TARGET

#include "files/checkpoint_storage.h"
#include "ui/qt/exit_signals.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: slow_save TARGET\n");
        return 2;
    }
    orvanel::ExitSignals exitSignals;
    orvanel::setSaveInterlude([](const std::string &temporary) {
        std::printf("writing %s\n", temporary.c_str());
        std::fflush(stdout);
        // Polls, since the handler only sets a flag and writes to its pipe.
        for (int i = 0; i < 20'000 && orvanel::ExitSignals::caught() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::printf("signal %d caught during the save\n", orvanel::ExitSignals::caught());
        std::fflush(stdout);
    });
    const std::string target = argv[1];
    QTimer::singleShot(0, [&target] {
        const auto failure = orvanel::saveCheckpointFile(target, "2 0\r\nfirst\r\nsecond\r\n\r\n");
        std::printf("%s\n", failure ? failure->c_str() : "saved");
        std::fflush(stdout);
    });
    const int status = QCoreApplication::exec();
    exitSignals.endAsCaught();
    return status;
}
