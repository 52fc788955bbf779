// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_precheck.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>

namespace orvanel {

namespace {

// Tests PNG and BMP bytes for damage and excess before a decoder gets them. preparePng walks the
// chunks, joins the image data, has checkInflatedSize compare its inflated length with the figure
// from rawDataSize, and then writes a smaller PNG through appendPngChunk. checkBmpLayout rewrites
// nothing: it reads header fields and compares the pixel data with the file's length. Both hand
// back the palette's size, against which decoded indices can be tested. The integer readers do no
// bounds checks, so callers test the length first.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    // Each char passes through uint8_t because char may be signed: 0x89 would otherwise widen with
    // its upper bits set and overwrite the higher bytes.
    return std::uint32_t(std::uint8_t(bytes[at])) << 24
        | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16
        | std::uint32_t(std::uint8_t(bytes[at + 2])) << 8
        | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // Runs from the last byte, the most significant, down to the first: the bytes 00 01 give 256.
    // A size above 4 would push bits out of the result.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

std::uint32_t crcOf(std::string_view bytes)
{
    // zlib takes a length of unsigned int; a chunk's body is below 2^31 bytes.
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32(
        crc, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

HeightMapRefused damaged(const std::string &what)
{
    return HeightMapRefused { "The PNG image is damaged (" + what + ")." };
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The header fields that decide how long the rows are. The image's sides are missing because
// preparePng has compared them with HeightMap::side before it fills this in.
struct PngHeader
{
    int bitDepth;
    int colourType;
    bool interlaced;
};

// The bytes the image data inflates to: a filter byte and the packed pixels of every row, of
// every pass when interlaced.
std::size_t rawDataSize(const PngHeader &header)
{
    // One channel stands for grey (type 0) and for palette indices (type 3), which both take the
    // default branch.
    int channels = 1;
    switch (header.colourType) {
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        break;
    }
    const std::size_t bitsPerPixel = std::size_t(channels) * std::size_t(header.bitDepth);
    const auto rows = [bitsPerPixel](std::size_t width, std::size_t height) {
        if (width == 0 || height == 0)
            return std::size_t { 0 };
        // Pixels are packed and each row is rounded up to whole bytes, plus its filter byte: 256
        // pixels of 1 bit take 33 bytes, 256 of 16-bit RGBA take 2,049.
        return height * (1 + (width * bitsPerPixel + 7) / 8);
    };
    constexpr std::size_t side = HeightMap::side;
    if (!header.interlaced)
        return rows(side, side);
    // Adam7: each pass's first column and row, and its steps.
    static constexpr int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 },
        { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    std::size_t total = 0;
    for (const auto &p : passes) {
        // Rounds up the number of columns and rows a pass touches. The second pass starts at
        // column 4 in steps of 8, so it has (256 - 4 + 7) / 8 = 32 columns, and 32 rows.
        total += rows((side - std::size_t(p[0]) + std::size_t(p[2]) - 1) / std::size_t(p[2]),
            (side - std::size_t(p[1]) + std::size_t(p[3]) - 1) / std::size_t(p[3]));
    }
    return total;
}

std::optional<PngHeader> validHeader(std::string_view body)
{
    // The body must hold 13 bytes, which the caller has tested: width and height fill bytes 0 to
    // 7, then come bit depth, colour type, compression, filter method and interlacing.
    const int depth = std::uint8_t(body[8]);
    const int type = std::uint8_t(body[9]);
    const bool depthFits = [&] {
        // The format allows only these pairs of depth and colour type. A palette index has at most
        // 8 bits, and images with several channels have no depth below 8.
        switch (type) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
        }
    }();
    if (!depthFits || body[10] != 0 || body[11] != 0 || std::uint8_t(body[12]) > 1)
        return std::nullopt;
    return PngHeader { depth, type, body[12] == 1 };
}

// Inflates the image data into a scratch buffer, counting, and stops as soon as it yields more
// than the rows need: the surplus is never inflated.
std::optional<HeightMapRefused> checkInflatedSize(const std::string &data, std::size_t expected)
{
    // Zeroed so that zlib uses its own allocation functions and finds no input yet.
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return damaged("its image data cannot be inflated");
    std::array<Bytef, 64 * 1024> scratch;
    // zlib declares its input pointer without const but does not write through it. The length fits
    // uInt because preparePng limits the data to maxPngImageData.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::size_t produced = 0;
    int status = Z_OK;
    // Each turn overwrites the scratch buffer and keeps only the count, so memory stays at 64 KiB
    // for output however far the data expands. The count passes the expected size by at most one
    // buffer before the loop stops.
    while (status == Z_OK && produced <= expected) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        status = inflate(&stream, Z_NO_FLUSH);
        produced += scratch.size() - stream.avail_out;
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    // Placed before the results are judged, so that every return below leaves zlib's memory
    // released.
    inflateEnd(&stream);
    if (produced > expected) {
        return HeightMapRefused { "The PNG image holds more image data than its 256 × 256 pixels "
                                  "need." };
    }
    // Both conditions are needed: the right number of bytes may have come out of a stream that
    // then breaks off. Z_STREAM_END also means that zlib's checksum over the inflated data
    // matched.
    if (status == Z_STREAM_END && produced == expected)
        return std::nullopt;
    if (status == Z_STREAM_END || status == Z_OK || status == Z_BUF_ERROR) {
        return damaged("its image data ends after " + withThousands(produced) + " of its "
            + withThousands(expected) + " bytes");
    }
    return damaged("its image data is not valid");
}

} // namespace

void appendBigEndian32(std::string &out, std::uint32_t value)
{
    // Highest byte first: 13 is written as 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

void appendPngChunk(std::string &out, std::string_view type, std::string_view data)
{
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so it has to start at this position.
    const std::size_t typeAt = out.size();
    out.append(type).append(data);
    appendBigEndian32(out, crcOf(std::string_view(out).substr(typeAt)));
}

std::string pngChunk(std::string_view type, std::string_view data)
{
    std::string out;
    appendPngChunk(out, type, data);
    return out;
}

std::variant<PreparedPng, HeightMapRefused> preparePng(std::string_view bytes)
{
    // The literal contains no zero byte, so the view has the signature's full 8 bytes.
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!bytes.starts_with(signature))
        return HeightMapRefused { "The file is not a PNG image." };

    PreparedPng prepared;
    std::optional<PngHeader> header;
    // A view into the caller's bytes; it is copied only when the new file is put together.
    std::string_view headerChunk;
    std::string palette;
    std::string imageData;
    bool ended = false;
    std::size_t at = signature.size();
    while (!ended) {
        // A chunk takes at least 12 bytes: length, type and checksum of 4 each. at never passes
        // the end of the bytes, so the subtraction cannot wrap.
        if (bytes.size() - at < 12)
            return damaged("it ends before its end chunk");
        const std::uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > 0x7fffffffu || !isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2])
            || !isLetter(type[3]))
            return damaged("a chunk at byte " + withThousands(at) + " is not valid");
        // Compares with what is left instead of adding length to at, a sum that a huge length
        // could overflow where size_t has 32 bits.
        if (bytes.size() - at - 12 < length)
            return damaged("it ends inside its " + std::string(type) + " chunk");
        const std::string_view body = bytes.substr(at + 8, length);
        const std::string_view chunk = bytes.substr(at, 12 + std::size_t(length));
        // PNG marks a chunk that decoding depends on by a capital first letter. The others are
        // dropped from the result, so a wrong checksum in one of them does not refuse the file.
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (critical
            && bigEndian32(bytes, at + 8 + length) != crcOf(bytes.substr(at + 4, 4 + length)))
            return damaged("its " + std::string(type) + " chunk fails its checksum");
        at += chunk.size();

