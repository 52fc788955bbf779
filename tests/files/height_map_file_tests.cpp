// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/height_map_storage.h"

#include "height_map_pattern.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace orvanel {
namespace {

using testing::pattern;
using testing::patternMap;
using testing::TempFolder;
using testing::writeBytes;

// Builds the 65,536 grey values row by row, x running fastest, so byte 256 is pattern(0, 1).
// Narrow gives one byte a value; wide gives two with the high byte first, 131,072 in all. Cases
// that cut bytes off or add some count on these exact lengths.
std::string rasterBytes(bool wide)
{
    std::string bytes;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            bytes += static_cast<char>(pattern(x, y));
            // A low byte that rounding instead of taking the high byte would carry over.
            if (wide)
                bytes += static_cast<char>(0xff);
        }
    }
    return bytes;
}

// The header must end in its single separating byte, because the raster follows directly with
// nothing put in between.
std::string p5(const std::string &header, bool wide)
{
    return header + rasterBytes(wide);
}

// Plain values, a few to a line, as writers lay them out.
std::string p2(const std::string &header, bool wide, const std::string &tail = "\n")
{
    std::string bytes = header;
    for (int i = 0; i < 65536; ++i) {
        // The running index splits into column and row in the same order as rasterBytes: i = 257
        // is x = 1, y = 1.
        const int grey = pattern(i % 256, i / 256);
        // A wide value has its low byte full: grey 10 becomes 2815, which gives 10 again by the
        // high byte but 11 if divided by 256 and rounded.
        bytes += std::to_string(wide ? grey * 256 + 255 : grey);
        // Mixes the separators so the reader meets more than single spaces: value 0 is followed by
        // a tab and a space, values 1 and 2 by a space, value 16 by a line end. The last index,
        // 65535, divides by both 17 and 3, so the values end in a tab and a space; with an empty
        // tail the file has no final line end, and the tail " 7\n" adds a separate 65,537th value.
        bytes += (i % 17 == 16) ? "\n" : (i % 3 ? " " : "\t ");
    }
    return bytes + tail;
}

// Pattern wants a map equal to patternMap(), Refused wants a refusal with the exact reason, and
// NotPlain wants an empty outcome, which is neither a map nor a refusal.
enum class Expect { Pattern, Refused, NotPlain };

struct Case
{
    const char *name;
    std::string file; // in the test's folder, or an absolute path
    // Without a value nothing is written or removed, as for the FIFO and the device. An empty
    // string is different: it makes a file of 0 bytes.
    std::optional<std::string> bytes; // written to the file first
    Expect expect;
    // Compared only for Refused, so the other cases leave it out.
    std::string reason = {};
};

