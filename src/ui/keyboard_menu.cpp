// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_menu.h"

namespace orvanel {

KeyboardMenu keyboardMenu(const MapEditor &map, ViewRect visible)
{
    const TrackMap &track = map.trackMap();
    const MapList current = track.currentList();
    const int selected = track.list(current).selected();
    const auto &gates = track.layer(current).gates();
    if (selected >= 0 && static_cast<std::size_t>(selected) < gates.size()
        && gates[static_cast<std::size_t>(selected)]) {
        const ViewPoint post = map.zoom().toView(gates[static_cast<std::size_t>(selected)]->left);
        if (visible.contains(post))
            return { MapMenu::Popup, post };
    }
    return { MapMenu::GroundMenu,
        { visible.left + visible.width / 2, visible.top + visible.height / 2 } };
}

} // namespace orvanel
