// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace orvanel {

// The light system colours the main window was drawn for, every role of every group set, so
// that a desktop's own palette (a dark one, say) reaches none of the window's controls. The
// track map and the route panel follow the desktop instead.
QPalette designPalette();

} // namespace orvanel
