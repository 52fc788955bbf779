// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvanel::fuzzing {

// A file's lines, split the plain way: a line ends at CR LF, at a lone LF or at a lone CR; a last
// line without an end still counts; an empty file has no lines.
struct ReferenceLine
{
    std::string_view text;
    // Offset just past the first byte of the line's end (CR or LF), or the file's size for an
    // unterminated last line: what a reader must have seen to know that the line is complete.
    std::size_t seen;
    bool terminated;
};

inline std::vector<ReferenceLine> referenceLines(std::string_view bytes)
{
    std::vector<ReferenceLine> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back({ bytes.substr(start, i - start), i + 1, true });
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size())
        lines.push_back({ bytes.substr(start), bytes.size(), false });
    return lines;
}

} // namespace orvanel::fuzzing
