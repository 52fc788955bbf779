// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "style_pixmaps.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvanel {

namespace {

// Each byte of the value in memory order, low nibble first, as Qt writes the numbers of its
// pixmap cache keys.
template <typename T> QString keyHex(T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(2 * int(sizeof(T)));
    for (const unsigned char byte : bytes) {
        text += QLatin1Char(digits[byte & 0xf]);
        text += QLatin1Char(digits[byte >> 4]);
    }
    return text;
}

} // namespace

QString pixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    const auto modified = std::uint32_t(info.lastModified().toSecsSinceEpoch());
    const auto size = std::int64_t(info.size());
    const std::uint32_t pixmapType = 0; // a plain pixmap, not a bitmap
    return QLatin1String("qt_pixmap") + info.absoluteFilePath() + keyHex(modified) + keyHex(size)
        + keyHex(pixmapType);
}

void preloadStylePixmaps()
{
    const QString path = QLatin1String(groupBoxFramePixmap);
    QImageReader reader(path, "png");
    // Without format detection the reader goes straight to the built-in PNG decoder.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        QPixmapCache::insert(pixmapCacheKey(path), QPixmap::fromImage(image));
}

} // namespace orvanel
