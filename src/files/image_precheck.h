// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks a PNG or BMP height map passes before an image library decodes it, so that no
// file, whatever it holds, costs more than decoding one 256 × 256 image.

#include "height_map_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvanel {

// The most image data (the IDAT chunks' total) that any 256 × 256 PNG needs: 16-bit RGBA, 8
// bytes a pixel, interlaced (one filter byte for each of the 480 rows of the seven passes),
// stored without compression in deflate blocks of as little as 256 bytes (5 bytes of block
// header each), with the zlib header and checksum.
inline constexpr std::size_t largestPngRawData = std::size_t { 256 } * 256 * 8 + 480;
inline constexpr std::size_t maxPngImageData
    = largestPngRawData + 5 * ((largestPngRawData + 255) / 256) + 6;
static_assert(maxPngImageData == 535'024);

// A PNG chunk as the format lays it out: its length, type, data and checksum, the length in
// big-endian order. The checks rebuild a file from such chunks, and tests make theirs so too.
void appendBigEndian32(std::string &out, std::uint32_t value);
void appendPngChunk(std::string &out, std::string_view type, std::string_view data);
std::string pngChunk(std::string_view type, std::string_view data);

// A PNG reduced to what its grey levels depend on: the header, the palette filled up to every
// index the bit depth allows, all image data in one chunk, and the end. Ancillary chunks (text,
// colour profiles, transparency) and anything after the end are left out, so the decoder
// inflates nothing but the image.
struct PreparedPng
{
    std::string bytes;
    // The entries the file's own palette has; 0 for an image without one.
    int paletteSize = 0;
};

// Walks the chunks and inflates the image data once, counting: a file that is damaged, holds
// more image data than maxPngImageData, or whose image data inflates to more or fewer bytes
// than its rows need, is refused.
std::variant<PreparedPng, HeightMapRefused> preparePng(std::string_view bytes);

// The longest run-length coding (8 or 4 bits a pixel) of a 256 × 256 BMP: 4 bytes a pixel (a
// move of one pixel each, the costliest code there is), an end of line for each row, and the
// end of the image.
inline constexpr std::size_t maxBmpRunLengthData = std::size_t { 256 } * 256 * 4 + 256 * 2 + 2;

struct BmpLayout
{
    // The colour table's entries for an image of 1 to 8 bits a pixel; 0 for one without.
    int paletteSize = 0;
};

// A BMP's headers: refused when its pixel data does not lie inside the file, or its run-length
// data is longer than any 256 × 256 image needs.
std::variant<BmpLayout, HeightMapRefused> checkBmpLayout(std::string_view bytes);

// The refusal of a palette image with an index its palette lacks.
std::string paletteIndexReason(int x, int y, int index, int paletteSize);

} // namespace orvanel
