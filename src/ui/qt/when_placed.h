// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace orvanel {

// Runs action once the shown window is on the screen where it stays: after its first exposure,
// which under a window manager comes only once the manager has placed it. A message box opened
// then stands over the window; opened before, it would be placed over where the window was
// before the manager moved it. The action runs from the event loop, never inside this call.
void runWhenPlaced(QWidget &window, std::function<void()> action);

} // namespace orvanel
