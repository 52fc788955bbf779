// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/checkpoint_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// Hands out at most `chunk` bytes per read, so line ends fall across chunk boundaries.
class ChunkedSource final : public ByteSource
{
public:
    // The chunk must be at least 1, because a read of 0 bytes means the end of the input.
    ChunkedSource(std::string bytes, std::size_t chunk)
        : m_bytes(std::move(bytes))
        , m_chunk(chunk)
    { }
    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override
    {
        // Takes the smallest of the reader's buffer, the chunk and what is left. Once the bytes
        // are used up this is 0. The position never passes the size, so the subtraction cannot
        // wrap around.
        const std::size_t n = std::min({ size, m_chunk, m_bytes.size() - m_pos });
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        return n;
    }

private:
    std::string m_bytes;
    std::size_t m_chunk;
    std::size_t m_pos = 0;
};

// A prefix followed by an endless filler. Reading past `budget` bytes fails, so a reader that
// does not stop in time shows up as a failed read rather than a hang.
class EndlessSource final : public ByteSource
{
public:
    // The filler must not be empty, since its length is the divisor when the position inside it is
    // worked out.
    EndlessSource(std::string prefix, std::string filler, std::size_t budget)
        : m_prefix(std::move(prefix))
        , m_filler(std::move(filler))
        , m_budget(budget)
    { }
    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override
    {
        // Checked before a read and not during it, so the last permitted read may end beyond the
        // budget by less than its own size.
        if (m_delivered >= m_budget)
            return std::string("read past the budget");
        for (std::size_t i = 0; i < size; ++i, ++m_delivered) {
            // The running total serves as the position: below the prefix length it indexes the
            // prefix, and after that it cycles through the filler.
            buffer[i] = m_delivered < m_prefix.size()
                ? m_prefix[m_delivered]
                : m_filler[(m_delivered - m_prefix.size()) % m_filler.size()];
        }
        return size;
    }
    // Lets a test check how far the reader went, even when the outcome looks right.
    std::size_t delivered() const { return m_delivered; }

private:
    std::string m_prefix;
    std::string m_filler;
    std::size_t m_budget;
    std::size_t m_delivered = 0;
};

// Delivers its prefix and then an error text where another source would return 0 for the end, so a
// reader that mixes up the two is caught.
class FailingSource final : public ByteSource
{
public:
    explicit FailingSource(std::string prefix)
        : m_prefix(std::move(prefix))
    { }
    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override
    {
        if (m_prefix.empty())
            return std::string("Input/output error");
        const std::size_t n = std::min(size, m_prefix.size());
        std::memcpy(buffer, m_prefix.data(), n);
        // Removes the delivered bytes, so an empty prefix is what marks the moment to fail.
        m_prefix.erase(0, n);
        return n;
    }

private:
    std::string m_prefix;
};

// Moves its arguments into the struct and lets the tests write expected content in one line.
CheckpointContent content(
    std::string countLine, std::vector<std::string> race, std::vector<std::string> other)
{
    return { std::move(countLine), std::move(race), std::move(other) };
}

// Unpacks a successful read. On a refusal or a failed read it records a failure with the reason
// and returns empty content, so the calling test goes on and its own comparison will usually fail
// too.
CheckpointContent accepted(const ReadOutcome &outcome)
{
    if (const auto *c = std::get_if<CheckpointContent>(&outcome))
        return *c;
    ADD_FAILURE() << (std::holds_alternative<InvalidFiletype>(outcome)
            ? "refused as Invalid Filetype"
            : "read failed: " + std::get<ReadFailed>(outcome).reason);
    return {};
}

// Lines in the form that entryLine writes, with coordinates, elevation and label.
const std::string raceA = "100.000 100.000  105.000 100.000  12.50 BANNERS STRPOLE";
const std::string raceB = "110.000 100.000  113.000 100.000  12.50 BANNER1 CHKPOLE";
const std::string otherA = "050.000 050.000  055.000 050.000  00.00 BANNER3 CHKPOLE";

