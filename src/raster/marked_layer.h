// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/hard_raster.h"
#include "raster/soft_raster.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvanel {

// A copy of a kept layer with marks (copies of one sprite) laid over it, brought up to date
// where it is cheaper than laying every mark again: only the parts of the layer drawn over since
// the last update, and the marks that came or went, are built again.
class MarkedLayer
{
public:
    // Beyond this many parts drawn over, the marks are laid again whole.
    static constexpr std::size_t partsLimit = 256;

    // The layer was drawn anew: the marks are laid again whole at the next update.
    void layerRedrawn()
    {
        m_stale = true;
        m_parts.clear();
    }
    // These parts of the layer were drawn over, as one change: too many in all, and the marks
    // are laid again whole.
    void layerChanged(std::span<const PixelArea> parts);

    // The layer with the mark's sprite at each top-left corner (in any order): where marks
    // overlap, a part built again gets the pixels that laying them all would give.
    PixelRows update(PixelRows layer, const Sprite &mark, std::vector<PixelPos> corners);

    // What the last update built: the whole picture, or only these parts (cut to it).
    bool builtWhole() const { return m_builtWhole; }
    const std::vector<PixelArea> &builtParts() const { return m_built; }

private:
    // Brings the sorted corners to these, and gives the marks that came or went (sorted).
    void follow(std::vector<PixelPos> given, std::vector<PixelPos> &moved);

    std::vector<std::uint32_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    bool m_stale = true;
    std::vector<PixelArea> m_parts;
    std::vector<PixelPos> m_given; // as last laid, in the order given
    std::vector<PixelPos> m_corners; // the same, sorted
    bool m_builtWhole = false;
    std::vector<PixelArea> m_built;
};

} // namespace orvanel
