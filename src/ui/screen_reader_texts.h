// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace orvanel {

class ElevationProfile;

// What a screen reader says for the pictures, which offer no text of their own.

// The compass square: the heading its marker shows, none before the first Plot and after New.
std::string compassDescription(std::optional<double> headingDegrees);

// The profile: "4 race gates, 37.5 cells, elevation 0 to 6.25, 1 buried leg".
std::string profileSummary(const ElevationProfile &profile);

} // namespace orvanel
