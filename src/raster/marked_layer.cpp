// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_layer.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace orvanel {

namespace {

// By row, then column: an object, so that the sorts and searches inline it.
struct Before
{
    bool operator()(const PixelPos &a, const PixelPos &b) const
    {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};
constexpr Before before;

// A change of the given marks of at most this many is applied to the sorted ones, where
// sorting them all again costs more than the rest of a small update.
constexpr std::size_t fewChanged = 32;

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

void MarkedLayer::follow(std::vector<PixelPos> given, std::vector<PixelPos> &moved)
{
    // The marks usually come in the same order as last time with a few gone or come in one
    // place: what lies between the common start and end is all that changed.
    const std::size_t was = m_given.size();
    const std::size_t now = given.size();
    std::size_t front = 0;
    while (front < was && front < now && m_given[front] == given[front])
        ++front;
    std::size_t back = 0;
    while (back < was - front && back < now - front
        && m_given[was - 1 - back] == given[now - 1 - back])
        ++back;
    if ((was - front - back) + (now - front - back) <= fewChanged) {
        std::vector<PixelPos> gone(m_given.begin() + static_cast<std::ptrdiff_t>(front),
            m_given.end() - static_cast<std::ptrdiff_t>(back));
        std::vector<PixelPos> came(given.begin() + static_cast<std::ptrdiff_t>(front),
            given.end() - static_cast<std::ptrdiff_t>(back));
        std::sort(gone.begin(), gone.end(), before);
        std::sort(came.begin(), came.end(), before);
        // What the rest share cancels out, so these are the whole lists' difference.
        std::set_symmetric_difference(
            gone.begin(), gone.end(), came.begin(), came.end(), std::back_inserter(moved), before);
        std::vector<PixelPos> netGone;
        std::set_difference(gone.begin(), gone.end(), came.begin(), came.end(),
            std::back_inserter(netGone), before);
        for (const PixelPos &at : netGone)
            m_corners.erase(std::lower_bound(m_corners.begin(), m_corners.end(), at, before));
        std::vector<PixelPos> netCame;
        std::set_difference(came.begin(), came.end(), gone.begin(), gone.end(),
            std::back_inserter(netCame), before);
        for (const PixelPos &at : netCame)
            m_corners.insert(std::upper_bound(m_corners.begin(), m_corners.end(), at, before), at);
    } else {
        std::vector<PixelPos> sorted = given;
        std::sort(sorted.begin(), sorted.end(), before);
        std::set_symmetric_difference(m_corners.begin(), m_corners.end(), sorted.begin(),
            sorted.end(), std::back_inserter(moved), before);
        m_corners = std::move(sorted);
    }
    m_given = std::move(given);
}

PixelRows MarkedLayer::update(PixelRows layer, const Sprite &mark, std::vector<PixelPos> corners)
{
    // In one order, so that where marks overlap a part built again gets the pixels a whole
    // laying would.
    std::vector<PixelPos> moved;
    follow(std::move(corners), moved);
    const std::vector<PixelPos> &sorted = m_corners;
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
        for (const PixelPos &at : sorted)
            blendSprite(whole, mark, at.x, at.y);
    } else {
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
            auto at = std::lower_bound(sorted.begin(), sorted.end(),
                PixelPos { std::numeric_limits<int>::min(), in.top - mark.height + 1 }, before);
            for (; at != sorted.end() && at->y < in.bottom; ++at) {
                if (at->x + mark.width > in.left && at->x < in.right)
                    blendSprite(rows, mark, at->x, at->y, in);
            }
        }
    }
    m_stale = false;
    m_parts.clear();
    return { m_pixels.data(), m_width, m_height, m_width };
}

} // namespace orvanel
