// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace orvanel {

// The UTF-8 byte-order mark that some text editors put at the very start of a file they save.
// It says nothing about a text's content, so readers of text files skip it there; writers
// never put it.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

inline std::string_view withoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    return bytes;
}

} // namespace orvanel
