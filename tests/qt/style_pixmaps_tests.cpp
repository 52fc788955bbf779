// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/style_pixmaps.h"

#include <QGroupBox>
#include <QPixmap>
#include <QPixmapCache>

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// The style loads the frame picture itself and caches it: our key must be the one it used, or
// the preloaded picture would never be found.
TEST(StylePixmaps, KeyIsTheOneTheStyleCachesTheGroupBoxFrameUnder)
{
    const QString key = pixmapCacheKey(QLatin1String(groupBoxFramePixmap));
    QPixmapCache::remove(key);
    QGroupBox box;
    box.resize(80, 40);
    box.grab();
    QPixmap cached;
    EXPECT_TRUE(QPixmapCache::find(key, &cached)) << key.toStdString();
}

TEST(StylePixmaps, PreloadedFrameHasThePixelsOfTheStylesOwnLoad)
{
    const QString path = QLatin1String(groupBoxFramePixmap);
    const QString key = pixmapCacheKey(path);
    QPixmapCache::remove(key);
    preloadStylePixmaps();
    QPixmap preloaded;
    ASSERT_TRUE(QPixmapCache::find(key, &preloaded));
    QPixmapCache::remove(key);
    const QPixmap loaded(path);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(preloaded.toImage(), loaded.toImage());
}

} // namespace
} // namespace orvanel
