// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMenu;

namespace orvanel {

class MapEditor;

// "Load height map…" and "Clear height map" on a menu, and on the map's own menu below them a
// separator and "Put gates on the ground", each enabled as the map editor allows; afterLoad
// runs after a load from this menu. The entries end with the menu.
void addHeightMapEntries(
    QMenu &menu, MapEditor &map, bool putGatesEntry, std::function<void()> afterLoad = {});

} // namespace orvanel
