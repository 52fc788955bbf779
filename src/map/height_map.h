// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map_size.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvanel {

// The track's ground: 256 × 256 grey levels, cell (x, y) at column x and row y, row 0 at the
// top, stored row by row. A fresh map is flat at grey level 0.
class HeightMap
{
public:
    static constexpr int side = mapCells;
    static constexpr std::size_t cellCount = std::size_t { side } * side;

    HeightMap()
        : m_cells(cellCount, 0)
    { }

    // x and y within 0..255.
    std::uint8_t grey(int x, int y) const { return m_cells[index(x, y)]; }
    void setGrey(int x, int y, std::uint8_t level) { m_cells[index(x, y)] = level; }

    // The grey level of the cell that holds the map point (x, y): cell (floor x, floor y). The
    // far edge, 256, belongs to the last cell; a point off the map has no grey level.
    std::optional<std::uint8_t> greyAt(double x, double y) const;

    // Row by row, cellCount bytes.
    const std::uint8_t *data() const { return m_cells.data(); }
    std::uint8_t *data() { return m_cells.data(); }

    friend bool operator==(const HeightMap &, const HeightMap &) = default;

private:
    static std::size_t index(int x, int y)
    {
        return static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x);
    }

    std::vector<std::uint8_t> m_cells;
};

} // namespace orvanel
