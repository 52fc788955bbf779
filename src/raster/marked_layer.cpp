// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_layer.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace orvanel {

namespace {

bool before(const PixelPos &a, const PixelPos &b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

} // namespace

void MarkedLayer::layerChanged(std::span<const PixelArea> parts)
{
    if (m_stale)
        return;
    if (m_parts.size() + parts.size() > partsLimit) {
        layerRedrawn();
        return;
    }
    m_parts.insert(m_parts.end(), parts.begin(), parts.end());
}

PixelRows MarkedLayer::update(PixelRows layer, const Sprite &mark, std::vector<PixelPos> corners)
{
    // In one order, so that where marks overlap a part built again gets the pixels a whole
    // laying would.
    std::sort(corners.begin(), corners.end(), before);
    const PixelRows rows { m_pixels.data(), m_width, m_height, m_width };
    m_built.clear();
    m_builtWhole = m_stale || m_width != layer.width || m_height != layer.height;
    if (m_builtWhole) {
        m_width = layer.width;
        m_height = layer.height;
        m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
        const PixelRows whole { m_pixels.data(), m_width, m_height, m_width };
        for (int y = 0; y < m_height; ++y)
            std::copy_n(layer.pixels + y * layer.stride, m_width, whole.pixels + y * m_width);
        for (const PixelPos &at : corners)
            blendSprite(whole, mark, at.x, at.y);
    } else {
        std::vector<PixelPos> moved;
        std::set_symmetric_difference(m_corners.begin(), m_corners.end(), corners.begin(),
            corners.end(), std::back_inserter(moved), before);
        for (const PixelPos &at : moved)
            m_parts.push_back({ at.x, at.y, at.x + mark.width, at.y + mark.height });
        // Each part as the layer has it, with every mark over it; where parts overlap, the later
        // one builds the overlap again the same way.
        for (const PixelArea &part : m_parts) {
            const PixelArea in { std::max(part.left, 0), std::max(part.top, 0),
                std::min(part.right, m_width), std::min(part.bottom, m_height) };
            if (in.left >= in.right || in.top >= in.bottom)
                continue;
            m_built.push_back(in);
            for (int y = in.top; y < in.bottom; ++y)
                std::copy_n(layer.pixels + y * layer.stride + in.left, in.right - in.left,
                    rows.pixels + y * rows.stride + in.left);
            // The marks lie sorted by row: those whose rows reach the part.
            auto at = std::lower_bound(corners.begin(), corners.end(),
                PixelPos { std::numeric_limits<int>::min(), in.top - mark.height + 1 }, before);
            for (; at != corners.end() && at->y < in.bottom; ++at) {
                if (at->x + mark.width > in.left && at->x < in.right)
                    blendSprite(rows, mark, at->x, at->y, in);
            }
        }
    }
    m_stale = false;
    m_parts.clear();
    m_corners = std::move(corners);
    return { m_pixels.data(), m_width, m_height, m_width };
}

} // namespace orvanel
