// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/app_icon.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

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

// The scalable icons as installed, drawn large, stand on nothing where the PNGs do: nothing of
// the picture reaches past the tile's rounded corners or the page's edge.
TEST(ThemeIcons, ScalableOnesAreTransparentWhereThePngsAre)
{
    constexpr int size = 256;
    for (const bool checkpointFile : { false, true }) {
        const QString file = QStringLiteral(ORVANEL_THEME_ICONS "/scalable/%1.svg")
                                 .arg(checkpointFile ? "mimetypes/application-x-orvanel-checkpoint"
                                                     : "apps/orvanel");
        SCOPED_TRACE(file.toStdString());
        QSvgRenderer svg(file);
        ASSERT_TRUE(svg.isValid());
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage png
            = drawThemeIcon(size, checkpointFile).convertToFormat(QImage::Format_ARGB32);
        int stray = 0;
        QPoint first;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Edges are smoothed a little differently; a part of the picture is opaque.
                if (qAlpha(png.pixel(x, y)) == 0 && qAlpha(drawn.pixel(x, y)) > 128 && !stray++)
                    first = QPoint(x, y);
            }
        }
        EXPECT_EQ(stray, 0) << "the first at " << first.x() << "," << first.y();
    }
}

} // namespace
} // namespace orvanel
