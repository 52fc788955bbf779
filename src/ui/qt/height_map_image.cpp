// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "height_map_image.h"

#include "files/image_precheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <optional>
#include <string>
#include <tuple>

namespace orvanel {

namespace {

HeightMapRefused refused(const QString &reason)
{
    return HeightMapRefused { reason.toStdString() };
}

// The format a file's first bytes announce.
const char *formatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.starts_with("BM"))
        return "bmp";
    return nullptr;
}

// One row of grey pixels into the map, red brought down to 8 bits by the shift; the first
// pixel in colour refuses the image. channels gives a pixel's red, green and blue.
template <typename Pixel, typename Channels>
std::optional<HeightMapRefused> greyRow(
    const uchar *line, int y, std::uint8_t *out, int shift, Channels channels)
{
    const auto *row = reinterpret_cast<const Pixel *>(line);
    for (int x = 0; x < HeightMap::side; ++x) {
        const auto [red, green, blue] = channels(row[x]);
        if (red != green || green != blue)
            return refused(QStringLiteral("The image is in colour: pixel (%1, %2) has red "
                                          "%3, green %4 and blue %5; a height map is grey.")
                               .arg(x)
                               .arg(y)
                               .arg(red)
                               .arg(green)
                               .arg(blue));
        out[x] = static_cast<std::uint8_t>(red >> shift);
    }
    return std::nullopt;
}

HeightMapOutcome colourPixels(const QImage &image)
{
    HeightMap map;
    const bool wide = image.depth() > 32;
    const QImage pixels
        = image.convertToFormat(wide ? QImage::Format_RGBA64 : QImage::Format_RGB32);
    const auto wideChannels = [](QRgba64 p) { return std::tuple { p.red(), p.green(), p.blue() }; };
    const auto channels = [](QRgb p) { return std::tuple { qRed(p), qGreen(p), qBlue(p) }; };
    for (int y = 0; y < HeightMap::side; ++y) {
        std::uint8_t *out = map.data() + std::size_t(y) * HeightMap::side;
        const uchar *line = pixels.constScanLine(y);
        const std::optional<HeightMapRefused> refusal = wide
            ? greyRow<QRgba64>(line, y, out, 8, wideChannels)
            : greyRow<QRgb>(line, y, out, 0, channels);
        if (refusal)
            return *refusal;
    }
    return map;
}

// Every index of a palette image lies in the file's own palette. Grey of fewer than 8 bits is
// indexed too once decoded, over the decoder's own full table, and has nothing to check.
std::optional<HeightMapRefused> checkPaletteIndices(const QImage &image, int paletteSize)
{
    if (paletteSize == 0)
        return std::nullopt;
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono
        && image.format() != QImage::Format_MonoLSB)
        return std::nullopt;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int index = image.pixelIndex(x, y);
            if (index >= paletteSize)
                return HeightMapRefused { paletteIndexReason(x, y, index, paletteSize) };
        }
    }
    return std::nullopt;
}

} // namespace

HeightMapOutcome readHeightMapImage(std::string_view bytes)
{
    const char *format = formatOf(bytes);
    if (!format)
        return HeightMapRefused { "The file is not a PNG, BMP, PGM or raw height map." };

    // Checked, and a PNG reduced to its image, before the decoder sees a byte: a decoder
    // inflates whatever a file holds, and reads a missing palette entry or pixel as black.
    std::string prepared;
    int paletteSize = 0;
    if (std::strcmp(format, "png") == 0) {
        auto png = preparePng(bytes);
        if (auto *refusal = std::get_if<HeightMapRefused>(&png))
            return std::move(*refusal);
        prepared = std::move(std::get<PreparedPng>(png).bytes);
        paletteSize = std::get<PreparedPng>(png).paletteSize;
        bytes = prepared;
    }

    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the built-in reader of the format named: with detection on, Qt first offers the
    // data to every image plugin, loading each of them.
    reader.setAutoDetectImageFormat(false);
    // An orientation tag would turn the map; its rows are as the file holds them.
    reader.setAutoTransform(false);

    const QSize size = reader.size();
    if (size.isValid() && size != QSize(HeightMap::side, HeightMap::side))
        return HeightMapRefused { heightMapSizeReason(size.width(), size.height()) };
    if (std::strcmp(format, "bmp") == 0) {
        auto layout = checkBmpLayout(bytes);
        if (auto *refusal = std::get_if<HeightMapRefused>(&layout))
            return std::move(*refusal);
        paletteSize = std::get<BmpLayout>(layout).paletteSize;
    }

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return refused(QStringLiteral("The %1 image is damaged (%2).")
                           .arg(QString::fromLatin1(format).toUpper(), reader.errorString()));
    }
    if (image.size() != QSize(HeightMap::side, HeightMap::side))
        return HeightMapRefused { heightMapSizeReason(image.width(), image.height()) };
    if (auto refusal = checkPaletteIndices(image, paletteSize))
        return std::move(*refusal);

    HeightMap map;
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        for (int y = 0; y < HeightMap::side; ++y)
            std::memcpy(map.data() + std::size_t(y) * HeightMap::side, image.constScanLine(y),
                HeightMap::side);
        return map;
    case QImage::Format_Grayscale16:
        for (int y = 0; y < HeightMap::side; ++y) {
            const auto *row = reinterpret_cast<const quint16 *>(image.constScanLine(y));
            for (int x = 0; x < HeightMap::side; ++x)
                map.data()[std::size_t(y) * HeightMap::side + x]
                    = static_cast<std::uint8_t>(row[x] >> 8);
        }
        return map;
    default:
        return colourPixels(image);
    }
}

} // namespace orvanel
