// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanel {

// The program's own top-level windows report the frame role over the accessibility bus, as a
// window does; a plain widget reports only a client area ("filler"). A tool bar's separators
// report the separator role. Installed once.
void installWindowAccessibility();

} // namespace orvanel
