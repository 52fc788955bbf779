// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "exit_signals.h"
#include "main_window.h"
#include "orvanel_version.h"
#include "qt_prompts.h"
#include "style_pixmaps.h"
#include "when_placed.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // Parsed before the application object exists: --help, --version and a usage error need no
    // display, and no window opens for them.
    const orvanel::CommandLine command
        = orvanel::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!command.startWindow) {
        std::fputs(command.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
        return command.exitStatus;
    }

    QApplication app(argc, argv);
    // Before the window exists, so that a signal at any time after start-up ends the program
    // through its event loop.
    orvanel::ExitSignals exitSignals;
    QApplication::setApplicationName("Orvanel");
    QApplication::setApplicationVersion(ORVANEL_VERSION);
    // The menu entry's name, which is the catalogue entry's id.
    QGuiApplication::setDesktopFileName("org.orvanel.Orvanel");
    // Fusion honours the palette's colours on every desktop; some platform styles paint line
    // edits and lists in their own colours.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    orvanel::preloadStylePixmaps();

    orvanel::QtPrompts prompts;
    orvanel::MainWindow window(prompts);
    prompts.setOwner(&window);
    window.show();
    if (command.checkpointFile) {
        // Once the window is placed, so that a refusal shows its message over it. Absolute, so
        // that the next Load dialog starts at it wherever the dialog browses.
        std::error_code error;
        const std::filesystem::path given(*command.checkpointFile);
        const std::filesystem::path absolute = std::filesystem::absolute(given, error);
        const std::string path = given.empty() || error ? given.string() : absolute.string();
        orvanel::runWhenPlaced(window, [&window, path] { window.editor().loadFile(path); });
    }
    if (command.heightMapFile) {
        // Once the window is placed, as for FILE, so that a refusal shows over it and the track
        // map opens beside it.
        const std::string path = *command.heightMapFile;
        orvanel::runWhenPlaced(window, [&window, path] { window.loadHeightMap(path); });
    }
    const int status = QApplication::exec();
    // Ended by a signal: ends the process by it, before any window is closed or destroyed.
    exitSignals.endAsCaught();
    return status;
}
