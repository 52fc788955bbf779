// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map_editor.h"

namespace orvanel {

// The part of the map's view that its window shows, in view coordinates.
struct ViewRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool contains(ViewPoint p) const
    {
        return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
};

// What the Menu key (or Shift+F10) opens, and where: the lists' menu over the selected gate of
// the list that takes input while its left post is in view, else the menu over empty ground at
// the middle of the view.
struct KeyboardMenu
{
    MapMenu menu;
    ViewPoint at;
};

KeyboardMenu keyboardMenu(const MapEditor &map, ViewRect visible);

} // namespace orvanel
