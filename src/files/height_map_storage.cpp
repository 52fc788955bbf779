// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "height_map_storage.h"

#include "file_extension.h"
#include "read_only_file.h"

namespace orvanel {

namespace {

// The system's reason, as a sentence.
HeightMapRefused refusal(const std::string &reason)
{
    return HeightMapRefused { reason + "." };
}

} // namespace

std::variant<std::string, HeightMapRefused> readHeightMapBytes(const std::string &path)
{
    auto opened = ReadOnlyFile::open(path);
    if (const auto *refused = std::get_if<std::string>(&opened))
        return refusal(*refused);
    auto &file = std::get<ReadOnlyFile>(opened);
    if (file.size() > maxHeightMapFileSize) {
        return HeightMapRefused { "The file holds " + std::to_string(file.size())
            + " bytes, more than any height map." };
    }

    // Reads to the end, which may come before or after the size seen above.
    std::string bytes;
    // The extra byte leaves room for the read that returns 0, so a file of unchanged size is read
    // without growing the buffer. It also keeps the buffer of an empty file from having size 0,
    // which doubling could not enlarge.
    bytes.resize(static_cast<std::size_t>(file.size()) + 1);
    std::size_t used = 0;
    for (;;) {
        // Reached only when the file yields more than its reported size. The limit is tested
        // before each doubling, so a file that keeps growing ends in a refusal.
        if (used == bytes.size()) {
            if (bytes.size() > maxHeightMapFileSize)
                return HeightMapRefused { "The file grew beyond the size of any height map." };
            bytes.resize(bytes.size() * 2);
        }
        const auto n = file.read(bytes.data() + used, bytes.size() - used);
        if (const auto *reason = std::get_if<std::string>(&n))
            return refusal(*reason);
        // A short read is not the end, only a read of 0 is; the unused tail is cut off after the
        // loop.
        if (std::get<std::size_t>(n) == 0)
            break;
        used += std::get<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

std::optional<HeightMapOutcome> readPlainHeightMap(const std::string &path, std::string_view bytes)
{
    if (hasExtension(path, ".raw"))
        return readRaw(bytes);
    if (looksLikePgm(bytes))
        return readPgm(bytes);
    return std::nullopt;
}

std::string heightMapFailure(const std::string &path, const std::string &reason)
{
    return "The height map \"" + path + "\" could not be loaded. " + reason;
}

} // namespace orvanel
