// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanel {

// A rectangle of the screen in pixels, right and bottom exclusive.
struct ScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// Where a second window of the given frame size goes beside the main window's frame: to its
// right where the screen's available area has room, else to its left, else where it covers
// the main window least; never past the available area, so a window larger than it is cut to
// its size.
ScreenRect placeBeside(const ScreenRect &main, int width, int height, const ScreenRect &available);

} // namespace orvanel
