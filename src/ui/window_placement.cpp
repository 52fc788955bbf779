// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <algorithm>

namespace orvanel {

namespace {

// The gap between the two frames.
constexpr int gap = 8;

int clampInto(int at, int size, int start, int end)
{
    return std::max(start, std::min(at, end - size));
}

} // namespace

ScreenRect placeBeside(const ScreenRect &main, int width, int height, const ScreenRect &available)
{
    const int w = std::clamp(width, 0, available.width);
    const int h = std::clamp(height, 0, available.height);
    const int y = clampInto(main.y, h, available.y, available.bottom());
    const int rightX = main.right() + gap;
    if (rightX >= available.x && rightX + w <= available.right())
        return { rightX, y, w, h };
    const int leftX = main.x - gap - w;
    if (leftX >= available.x && leftX + w <= available.right())
        return { leftX, y, w, h };
    // No room on either side: against the edge with more room, over part of the main window.
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.x - available.x;
    const int x = roomRight >= roomLeft ? available.right() - w : available.x;
    return { x, y, w, h };
}

} // namespace orvanel
