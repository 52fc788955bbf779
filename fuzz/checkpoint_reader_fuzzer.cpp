// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checkpoint reader on arbitrary bytes, fed whole, in small chunks, and through a source that
// fails part way. Every run must accept or refuse with a result that matches a plain line split
// of the bytes, hold no more entries than the line table addresses nor longer ones than the
// bound, and read no further than the lines it needs.

#include "core/numbers.h"
#include "files/byte_order_mark.h"
#include "files/checkpoint_file.h"
#include "fuzz_check.h"
#include "reference_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace orvanel;
using fuzzing::ReferenceLine;

constexpr const char *injectedFailure = "injected read failure";

// Gives the bytes in chunks of at most chunkSize, fails once failAt bytes have been given, and
// counts how many bytes the reader took.
class ChunkedSource final : public ByteSource
{
public:
    ChunkedSource(std::string_view bytes, std::size_t chunkSize, std::optional<std::size_t> failAt)
        : m_bytes(bytes)
        , m_chunkSize(chunkSize)
        , m_failAt(failAt)
    { }

    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override
    {
        std::size_t n = std::min({ size, m_chunkSize, m_bytes.size() - m_given });
        if (m_failAt) {
            if (m_given >= *m_failAt)
                return std::string(injectedFailure);
            n = std::min(n, *m_failAt - m_given);
        }
        std::memcpy(buffer, m_bytes.data() + m_given, n);
        m_given += n;
        return n;
    }

    std::size_t given() const { return m_given; }

private:
    std::string_view m_bytes;
    std::size_t m_chunkSize;
    std::optional<std::size_t> m_failAt;
    std::size_t m_given = 0;
};

std::optional<std::int16_t> referenceCount(std::string_view text)
{
    const double v = roundHalfEven(parseNumber(text), 0);
    if (!(v >= -32768 && v <= 32767))
        return std::nullopt;
    return static_cast<std::int16_t>(v);
}

// What the reader must give, worked out from the plain line split, and how far into the bytes
// it must read to know it.
struct Expectation
{
    ReadOutcome outcome;
    std::size_t needed; // bytes the reader has to see
    bool needsEnd; // whether it has to see the end of the bytes as well
};

Expectation expect(std::string_view bytes)
{
    const std::vector<ReferenceLine> lines = fuzzing::referenceLines(bytes);
    const std::string_view marked = lines.empty() ? std::string_view() : lines[0].text;
    const std::size_t line0Seen = lines.empty() ? 0 : lines[0].seen;
    const bool line0Ends = lines.empty() || !lines[0].terminated;

    // A byte-order mark before the count line is skipped; the line is read up to the bound
    // and the mark's length, and only then measured.
    const std::size_t readBound = maxCountLineLength + byteOrderMark.size();
    if (marked.size() > readBound)
        return { InvalidFiletype {}, readBound + 1, false };
    const std::string_view line0 = withoutByteOrderMark(marked);
    if (line0.size() > maxCountLineLength)
        return { InvalidFiletype {}, line0Seen, line0Ends };
    const auto space = line0.find(' ');
    std::optional<std::int16_t> race, other;
    if (space != std::string_view::npos) {
        race = referenceCount(line0.substr(0, space));
        other = referenceCount(line0.substr(space + 1));
    }
    if (!race || !other || *race < 0 || *other < 0 || *race + *other > maxReadEntries)
        return { InvalidFiletype {}, line0Seen, line0Ends };

    // The first addressed entry line longer than the bound refuses the file as soon as the
    // reader holds one byte more than the bound.
    const std::size_t addressed = static_cast<std::size_t>(*race + *other);
    for (std::size_t i = 1; i <= addressed && i < lines.size(); ++i) {
        if (lines[i].text.size() > maxEntryLineLength) {
            const auto start = static_cast<std::size_t>(lines[i].text.data() - bytes.data());
            return { InvalidFiletype {}, start + maxEntryLineLength + 1, false };
        }
    }

    CheckpointContent content;
    content.countLine = std::string(line0);
    const auto lineText = [&](std::size_t i) {
        return i < lines.size() ? std::string(lines[i].text) : std::string();
    };
    for (std::size_t i = 0; i < static_cast<std::size_t>(*race); ++i)
        content.race.push_back(lineText(1 + i));
    for (std::size_t i = 0; i < static_cast<std::size_t>(*other); ++i)
        content.other.push_back(lineText(1 + static_cast<std::size_t>(*race) + i));

    const std::size_t last = static_cast<std::size_t>(*race + *other);
    if (last >= lines.size())
        return { content, bytes.size(), true };
    return { content, lines[last].seen, !lines[last].terminated };
}

