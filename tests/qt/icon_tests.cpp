// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/app_icon.h"

#include <QColor>

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// The installed icons stand on nothing: their corners show the desktop through, while the
// picture itself is opaque; the program's and the checkpoint file's icons differ.
TEST(ThemeIcons, AreTransparentAroundAnOpaquePictureAtEverySize)
{
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        for (const bool checkpointFile : { false, true }) {
            SCOPED_TRACE(std::to_string(size) + (checkpointFile ? " checkpoint file" : " program"));
            const QImage icon = drawThemeIcon(size, checkpointFile);
            ASSERT_EQ(icon.size(), QSize(size, size));
            EXPECT_TRUE(icon.hasAlphaChannel());
            for (const QPoint corner : { QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1),
                     QPoint(size - 1, size - 1) })
                EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
            EXPECT_EQ(icon.pixelColor(size / 2, size * 3 / 4).alpha(), 255);
        }
        EXPECT_NE(drawThemeIcon(size, false), drawThemeIcon(size, true));
    }
    // The program's theme icon is the window's picture: inside the tile's rounded corners the
    // pixels are the same.
    const QImage window = drawAppIcon(32).convertToFormat(QImage::Format_ARGB32);
    const QImage theme = drawThemeIcon(32, false).convertToFormat(QImage::Format_ARGB32);
    for (const QPoint p : { QPoint(8, 23), QPoint(16, 16), QPoint(23, 9), QPoint(12, 5) })
        EXPECT_EQ(theme.pixel(p), window.pixel(p)) << p.x() << "," << p.y();
}

} // namespace
} // namespace orvanel
