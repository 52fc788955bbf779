// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"

#include <QImage>

#include <string>

namespace orvanel {

inline constexpr const char *imageFilter = "PNG images (*.png)";

// The picture "Save image…" writes: the map view as the screen shows it, and below it, when
// the route panel is shown, the profile, on the window's background.
QImage viewImage(const QImage &map, const QImage *profile);

// The file the image goes to: the name chosen, with ".png" where it ends otherwise (a dialog
// may have added its own default suffix in place of one).
std::string imageFileName(const std::string &chosen);

// Asks for a file name through the save dialog, proposing "Map1.png" (or the name given), and
// writes the image there as a PNG, replacing a file atomically. A failure is shown with the
// file's name and reason. Whether the image was written; a cancelled dialog writes nothing.
bool saveViewImage(const QImage &image, Prompts &prompts, const char *proposed = "Map1.png");

} // namespace orvanel
