// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// What the command line asks for: the window, with what to open in it, or an exit with a text.
struct CommandLine
{
    bool startWindow = true;
    // Opened at start-up as LOAD opens the dialog's file; the name's bytes as given.
    std::optional<std::string> checkpointFile;
    // --heightmap FILE: loaded at start-up as "Load height map…" loads one; the name's bytes.
    std::optional<std::string> heightMapFile;

    // Without the window: the exit status and what goes to standard output and error.
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// The exit status of a command line that cannot be used, as usual for a usage error.
inline constexpr int usageErrorStatus = 2;

// --version: the name and version, then the copyright and licence, as GNU programs give them.
QString versionText();

// The end of --help: where to report bugs and the home page, each left out when its address is
// empty; nothing when both are.
QString contactLines(std::string_view bugTracker, std::string_view homepage);

// Parses the program's arguments (bytes, as the system gives them), the program's name first.
// Needs no application object, so --help and --version work without a display.
CommandLine parseCommandLine(const std::vector<std::string> &arguments);

} // namespace orvanel
