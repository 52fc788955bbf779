// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanel {

// The Fusion style draws a group box's frame from a PNG in Qt's resources. Loading it the
// style's way asks every image format plugin whether it reads PNG, which loads them all (and
// the SVG module with them) at the window's first paint. The PNG decoder built into Qt needs
// none of them, so the frame is decoded with it beforehand and put in the pixmap cache under
// the key the style looks up. Should a Qt release form its key otherwise, the style simply
// loads the file itself, as before.
void preloadStylePixmaps();

// The key under which QPixmap::load caches the file at path.
QString pixmapCacheKey(const QString &path);

// The frame picture the style draws group boxes from.
inline constexpr const char *groupBoxFramePixmap
    = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

} // namespace orvanel
