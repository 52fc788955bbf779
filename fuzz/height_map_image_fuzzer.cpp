// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG and BMP height map reader the program uses (its checks, Qt's image reader, its checks
// after) on arbitrary bytes. Every run must end in a height map or a refusal with a sentence; a
// PNG that is taken must have passed the checks before decoding, and its map must read back the
// same from a grey PNG written anew. A PNG is also read with its chunks' checksums set right,
// so that mutations reach the decoder instead of stopping at the first checksum.

#include "files/image_precheck.h"
#include "fuzz_check.h"
#include "ui/qt/height_map_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtGlobal>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace orvanel;

void checkRefusal(const HeightMapOutcome &outcome)
{
    if (const auto *refused = std::get_if<HeightMapRefused>(&outcome)) {
        FUZZ_CHECK(!refused->reason.empty() && refused->reason.back() == '.',
            "refusal without a sentence: \"%s\"", refused->reason.c_str());
    }
}

std::string greyPng(const HeightMap &map)
{
    QImage image(HeightMap::side, HeightMap::side, QImage::Format_Grayscale8);
    for (int y = 0; y < HeightMap::side; ++y)
        std::memcpy(
            image.scanLine(y), map.data() + std::size_t(y) * HeightMap::side, HeightMap::side);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    FUZZ_CHECK(writer.write(image), "cannot write a grey PNG");
    return bytes.toStdString();
}

// The input with every whole chunk's checksum made to match.
std::string withChecksums(std::string bytes)
{
    std::size_t at = 8;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = std::uint32_t(std::uint8_t(bytes[at])) << 24
            | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16
            | std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
        if (length > bytes.size() - at - 12)
            break;
        const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0),
            reinterpret_cast<const Bytef *>(bytes.data() + at + 4), static_cast<uInt>(length + 4)));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + std::size_t(i)] = static_cast<char>(crc >> (24 - 8 * i));
        at += 12 + std::size_t(length);
    }
    return bytes;
}

void readOnce(std::string_view bytes)
{
    const HeightMapOutcome outcome = readHeightMapImage(bytes);
    checkRefusal(outcome);
    const auto *map = std::get_if<HeightMap>(&outcome);
    if (!map)
        return;
    if (bytes.starts_with("\x89PNG")) {
        FUZZ_CHECK(std::holds_alternative<PreparedPng>(preparePng(bytes)),
            "a PNG taken that the checks before decoding refuse");
    } else {
        FUZZ_CHECK(bytes.starts_with("BM"), "a height map from neither a PNG nor a BMP");
        FUZZ_CHECK(std::holds_alternative<BmpLayout>(checkBmpLayout(bytes)),
            "a BMP taken whose pixel data is not inside it");
    }
    const HeightMapOutcome again = readHeightMapImage(greyPng(*map));
    FUZZ_CHECK(std::holds_alternative<HeightMap>(again) && std::get<HeightMap>(again) == *map,
        "the map written as a grey PNG reads differently");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The decoders' warnings about damaged files would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    readOnce(bytes);
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        readOnce(withChecksums(std::string(bytes)));
    return 0;
}