// The layout is the count line, the race entries, the other entries and one empty line, with CR LF
// after each. An empty entry is still a line, so one empty entry in each list gives four line ends
// in a row after "1 1".
TEST(CheckpointFile, WritesExactBytes)
{
    struct Case
    {
        const char *name;
        CheckpointContent content;
        std::string bytes;
    } cases[] = {
        { "start-up count line", content("0  0", {}, {}), "0  0\r\n\r\n" },
        { "after New", content("0 0", {}, {}), "0 0\r\n\r\n" },
        { "two race, one other", content("2 1", { raceA, raceB }, { otherA }),
            "2 1\r\n" + raceA + "\r\n" + raceB + "\r\n" + otherA + "\r\n\r\n" },
        // The count line is written as it stands, even when it disagrees with the lists.
        { "count line kept", content("9 9", { "r" }, {}), "9 9\r\nr\r\n\r\n" },
        { "empty entries", content("1 1", { "" }, { "" }), "1 1\r\n\r\n\r\n\r\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chkWrite(c.content), c.bytes);
    }
}

// 150 and 49 entries make 199 lines; the count line and the closing empty line bring the total to
// 201.
TEST(CheckpointFile, MostEntriesGive201Lines)
{
    std::vector<std::string> race(150), other(49);
    for (std::size_t i = 0; i < race.size(); ++i)
        race[i] = "race " + std::to_string(i);
    for (std::size_t i = 0; i < other.size(); ++i)
        other[i] = "other " + std::to_string(i);
    const std::string bytes = chkWrite(content("150 49", race, other));

    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts at each CR LF and steps over its two bytes. When no more is found, start is just behind
    // the last one, which is the end of the bytes if nothing follows.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CR LF";
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines[0], "150 49");
    EXPECT_EQ(lines[1], "race 0");
    EXPECT_EQ(lines[150], "race 149");
    EXPECT_EQ(lines[151], "other 0");
    EXPECT_EQ(lines[199], "other 48");
    EXPECT_EQ(lines[200], "");
    // Equal totals of 201 exclude a stray CR or LF that the splitting would have left inside a
    // line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 201);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 201);
}

TEST(CheckpointFile, RoundTripKeepsCountLineListsAndBytes)
{
    // Bytes above 0x7F and a control byte must come back unchanged, so the format may not convert
    // or validate the text.
    const std::string latin1 = "caf\xE9 \xFF\x80\x01 \xA0";
    std::vector<std::string> manyRace(120, raceA), manyOther(79, otherA);
    // Different texts at index 7 and at the very end reveal a shifted or cut list, which equal
    // entries would hide.
    manyRace[7] = "seventh";
    manyOther[78] = "last";
    const CheckpointContent cases[] = {
        content("0  0", {}, {}),
        content("0 0", {}, {}),
        content("2 1", { raceA, raceB }, { otherA }),
        content("0 1", {}, { otherA }),
        content("1 0", { raceA }, {}),
        content("2 2", { latin1, "" }, { "", "\t tab and  spaces " }),
        content("120 79", manyRace, manyOther),
    };
    for (const CheckpointContent &c : cases) {
        SCOPED_TRACE(c.countLine);
        const std::string bytes = chkWrite(c);
        const CheckpointContent read = accepted(chkRead(bytes));
        EXPECT_EQ(read, c);
        // Comparing the bytes as well shows that nothing was normalised, such as the two blanks in
        // "0  0".
        EXPECT_EQ(chkWrite(read), bytes);
    }
}

