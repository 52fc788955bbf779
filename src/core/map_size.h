// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanel {

// The map is 256 x 256 cells: the gate calculation wraps the right post by it, the map draws
// and the height map holds that many cells a side.
inline constexpr int mapCells = 256;
inline constexpr double mapSize = mapCells;

} // namespace orvanel