        // Until the header is stored no other branch can run, which is why the branches below may
        // use header without testing it. Even an ancillary chunk in front of it is refused.
        if (!header) {
            if (type != "IHDR" || length != 13)
                return damaged("it does not begin with its header chunk");
            const std::uint32_t width = bigEndian32(body, 0);
            const std::uint32_t height = bigEndian32(body, 4);
            if (width != HeightMap::side || height != HeightMap::side)
                return HeightMapRefused { heightMapSizeReason(width, height) };
            header = validHeader(body);
            if (!header)
                return damaged("its header chunk is not valid");
            headerChunk = chunk;
        } else if (type == "IDAT") {
            // Tested before appending, so imageData never exceeds the limit and this subtraction
            // cannot wrap.
            if (length > maxPngImageData - imageData.size()) {
                return HeightMapRefused { "The PNG image holds more than "
                    + withThousands(maxPngImageData)
                    + " bytes of image data, more than any 256 × 256 image needs." };
            }
            imageData.append(body);
        } else if (type == "PLTE") {
            // A palette in an image of another colour type is only a hint, which no grey level
            // depends on.
            if (header->colourType != 3)
                continue;
            // One palette at most, ahead of the image data, made of whole RGB triples: 3 to 768
            // bytes.
            if (!palette.empty() || !imageData.empty() || length == 0 || length % 3 != 0
                || length / 3 > 256)
                return damaged("its palette is not valid");
            palette = body;
        } else if (type == "IEND") {
            ended = true;
        } else if (type == "IHDR" || critical) {
            // An unknown critical chunk could change what the pixels mean, so it cannot be
            // skipped. Ancillary chunks match no branch and are left behind.
            return damaged(
                "it holds a chunk " + std::string(type) + " that this reader does not know");
        }
    }
    // The loop ends normally only at an end chunk, and that is recognised only after a header, so
    // header is set here.
    if (header->colourType == 3 && palette.empty())
        return damaged("it has no palette");
    if (imageData.empty())
        return damaged("it has no image data");
    if (auto refusal = checkInflatedSize(imageData, rawDataSize(*header)))
        return *refusal;

