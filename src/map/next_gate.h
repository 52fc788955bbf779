// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_geometry.h"

#include <optional>
#include <string_view>

namespace orvanel {

// The texts that the next Plot reads, as they stand now.
struct NextGateTexts
{
    std::string_view X1val;
    std::string_view Y1val;
    std::string_view Angle;
    std::string_view Radius;
    std::string_view label; // the type label the entry would end with
};

// The gate that Plot would add now: the same calculation and the same display texts, read back
// as the map reads the entry. Nothing when a text holds no number (an empty heading is how
// Plot writes 0, and reads as 0) or when the entry would not be drawn.
std::optional<GateGeometry> nextGate(const NextGateTexts &texts);

} // namespace orvanel
