// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The PGM and raw readers on arbitrary bytes. Every run must end in a height map or a refusal
// with a sentence; a raw read must take exactly 65,536 bytes as they are; a PGM read must agree
// with the same map written back, 8-bit or 16-bit.

#include "files/byte_order_mark.h"
#include "files/height_map_file.h"
#include "fuzz_check.h"

#include <cstdint>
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

std::string written(const HeightMap &map, bool plain, bool wide)
{
    std::string bytes
        = std::string(plain ? "P2" : "P5") + "\n256 256\n" + (wide ? "65535" : "255") + "\n";
    bytes.reserve(bytes.size() + HeightMap::cellCount * (plain ? 7 : 2));
    for (std::size_t i = 0; i < HeightMap::cellCount; ++i) {
        const std::uint8_t grey = map.data()[i];
        if (plain) {
            bytes += std::to_string(wide ? grey * 256 + (i & 0xff) : grey);
            bytes += '\n';
        } else {
            bytes += static_cast<char>(grey);
            if (wide)
                bytes += static_cast<char>(i & 0xff);
        }
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    const HeightMapOutcome raw = readRaw(bytes);
    checkRefusal(raw);
    FUZZ_CHECK(std::holds_alternative<HeightMap>(raw) == (size == HeightMap::cellCount),
        "raw read of %zu bytes", size);
    if (const auto *map = std::get_if<HeightMap>(&raw)) {
        FUZZ_CHECK(std::string_view(reinterpret_cast<const char *>(map->data()), size) == bytes,
            "raw bytes changed");
    }

    const HeightMapOutcome pgm = readPgm(bytes);
    checkRefusal(pgm);
    if (const auto *map = std::get_if<HeightMap>(&pgm)) {
        FUZZ_CHECK(looksLikePgm(bytes), "a height map from bytes without the PGM magic");
        // Written back in the input's own kind, 8-bit or 16-bit as the input chooses: a plain
        // write of every map would make each run a hundred times slower.
        const bool plain = withoutByteOrderMark(bytes)[1] == '2';
        const bool wide = data[size - 1] & 1;
        const HeightMapOutcome again = readPgm(written(*map, plain, wide));
        FUZZ_CHECK(std::holds_alternative<HeightMap>(again) && std::get<HeightMap>(again) == *map,
            "the map written as %s %s-bit reads differently", plain ? "P2" : "P5",
            wide ? "16" : "8");
    }
    return 0;
}
