// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/height_map.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvanel {

// Why a file is not a height map: one sentence, without the file's name.
struct HeightMapRefused
{
    std::string reason;
    friend bool operator==(const HeightMapRefused &, const HeightMapRefused &) = default;
};
using HeightMapOutcome = std::variant<HeightMap, HeightMapRefused>;

// A count as the refusals write it: "65,536" and the like.
std::string withThousands(std::size_t n);

// The refusal of an image of another size, for every format alike.
std::string heightMapSizeReason(long long width, long long height);

// A PGM image, plain (P2) or binary (P5), of 256 × 256 grey values, after a UTF-8 byte-order
// mark if the file starts with one. A maximum value of 255 is
// read as it is, 65535 by each value's high byte; other maximums, values above the maximum,
// a short raster and data after the raster are refused.
HeightMapOutcome readPgm(std::string_view bytes);

// A raw height map: exactly 65,536 bytes, one grey level each, row by row.
HeightMapOutcome readRaw(std::string_view bytes);

// Whether bytes begin like a PGM file ("P2" or "P5"), after a byte-order mark if any.
bool looksLikePgm(std::string_view bytes);

} // namespace orvanel