TEST(HeightMapFile, ReadsOrRefuses)
{
    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    std::filesystem::create_directory(folder.file("folder.pgm"));
    // Asserted, since without the FIFO its case would meet a missing path and fail for another
    // reason.
    ASSERT_EQ(::mkfifo(folder.file("pipe.raw").c_str(), 0600), 0);
    {
        // Sparse, so the size costs nothing.
        writeBytes(folder.file("huge.pgm"), "P5");
        // One byte past the limit, the smallest size that must be refused. The file has to exist
        // before it can be resized.
        std::filesystem::resize_file(folder.file("huge.pgm"), maxHeightMapFileSize + 1);
    }
    const std::string raw = rasterBytes(false);
    const std::string p5Header = "P5\n256 256\n255\n";
    const std::string size512 = "The image is 512 × 512 pixels; a height map has 256 × 256.";

    // Each broken case has one fault to report. The 512 × 512 image carries four rasters, 262,144
    // bytes, so its data fits its header and only the size is wrong. In the 16-bit file cut short,
    // 17 is the header's length and 131,071 is one byte less than the raster, leaving 65,535 whole
    // values. The short P2 files with a bad value show that the value is reported before the
    // missing rest, counting from 1.
    const Case cases[] = {
        { "P5, 8-bit", "a.pgm", p5(p5Header, false), Expect::Pattern },
        { "P5, 16-bit by the high byte", "a.pgm", p5("P5 256 256 65535\n", true), Expect::Pattern },
        { "P5 with comments in the header", "a.pgm",
            p5("P5\n# made by hand\n256 # width\n256\n#\n255\r", false), Expect::Pattern },
        { "P2, 8-bit", "a.pgm", p2("P2\n# comment\n256 256\n255\n", false), Expect::Pattern },
        { "P2, 16-bit by the high byte", "a.pgm", p2("P2 256\t256 65535 ", true), Expect::Pattern },
        { "P2 without a line end at the end", "a.pgm", p2("P2 256 256 255\n", false, ""),
            Expect::Pattern },
        { "PGM whatever the name says", "a.png", p5(p5Header, false), Expect::Pattern },
        { "P2 after a byte-order mark", "a.pgm", "\xEF\xBB\xBF" + p2("P2 256 256 255\n", false),
            Expect::Pattern },
        { "P5 after a byte-order mark, whatever the name", "a.png",
            "\xEF\xBB\xBF" + p5(p5Header, false), Expect::Pattern },
        { "P5 after two byte-order marks", "a.pgm",
            "\xEF\xBB\xBF\xEF\xBB\xBF" + p5(p5Header, false), Expect::NotPlain },
        { "raw", "a.raw", raw, Expect::Pattern },
        { "raw, the name in capitals", "A.RAW", raw, Expect::Pattern },

        { "raw one byte short", "a.raw", raw.substr(1), Expect::Refused,
            "The raw file holds 65,535 bytes; a raw height map holds exactly 65,536 (256 × 256)." },
        { "raw one byte long", "a.raw", raw + "x", Expect::Refused,
            "The raw file holds 65,537 bytes; a raw height map holds exactly 65,536 (256 × 256)." },
        { "raw empty", "a.raw", "", Expect::Refused,
            "The raw file holds 0 bytes; a raw height map holds exactly 65,536 (256 × 256)." },
        { "P5 of 512 × 512", "a.pgm", "P5 512 512 255\n" + raw + raw + raw + raw, Expect::Refused,
            size512 },
        { "P2 of 256 × 255", "a.pgm", "P2 256 255 255\n0\n", Expect::Refused,
            "The image is 256 × 255 pixels; a height map has 256 × 256." },
        { "P5 one value short", "a.pgm", p5Header + raw.substr(1), Expect::Refused,
            "The PGM file ends after 65,535 of its 65,536 grey values." },
        { "P5 16-bit, half a value short", "a.pgm",
            p5("P5 256 256 65535\n", true).substr(0, 17 + 131071), Expect::Refused,
            "The PGM file ends after 65,535 of its 65,536 grey values." },
        { "P2 with no values", "a.pgm", "P2 256 256 255\n", Expect::Refused,
            "The PGM file ends after 0 of its 65,536 grey values." },
        { "P5 with data after the raster", "a.pgm", p5(p5Header, false) + "P5", Expect::Refused,
            "The PGM file holds more data than its 256 × 256 grey values." },
        { "P2 with data after the raster", "a.pgm", p2("P2 256 256 255\n", false, " 7\n"),
            Expect::Refused, "The PGM file holds more data than its 256 × 256 grey values." },
        { "P2 value above the maximum", "a.pgm", "P2 256 256 255\n0 256\n", Expect::Refused,
            "The PGM file's grey value 2 is 256, above its maximum 255." },
        { "P2 value that is not a number", "a.pgm", "P2 256 256 255\n0 1 2x\n", Expect::Refused,
            "The PGM file's grey value 3 is not a number." },
        { "PGM maximum neither 8 nor 16 bits", "a.pgm", "P5 256 256 1000\n", Expect::Refused,
            "The PGM file's grey values go up to 1000; a height map has 255 (8-bit) or 65535 "
            "(16-bit)." },
        { "PGM header cut short", "a.pgm", "P5\n256 256", Expect::Refused,
            "The PGM file's header is damaged." },
        { "PGM header with a letter", "a.pgm", "P5 256 2a6 255\n", Expect::Refused,
            "The PGM file's header is damaged." },
        { "PGM magic run into the width", "a.pgm", "P5256 256 255\n", Expect::Refused,
            "The PGM file's header is damaged." },
        { "PGM of a size beyond any counter", "a.pgm", "P5 99999999999999999999 1 255\n",
            Expect::Refused, "The PGM file's header is damaged." },
        { "P2 value beyond any counter", "a.pgm", "P2 256 256 255\n99999999999999999999\n",
            Expect::Refused, "The PGM file's grey value 1 is not a number." },

        { "PNG left to the image reader", "a.png", "\x89PNG\r\n\x1a\n", Expect::NotPlain },
        { "damaged PGM name, other bytes", "a.pgm", "P6 256 256 255\n", Expect::NotPlain },

        { "missing file", "missing.pgm", std::nullopt, Expect::Refused,
            std::string(std::strerror(ENOENT)) + "." },
        { "folder", "folder.pgm", std::nullopt, Expect::Refused,
            std::string(std::strerror(EISDIR)) + "." },
        // Without a writer, a blocking open or read of the FIFO would never return.
        { "FIFO", "pipe.raw", std::nullopt, Expect::Refused, "Not a regular file." },
        // Endless zeros.
        { "device", "/dev/zero", std::nullopt, Expect::Refused, "Not a regular file." },
        { "larger than any height map", "huge.pgm", std::nullopt, Expect::Refused,
            "The file holds " + std::to_string(maxHeightMapFileSize + 1)
                + " bytes, more than any height map." },
    };
    const HeightMap expected = patternMap();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An absolute path is taken as it stands, so /dev/zero is not looked for in the test's
        // folder.
        const std::string path = c.file.starts_with('/') ? c.file : folder.file(c.file);
        if (c.bytes)
            writeBytes(path, *c.bytes);

        // Collects the result of both steps: a refusal while reading the bytes ends here directly,
        // and otherwise the parser's answer does, which stays empty for bytes it does not take as
        // a plain height map.
        std::optional<HeightMapOutcome> outcome;
        auto bytes = readHeightMapBytes(path);
        if (auto *failed = std::get_if<HeightMapRefused>(&bytes))
            outcome = *failed;
        else
            outcome = readPlainHeightMap(path, std::get<std::string>(bytes));

        switch (c.expect) {
        case Expect::Pattern:
            // The message is built only when the assertion fails, so the refusal is fetched only
            // when there is no map. A failed ASSERT leaves the whole test, and the later cases do
            // not run.
            ASSERT_TRUE(outcome && std::holds_alternative<HeightMap>(*outcome))
                << (outcome ? std::get<HeightMapRefused>(*outcome).reason : "not read");
            EXPECT_TRUE(std::get<HeightMap>(*outcome) == expected);
            break;
        case Expect::Refused:
            ASSERT_TRUE(outcome && std::holds_alternative<HeightMapRefused>(*outcome));
            EXPECT_EQ(std::get<HeightMapRefused>(*outcome).reason, c.reason);
            break;
        case Expect::NotPlain:
            // A refusal fails here too: the caller must be able to tell "not this format" from
            // "broken".
            EXPECT_FALSE(outcome.has_value());
            break;
        }
        // Many cases share the name a.pgm, so each starts without the file of the one before. The
        // paths prepared above the table have no bytes and stay.
        if (c.bytes)
            std::filesystem::remove(path);
    }
}

// Checks the text alone: the path goes in quotes, and the reason follows unchanged as its own
// sentence.
TEST(HeightMapFile, FailureNamesTheFile)
{
    EXPECT_EQ(heightMapFailure("maps/valley.png",
                  "The image is 512 × 512 pixels; a height map "
                  "has 256 × 256."),
        "The height map \"maps/valley.png\" could not be loaded. The image is 512 × 512 pixels; "
        "a height map has 256 × 256.");
}

} // namespace
} // namespace orvanel