TEST(CheckpointFile, SplitsCountLine)
{
    struct Case
    {
        std::string line;
        std::optional<Counts> counts;
    } cases[] = {
        { "0  0", Counts { 0, 0 } },
        { "0 0", Counts { 0, 0 } },
        { "3 5", Counts { 3, 5 } },
        { "12 34", Counts { 12, 34 } },
        { "123 4", Counts { 123, 4 } },
        // Blanks are skipped inside a number, so everything after the first space is one count.
        { "1 2 3", Counts { 1, 23 } },
        { " 1 2", Counts { 0, 12 } },
        { "2.5 3.5", Counts { 2, 4 } },
        { "-0.5 0.5", Counts { 0, 0 } },
        { "&H10 &O7", Counts { 16, 7 } },
        { "1E2 x", Counts { 100, 0 } },
        { "abc def", Counts { 0, 0 } },
        { "-1 -2", Counts { -1, -2 } },
        { "32767 -32768", Counts { 32767, -32768 } },
        { "32768 0", std::nullopt },
        { "0 -32769", std::nullopt },
        { "32767.5 0", std::nullopt },
        { "1E9 1", std::nullopt },
        { "1E999 1", std::nullopt },
        { "", std::nullopt },
        { "12", std::nullopt },
        { "3\t5", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("\"" + c.line + "\"");
        EXPECT_EQ(chkSplit(c.line), c.counts);
    }
}

// A count line may have at most 7 characters, neither count may be negative, and both together may
// not exceed 200. 200 and 1 are refused although each would fit alone.
TEST(CheckpointFile, RefusesWhatItsLineTableCannotHold)
{
    struct Case
    {
        const char *name;
        std::string bytes;
    } cases[] = {
        { "empty file", "" },
        { "empty count line", "\r\n\r\n" },
        { "no space", "00\r\n\r\n" },
        { "tab instead of space", "0\t0\r\n\r\n" },
        { "first line of 8 characters", "0 0     \r\n\r\n" },
        { "8 characters, no line end", "12345678" },
        { "negative race count", "-1 0\r\n\r\n" },
        { "negative non-race count", "0 -1\r\n\r\n" },
        { "beyond 16 bits", "99999 0\r\n" },
        { "R + O = 201", "200 1\r\n" },
        { "R + O = 201, other side", "100 101\r\n" },
        { "race count alone 201", "201 0\r\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(chkRead(c.bytes)));
    }
}

// The trailing blanks count towards the 7 characters and are kept in the count line, so saving
// again writes the same bytes.
TEST(CheckpointFile, AcceptsFirstLineOfSevenCharacters)
{
    const CheckpointContent read = accepted(chkRead("1 0    \r\nentry\r\n\r\n"));
    EXPECT_EQ(read, content("1 0    ", { "entry" }, {}));
    // The 8-character refusal is in RefusesWhatItsLineTableCannotHold.
}

TEST(CheckpointFile, Reads200EntriesAlthoughSaveWritesAtMost199)
{
    std::string bytes = "150 50\r\n";
    // No closing empty line follows, so the reader must not need one.
    for (int i = 0; i < 200; ++i)
        bytes.append("e").append(std::to_string(i)).append("\r\n");
    const CheckpointContent read = accepted(chkRead(bytes));
    ASSERT_EQ(read.race.size(), 150u);
    ASSERT_EQ(read.other.size(), 50u);
    EXPECT_EQ(read.race.front(), "e0");
    EXPECT_EQ(read.other.front(), "e150");
    EXPECT_EQ(read.other.back(), "e199");
}

// CR LF, LF and a lone CR each end one line, even mixed in one file. A CR at the end of a chunk is
// the hard case: the reader must remember it and swallow an LF that opens the next chunk, or an
// extra empty line appears.
TEST(CheckpointFile, AcceptsEveryLineEndAcrossChunkBoundaries)
{
    const CheckpointContent expected = content("2 1", { "a", "" }, { "c c" });
    const struct
    {
        const char *name;
        std::string bytes;
    } cases[] = {
        { "CR LF", "2 1\r\na\r\n\r\nc c\r\n\r\n" },
        { "LF", "2 1\na\n\nc c\n\n" },
        { "lone CR", "2 1\ra\r\rc c\r\r" },
        { "mixed", "2 1\ra\n\r\nc c\r" },
        { "no end after the last line", "2 1\r\na\r\n\r\nc c" },
    };
    for (const auto &c : cases) {
        // Chunks of 1 split each CR LF, while the largest size hands over the whole text at once.
        for (std::size_t chunk : { std::size_t { 1 }, std::size_t { 2 }, std::size_t { 3 },
                 std::size_t { 4 }, std::size_t { 5 }, std::size_t { 1 } << 20 }) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            ChunkedSource source(c.bytes, chunk);
            EXPECT_EQ(accepted(chkRead(source)), expected);
        }
    }
}

// Only one mark, and only before the count line; the count line's bound is its own, mark aside.
TEST(CheckpointFile, SkipsAByteOrderMarkAtTheVeryStart)
{
    const std::string mark = "\xEF\xBB\xBF";
    const struct
    {
        const char *name;
        std::string bytes;
        std::optional<CheckpointContent> expected; // nothing: Invalid Filetype
    } cases[] = {
        { "mark before the count line", mark + "2 1\r\na\r\nb\r\nc\r\n\r\n",
            content("2 1", { "a", "b" }, { "c" }) },
        { "mark and a count line of 7 characters", mark + "123 45\t\r\nx\r\n",
            [] {
                // 168 entries are announced but one line follows, so the other 167 are expected as
                // empty texts.
                CheckpointContent c = content(
                    "123 45\t", std::vector<std::string>(123), std::vector<std::string>(45));
                c.race[0] = "x";
                return c;
            }() },
        { "mark and a count line of 8 characters", mark + "123 4567\r\n", std::nullopt },
        { "mark alone", mark, std::nullopt },
        { "two marks: the second is the count line's", mark + mark + "1 0\r\na\r\n",
            content(mark + "1 0", {}, {}) },
        { "mark before an entry line", "1 0\r\n" + mark + "a\r\n",
            content("1 0", { mark + "a" }, {}) },
        { "a mark's first two bytes stay", "\xEF\xBB" + std::string("1 0\r\na\r\n"),
            content("\xEF\xBB" + std::string("1 0"), {}, {}) },
    };
    for (const auto &c : cases) {
        for (std::size_t chunk :
            { std::size_t { 1 }, std::size_t { 2 }, std::size_t { 1 } << 20 }) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            ChunkedSource source(c.bytes, chunk);
            const ReadOutcome outcome = chkRead(source);
            if (c.expected)
                EXPECT_EQ(accepted(outcome), *c.expected);
            else
                EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(outcome));
        }
    }
}

