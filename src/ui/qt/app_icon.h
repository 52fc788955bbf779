// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;

namespace orvanel {

// What the icon stands on: the window's own grey, as the 24-bit window icon needs, or nothing,
// as icon themes want it (the tile's rounded corners then show the desktop through).
enum class IconGround { WindowGrey, Transparent };

// The icon's picture on a 32 × 32 grid; the painter's transform gives it its size. The one
// drawing of the icon: the window's icon, the installed PNGs of every size, the scalable SVG and
// the checkpoint file's icon all come from it.
void paintAppIcon(QPainter &painter, IconGround ground = IconGround::WindowGrey);

// The checkpoint file's icon on the same grid: a page with a folded corner and the program's
// tile on it, over a transparent ground.
void paintCheckpointIcon(QPainter &painter);

// The icon at size × size pixels in 24-bit colour; at 32, the window's icon. The window draws
// it at start-up, which costs less than decoding a PNG (Qt's image reader loads every format
// plugin first); the icon tool writes the same picture to the files that are installed.
QImage drawAppIcon(int size = 32);

// The installed icons at size × size pixels, with an alpha channel: the program's, or the
// checkpoint file's.
QImage drawThemeIcon(int size, bool checkpointFile);

} // namespace orvanel
