// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_gates.h"

#include "view_constants.h"

namespace orvanel {

std::uint32_t gateColour(std::string_view label, bool race)
{
    if (!race)
        return view::otherGateColour;
    if (label.ends_with("STRPOLE"))
        return view::startPoleColour;
    if (label.starts_with("BANNER1"))
        return view::banner1Colour;
    if (label.starts_with("BANNER2"))
        return view::banner2Colour;
    return view::banner3Colour;
}

double groundElevation(const HeightMap *ground, MapPoint at)
{
    if (!ground)
        return 0;
    const auto grey = ground->greyAt(at.x, at.y);
    return grey ? *grey / view::greyLevelsPerUnit : 0;
}

std::vector<ViewGate> viewGates(const std::vector<std::string> &race,
    const std::vector<std::string> &other, const HeightMap *ground)
{
    std::vector<ViewGate> gates;
    gates.reserve(race.size() + other.size());
    for (const bool isRace : { false, true }) {
        for (const std::string &entry : isRace ? race : other) {
            const auto geometry = gateFromEntry(entry);
            if (!geometry)
                continue;
            const auto tail = entryTail(entry);
            const auto elevation = elevationFromEntry(entry);
            gates.push_back({ geometry->left, geometry->lineEnd,
                elevation ? *elevation : groundElevation(ground, geometry->middle()),
                gateColour(tail ? tail->label : std::string_view {}, isRace) });
        }
    }
    return gates;
}

} // namespace orvanel
