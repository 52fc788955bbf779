// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The entry line of a gate changed on the map, built as Plot builds one: the posts in the
// pattern "000.000", the right post rounded to three decimals and wrapped once. The type label
// stays as the entry has it. Nothing for an entry the map does not draw, one without an
// elevation, or a left post that would leave the map (the fields take 0 to below 256).

// Both posts moved by the same offset; the elevation kept.
std::optional<std::string> movedEntry(std::string_view entry, double dx, double dy);

// The right post turned about the left post to a heading in whole degrees (0 towards +Y, 90
// towards +X), at the distance between the posts; the elevation kept.
std::optional<std::string> turnedEntry(std::string_view entry, int heading);

// The gate turned about: the old right post (where the entry has it) becomes the left post,
// the heading turns by 180 degrees from the old one in whole degrees, the radius and the
// elevation are kept. Nothing where the old right post is no left post the fields could hold.
std::optional<std::string> turnedAboutEntry(std::string_view entry);

// The posts kept; the elevation that of the ground's grey level, Round(grey / 16, 2) in the
// pattern "00.00".
std::optional<std::string> groundedEntry(std::string_view entry, std::uint8_t grey);

} // namespace orvanel