std::string describe(const ReadOutcome &outcome)
{
    if (std::holds_alternative<InvalidFiletype>(outcome))
        return "InvalidFiletype";
    if (const auto *failed = std::get_if<ReadFailed>(&outcome))
        return "ReadFailed(" + failed->reason + ")";
    const auto &c = std::get<CheckpointContent>(outcome);
    return "Content(\"" + c.countLine + "\", " + std::to_string(c.race.size()) + " race, "
        + std::to_string(c.other.size()) + " other)";
}

bool sameOutcome(const ReadOutcome &a, const ReadOutcome &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *ca = std::get_if<CheckpointContent>(&a))
        return *ca == std::get<CheckpointContent>(b);
    if (const auto *fa = std::get_if<ReadFailed>(&a))
        return fa->reason == std::get<ReadFailed>(b).reason;
    return true;
}

void checkBounds(const ReadOutcome &outcome)
{
    const auto *content = std::get_if<CheckpointContent>(&outcome);
    if (!content)
        return;
    FUZZ_CHECK(content->countLine.size() <= maxCountLineLength, "count line of %zu bytes",
        content->countLine.size());
    for (const auto *list : { &content->race, &content->other }) {
        for (const std::string &entry : *list)
            FUZZ_CHECK(entry.size() <= maxEntryLineLength, "entry of %zu bytes", entry.size());
    }
    const std::size_t entries = content->race.size() + content->other.size();
    FUZZ_CHECK(entries <= static_cast<std::size_t>(maxReadEntries), "%zu entries held", entries);
    const auto counts = chkSplit(content->countLine);
    FUZZ_CHECK(counts && static_cast<std::size_t>(counts->race) == content->race.size()
            && static_cast<std::size_t>(counts->other) == content->other.size(),
        "lists of %zu and %zu entries under the count line \"%s\"", content->race.size(),
        content->other.size(), content->countLine.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const Expectation expected = expect(bytes);

    const ReadOutcome whole = chkRead(bytes);
    checkBounds(whole);
    FUZZ_CHECK(sameOutcome(whole, expected.outcome), "read %s, expected %s",
        describe(whole).c_str(), describe(expected.outcome).c_str());

    // Chunk sizes of 1 to 4 put every CR LF across a chunk boundary somewhere; 64 KiB is the
    // reader's own buffer.
    const std::size_t varied = 1 + (size > 0 ? data[size - 1] % 4 : 0);
    for (const std::size_t chunk : { std::size_t { 1 }, varied, std::size_t { 1 } << 16 }) {
        ChunkedSource source(bytes, chunk, std::nullopt);
        const ReadOutcome outcome = chkRead(source);
        FUZZ_CHECK(sameOutcome(outcome, expected.outcome), "chunks of %zu: read %s, expected %s",
            chunk, describe(outcome).c_str(), describe(expected.outcome).c_str());
        const std::size_t allowed = (expected.needed + chunk - 1) / chunk * chunk;
        FUZZ_CHECK(source.given() <= allowed, "chunks of %zu: took %zu bytes, needs %zu", chunk,
            source.given(), expected.needed);
    }

    // A source that fails at every possible point would be quadratic; one point per input,
    // chosen by the input, covers them over the run.
    const std::size_t failAt = size > 1 ? (data[0] * 256u + data[size / 2]) % (size + 1) : 0;
    ChunkedSource failing(bytes, varied, failAt);
    const ReadOutcome outcome = chkRead(failing);
    const bool mustFail = failAt < expected.needed || expected.needsEnd;
    if (mustFail) {
        FUZZ_CHECK(std::holds_alternative<ReadFailed>(outcome)
                && std::get<ReadFailed>(outcome).reason == injectedFailure,
            "failure at byte %zu: read %s", failAt, describe(outcome).c_str());
    } else {
        FUZZ_CHECK(sameOutcome(outcome, expected.outcome),
            "failure at byte %zu: read %s, expected %s", failAt, describe(outcome).c_str(),
            describe(expected.outcome).c_str());
    }
    return 0;
}