// The first CR ends "a", and the CR LF after it ends an empty line. Chunks of 4 bytes put a
// boundary inside both the first CR LF and this one.
TEST(CheckpointFile, CrCrLfIsALineAndAnEmptyLine)
{
    for (std::size_t chunk : { 1, 4, 5, 6, 64 }) {
        SCOPED_TRACE(chunk);
        ChunkedSource source("2 1\r\na\r\r\nb\r\n", chunk);
        EXPECT_EQ(accepted(chkRead(source)), content("2 1", { "a", "" }, { "b" }));
    }
}

// A file that ends early is still accepted and the missing places are filled: "3 5" with two lines
// gives one empty race entry and five empty other ones.
TEST(CheckpointFile, MissingLinesBecomeEmptyEntries)
{
    EXPECT_EQ(accepted(chkRead("3 5\r\nfirst\r\nsecond\r\n")),
        content("3 5", { "first", "second", "" }, { "", "", "", "", "" }));
    EXPECT_EQ(accepted(chkRead("1 1")), content("1 1", { "" }, { "" }));
    // An empty line counts as an entry like any other.
    EXPECT_EQ(accepted(chkRead("0 1\r\n\r\n")), content("0 1", {}, { "" }));
}

// The counts alone decide how many lines are taken. What follows is dropped, and with two zero
// counts that is any line after the first.
TEST(CheckpointFile, IgnoresSurplusLines)
{
    EXPECT_EQ(accepted(chkRead("1 1\r\nr\r\no\r\nsurplus\r\nmore\r\n\r\n")),
        content("1 1", { "r" }, { "o" }));
    EXPECT_EQ(accepted(chkRead("0  0\r\nnot an entry\r\n\r\n")), content("0  0", {}, {}));
}