    // Room for the whole result at once: 3 * 12 is the framing of the palette, data and end
    // chunks, and 768 covers a palette filled up to 256 entries.
    prepared.bytes.reserve(
        signature.size() + headerChunk.size() + palette.size() + imageData.size() + 3 * 12 + 768);
    prepared.bytes.append(signature).append(headerChunk);
    if (!palette.empty()) {
        // Taken before the filling below, so that it tells the file's own entries. A 4-bit image
        // with 10 entries reports 10 and is then filled to 16, or 48 bytes.
        prepared.paletteSize = static_cast<int>(palette.size() / 3);
        // The decoder would quietly read a missing entry as entry 0; filled up, every index
        // comes through as it is and can be checked.
        const std::size_t entries = std::size_t { 1 } << header->bitDepth;
        if (palette.size() < entries * 3)
            palette.resize(entries * 3, '\0');
        appendPngChunk(prepared.bytes, "PLTE", palette);
    }
    appendPngChunk(prepared.bytes, "IDAT", imageData);
    appendPngChunk(prepared.bytes, "IEND", {});
    return prepared;
}

std::variant<BmpLayout, HeightMapRefused> checkBmpLayout(std::string_view bytes)
{
    const auto damagedBmp = [](const std::string &what) {
        return HeightMapRefused { "The BMP image is damaged (" + what + ")." };
    };
    // 18 bytes cover the 14-byte file header and the size field of the header after it, the two
    // things read next.
    if (bytes.size() < 18 || !bytes.starts_with("BM"))
        return damagedBmp("it ends inside its header");
    const std::uint32_t offset = littleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = littleEndian(bytes, 14, 4);
    // The old OS/2 header has 16-bit sizes and no compression; every later one starts alike.
    const bool core = infoSize == 12;
    // The last field read ends at byte 26 in the old header and at byte 50 in the later ones, so
    // 26 and 54 bytes are enough. Header sizes other than 12 and below 40 are refused.
    if (bytes.size() < 14 + std::size_t(core ? 12 : 40) || (!core && infoSize < 40))
        return damagedBmp("it ends inside its header");
    long long width = 0;
    long long height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    if (core) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else {
        // Signed, because a BMP stored from the top row down has a negative height. As long long,
        // even the lowest 32-bit value can be negated further down.
        width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
        coloursUsed = littleEndian(bytes, 46, 4);
    }
    // Also keeps the subtraction for available from wrapping and leaves at least one byte of pixel
    // data.
    if (offset >= bytes.size()) {
        return HeightMapRefused { "The BMP image's pixel data starts at byte "
            + withThousands(offset) + ", past the end of the file (" + withThousands(bytes.size())
            + " bytes)." };
    }
    // Uncompressed rows (plain or with bit fields) have a known size. Run-length data has not,
    // and its decoder walks all of it even where it draws nothing, so it may be no longer than
    // the longest coding of one image.
    const std::size_t available = bytes.size() - offset;
    // 1 and 2 are the run-length codings for 8 and 4 bits a pixel. The old header has no such
    // field, so its compression stays 0 and takes the other branch.
    if (compression == 1 || compression == 2) {
        if (available > maxBmpRunLengthData) {
            return HeightMapRefused { "The BMP image's run-length data holds "
                + withThousands(available) + " bytes, more than any 256 × 256 image needs (at "
                + "most " + withThousands(maxBmpRunLengthData) + ")." };
        }
    } else if (compression == 0 || compression == 3 || compression == 6) {
        // Every row is padded to a multiple of 4 bytes: 255 pixels of 24 bits are 765 bytes and
        // take 768.
        const unsigned long long rowBytes
            = (static_cast<unsigned long long>(width < 0 ? -width : width) * bitsPerPixel + 31) / 32
            * 4;
        const unsigned long long needed
            = rowBytes * static_cast<unsigned long long>(height < 0 ? -height : height);
        if (needed > available) {
            return HeightMapRefused { "The BMP image's pixel data runs past the end of the file: "
                + withThousands(needed) + " bytes from byte " + withThousands(offset)
                + ", in a file of " + withThousands(bytes.size()) + " bytes." };
        }
    }
    BmpLayout layout;
    if (bitsPerPixel >= 1 && bitsPerPixel <= 8) {
        // A count of 0 means the full table, and a count above it is cut to what the index can
        // reach: at 8 bits, 0 gives 256, 20 gives 20 and 300 gives 256.
        const std::uint32_t most = 1u << bitsPerPixel;
        layout.paletteSize
            = static_cast<int>(coloursUsed == 0 || coloursUsed > most ? most : coloursUsed);
    }
    return layout;
}

std::string paletteIndexReason(int x, int y, int index, int paletteSize)
{
    // Indices count from 0, so with 16 entries index 16 is the first one the palette lacks.
    return "The image's pixel (" + std::to_string(x) + ", " + std::to_string(y)
        + ") has palette index " + std::to_string(index) + "; its palette has "
        + std::to_string(paletteSize) + (paletteSize == 1 ? " entry." : " entries.");
}

} // namespace orvanel
