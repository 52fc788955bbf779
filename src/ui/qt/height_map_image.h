// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/height_map_file.h"

#include <string_view>

namespace orvanel {

// A PNG or BMP image as a height map, through Qt's image reader: 8-bit grey as it is, 16-bit
// grey by the high byte, colour only where R = G = B exactly. Only PNG and BMP are taken, told
// by their first bytes, each by Qt's own reader, so no image plugin is loaded; the size is
// checked before any pixel is decoded. A PNG is walked and reduced to its image first, and a
// BMP's layout checked (files/image_precheck.h), so that no file costs more than one 256 × 256
// image; a palette index beyond the file's palette is refused.
HeightMapOutcome readHeightMapImage(std::string_view bytes);

} // namespace orvanel
