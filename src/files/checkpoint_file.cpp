// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkpoint_file.h"

#include "byte_order_mark.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvanel {

namespace {

std::optional<std::int16_t> toCount(std::string_view text)
{
    const double value = roundHalfEven(parseNumber(text), 0);
    // The comparison is false for NaN too.
    if (!(value >= std::numeric_limits<std::int16_t>::min()
            && value <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Splits a byte stream into lines ending in CR LF, LF or a lone CR, one chunk at a time, so
// only the line being read is ever held.
class LineReader
{
public:
    explicit LineReader(ByteSource &source)
        : m_source(source)
    { }

    enum class Result { Line, End, TooLong, Failed };

    // The next line without its line end. With a limit, gives TooLong as soon as the line
    // holds more than limit bytes, without reading the rest of it.
    Result next(std::string &line, std::size_t limit = std::numeric_limits<std::size_t>::max())
    {
        line.clear();
        bool any = false;
        for (;;) {
            if (m_pos == m_size) {
                if (!fill())
                    return Result::Failed;
                if (m_size == 0)
                    return any ? Result::Line : Result::End;
            }
            if (m_afterCr) {
                // The LF of a CR LF may arrive in the next chunk.
                m_afterCr = false;
                if (m_buffer[m_pos] == '\n') {
                    ++m_pos;
                    continue;
                }
            }
            any = true;
            const char *begin = m_buffer.data() + m_pos;
            const char *end = m_buffer.data() + m_size;
            const char *stop
                = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
            const std::size_t length = static_cast<std::size_t>(stop - begin);
            if (length > limit - line.size()) {
                line.append(begin, limit - line.size() + 1);
                return Result::TooLong;
            }
            line.append(begin, length);
            m_pos += length;
            if (stop != end) {
                m_afterCr = *stop == '\r';
                ++m_pos;
                return Result::Line;
            }
        }
    }

    const std::string &failure() const { return m_failure; }

private:
    bool fill()
    {
        m_pos = 0;
        m_size = 0;
        if (m_ended)
            return true;
        auto result = m_source.read(m_buffer.data(), m_buffer.size());
        if (auto *reason = std::get_if<std::string>(&result)) {
            m_failure = std::move(*reason);
            return false;
        }
        m_size = std::min(std::get<std::size_t>(result), m_buffer.size());
        m_ended = m_size == 0;
        return true;
    }

    ByteSource &m_source;
    std::array<char, 64 * 1024> m_buffer {};
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
    bool m_afterCr = false;
    bool m_ended = false;
    std::string m_failure;
};

} // namespace

std::optional<Counts> chkSplit(std::string_view countLine)
{
    const std::size_t space = countLine.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const auto race = toCount(countLine.substr(0, space));
    const auto other = toCount(countLine.substr(space + 1));
    if (!race || !other)
        return std::nullopt;
    return Counts { *race, *other };
}

std::string chkWrite(const CheckpointContent &content)
{
    static constexpr std::string_view crlf = "\r\n";
    std::size_t size = content.countLine.size() + 2 * crlf.size();
    for (const auto *list : { &content.race, &content.other }) {
        for (const std::string &entry : *list)
            size += entry.size() + crlf.size();
    }
    std::string bytes;
    bytes.reserve(size);
    bytes.append(content.countLine).append(crlf);
    for (const auto *list : { &content.race, &content.other }) {
        for (const std::string &entry : *list)
            bytes.append(entry).append(crlf);
    }
    // The empty last line.
    bytes.append(crlf);
    return bytes;
}

std::variant<std::size_t, std::string> MemorySource::read(char *buffer, std::size_t size)
{
    const std::size_t n = std::min(size, m_bytes.size());
    if (n > 0)
        std::memcpy(buffer, m_bytes.data(), n);
    m_bytes.remove_prefix(n);
    return n;
}

ReadOutcome chkRead(ByteSource &source)
{
    LineReader reader(source);
    CheckpointContent content;

    // An empty file reads as an empty line 0. Some editors put a UTF-8 byte-order mark before
    // it, which is no part of the count line, so the limit allows for one.
    switch (reader.next(content.countLine, maxCountLineLength + byteOrderMark.size())) {
    case LineReader::Result::Failed:
        return ReadFailed { reader.failure() };
    case LineReader::Result::TooLong:
        return InvalidFiletype {};
    case LineReader::Result::Line:
    case LineReader::Result::End:
        break;
    }
    if (content.countLine.starts_with(byteOrderMark))
        content.countLine.erase(0, byteOrderMark.size());
    if (content.countLine.size() > maxCountLineLength)
        return InvalidFiletype {};

    const auto counts = chkSplit(content.countLine);
    if (!counts || counts->race < 0 || counts->other < 0
        || counts->race + counts->other > maxReadEntries)
        return InvalidFiletype {};

    content.race.resize(static_cast<std::size_t>(counts->race));
    content.other.resize(static_cast<std::size_t>(counts->other));
    // Entries the file lacks stay empty; lines past the last entry are never read.
    bool ended = false;
    for (auto *list : { &content.race, &content.other }) {
        for (std::string &entry : *list) {
            if (ended)
                break;
            switch (reader.next(entry, maxEntryLineLength)) {
            case LineReader::Result::Failed:
                return ReadFailed { reader.failure() };
            case LineReader::Result::TooLong:
                return InvalidFiletype {};
            case LineReader::Result::End:
                ended = true;
                break;
            case LineReader::Result::Line:
                break;
            }
        }
    }
    return content;
}

ReadOutcome chkRead(std::string_view bytes)
{
    MemorySource source(bytes);
    return chkRead(source);
}

} // namespace orvanel
