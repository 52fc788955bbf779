// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvanel {

// The content of a checkpoint file: the count line and the two lists of entry lines.
struct CheckpointContent
{
    std::string countLine;
    std::vector<std::string> race;
    std::vector<std::string> other;
    friend bool operator==(const CheckpointContent &, const CheckpointContent &) = default;
};

struct Counts
{
    std::int16_t race;
    std::int16_t other;
    friend bool operator==(const Counts &, const Counts &) = default;
};

// The writer's and reader's line table: the count line, at most 199 entries written (200
// read), and the empty last line.
inline constexpr int maxWrittenEntries = 199;
inline constexpr int maxReadEntries = 200;
inline constexpr std::size_t maxCountLineLength = 7;
// An addressed entry line longer than this refuses the file, so a read holds at most 200 such
// lines whatever the file's size. Plot makes lines of at most 55 bytes.
inline constexpr std::size_t maxEntryLineLength = 4096;

// The two counts of a count line, split at its first space. Nothing when the line has no space
// or a count lies outside the 16-bit range.
std::optional<Counts> chkSplit(std::string_view countLine);

// The file's bytes: count line, race entries, non-race entries and one empty line, each ending
// in CR LF.
std::string chkWrite(const CheckpointContent &content);

// Where the reader takes its bytes from, in chunks.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Bytes read into buffer: 0 at the end, or the reason reading failed.
    virtual std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) = 0;
};

class MemorySource final : public ByteSource
{
public:
    explicit MemorySource(std::string_view bytes)
        : m_bytes(bytes)
    { }
    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override;

private:
    std::string_view m_bytes;
};

// Line 0 too long, no space in it, counts negative or beyond the line table, or an addressed
// entry line too long.
struct InvalidFiletype
{ };
struct ReadFailed
{
    std::string reason;
};
using ReadOutcome = std::variant<CheckpointContent, InvalidFiletype, ReadFailed>;

// Reads a checkpoint: stops once it has the lines its count line addresses, so surplus lines
// are never held. A UTF-8 byte-order mark at the very start is skipped. Lines may end in CR LF, LF
// or a lone CR; bytes pass unchanged. Entries the file lacks are empty, so each list is as long as
// its count.
ReadOutcome chkRead(ByteSource &source);
ReadOutcome chkRead(std::string_view bytes);

} // namespace orvanel
