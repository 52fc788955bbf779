// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/surface.h"

namespace orvanel {

// System colours by index, as the classic desktop colour scheme gives them. No Qt palette role
// stands for the active window border (10), so the window and the preview's eraser share this
// one value.
constexpr Rgb systemColour(int index)
{
    switch (index) {
    case 10: // active window border: the window's background
    case 15: // button face
        return { 212, 208, 200 };
    default:
        return { 0, 0, 0 };
    }
}

} // namespace orvanel
