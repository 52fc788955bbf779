// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "height_map_file.h"

#include <optional>
#include <string>
#include <variant>

namespace orvanel {

// The largest file read as a height map; a plain PGM of 16-bit values with generous spacing
// stays far below it.
inline constexpr std::size_t maxHeightMapFileSize = std::size_t { 16 } << 20;

// The whole content of a height map file, opened without blocking: a folder, a FIFO, a device,
// a file that cannot be opened or read, or one larger than any height map is refused.
std::variant<std::string, HeightMapRefused> readHeightMapBytes(const std::string &path);

// The readers that need no image library: a ".raw" file by its name, a PGM file by its first
// bytes. Nothing for anything else, which is left to an image reader.
std::optional<HeightMapOutcome> readPlainHeightMap(const std::string &path, std::string_view bytes);

// The message that names the file and says why it is not a height map.
std::string heightMapFailure(const std::string &path, const std::string &reason);

} // namespace orvanel
