// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_help.h"

namespace orvanel {

const char *helpPlaceName(HelpPlace place)
{
    switch (place) {
    case HelpPlace::BothWindows:
        return "Both windows";
    case HelpPlace::MainWindow:
        return "Main window";
    case HelpPlace::TrackMap:
        return "Track map";
    case HelpPlace::DriverView:
        return "Driver's view";
    }
    return "";
}

std::vector<std::string> helpEntries(const HelpRow &row)
{
    std::vector<std::string> entries;
    std::string_view rest = row.keys;
    constexpr std::string_view separator = ", ";
    for (;;) {
        const std::size_t end = rest.find(separator);
        entries.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + separator.size());
    }
    return entries;
}

} // namespace orvanel