TEST(CheckpointFile, StopsReadingOnceItHasTheLinesItNeeds)
{
    // Four mebibytes, far more than the needed lines, so a correct reader stops well below it even
    // with a large buffer.
    constexpr std::size_t budget = 4 << 20;
    {
        SCOPED_TRACE("endless surplus lines");
        EndlessSource source("1 1\r\nr\r\no\r\n", "surplus line\r\n", budget);
        EXPECT_EQ(accepted(chkRead(source)), content("1 1", { "r" }, { "o" }));
        EXPECT_LT(source.delivered(), budget);
    }
    {
        SCOPED_TRACE("endless first line");
        // This line never ends, so the reader must refuse it once it is longer than 7 characters
        // and not wait for a line end.
        EndlessSource source("0 0", " ", budget);
        EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(chkRead(source)));
        EXPECT_LT(source.delivered(), budget);
    }
}

// The limit applies to lines that belong to an entry and leaves out the line end, so 4096 bytes
// pass and 4097 do not. A surplus line may be longer because it is never stored.
TEST(CheckpointFile, RefusesAnAddressedEntryLineLongerThan4096Bytes)
{
    const std::string longest(maxEntryLineLength, 'x');
    const std::string tooLong(maxEntryLineLength + 1, 'x');
    struct Case
    {
        const char *name;
        std::string bytes;
        bool accepted;
    } cases[] = {
        { "race entry of 4096 bytes", "1 0\r\n" + longest + "\r\n\r\n", true },
        { "non-race entry of 4096 bytes, no line end", "0 1\r\n" + longest, true },
        { "race entry of 4097 bytes", "1 0\r\n" + tooLong + "\r\n\r\n", false },
        { "last non-race entry of 4097 bytes", "1 2\r\na\nb\n" + tooLong, false },
        { "4097 bytes ended by a lone CR", "0 1\r" + tooLong + "\r", false },
        { "surplus line of 4097 bytes", "1 0\r\na\r\n" + tooLong + "\r\n", true },
    };
    for (const Case &c : cases) {
        for (std::size_t chunk :
            { std::size_t { 7 }, std::size_t { 4096 }, std::size_t { 1 } << 20 }) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            ChunkedSource source(c.bytes, chunk);
            const ReadOutcome outcome = chkRead(source);
            if (c.accepted)
                EXPECT_TRUE(std::holds_alternative<CheckpointContent>(outcome));
            else
                EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(outcome));
        }
    }
    // The longest permitted line must come back whole and not shortened.
    EXPECT_EQ(accepted(chkRead("1 0\r\n" + longest + "\r\n")).race, std::vector { longest });
}

// The length must be checked while a line is still being collected. Waiting for its end would use
// up the budget and give a failed read in place of the refusal. The second prefix puts the endless
// line at the last entry needed.
TEST(CheckpointFile, StopsReadingAnEndlessEntryLine)
{
    constexpr std::size_t budget = 4 << 20;
    for (const char *prefix : { "1 0\r\n", "2 1\r\na\r\nb\r\n" }) {
        SCOPED_TRACE(prefix);
        EndlessSource source(prefix, "0123456789 ", budget);
        EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(chkRead(source)));
        EXPECT_LT(source.delivered(), budget);
    }
}

// The read fails at the start, inside the count line and between entries. "1 0" followed by a
// normal end would be accepted with an empty entry, so an error must not be taken for the end, and
// what was read before it is not returned.
TEST(CheckpointFile, ReportsAFailedRead)
{
    for (const char *prefix : { "", "1 0", "2 0\r\nfirst\r\n" }) {
        SCOPED_TRACE(prefix);
        FailingSource source(prefix);
        const ReadOutcome outcome = chkRead(source);
        ASSERT_TRUE(std::holds_alternative<ReadFailed>(outcome));
        EXPECT_EQ(std::get<ReadFailed>(outcome).reason, "Input/output error");
    }
}

} // namespace
} // namespace orvanel
