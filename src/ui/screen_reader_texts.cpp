// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader_texts.h"

#include "map/hundredths.h"
#include "route/elevation_profile.h"

#include <algorithm>

namespace orvanel {

namespace {

void appendNumber(std::string &text, double value)
{
    appendHundredths(text, nearestHundredths(value));
}

void appendCount(std::string &text, std::size_t count, const char *one, const char *many)
{
    text += std::to_string(count);
    text += ' ';
    text += count == 1 ? one : many;
}

} // namespace

std::string compassDescription(std::optional<double> headingDegrees)
{
    std::string text;
    if (headingDegrees) {
        text = "Heading ";
        appendNumber(text, *headingDegrees);
        text += "°";
    } else {
        text = "No heading";
    }
    text += ". Right-click for the track map";
    return text;
}

std::string profileSummary(const ElevationProfile &profile)
{
    const auto &gates = profile.gates();
    if (gates.empty())
        return "No race gates on the map";
    std::string text;
    appendCount(text, gates.size(), "race gate", "race gates");
    text += ", ";
    appendNumber(text, profile.length());
    text += " cells";
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const ProfileGate &gate : gates) {
        if (!gate.elevation)
            continue;
        lowest = std::min(lowest.value_or(*gate.elevation), *gate.elevation);
        highest = std::max(highest.value_or(*gate.elevation), *gate.elevation);
    }
    if (lowest) {
        text += ", elevation ";
        appendNumber(text, *lowest);
        if (*highest != *lowest) {
            text += " to ";
            appendNumber(text, *highest);
        }
    }
    const auto buried = static_cast<std::size_t>(std::count_if(profile.legs().begin(),
        profile.legs().end(), [](const ProfileLeg &leg) { return leg.buried(); }));
    if (buried > 0) {
        text += ", ";
        appendCount(text, buried, "buried leg", "buried legs");
    } else if (!profile.ground().empty()) {
        text += ", no buried leg";
    }
    return text;
}

} // namespace orvanel
