// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG and BMP height maps through Qt's image reader, and loading them into the track's ground.

#include "fake_prompts.h"
#include "height_map_pattern.h"
#include "ui/qt/height_map_image.h"
#include "ui/track_height_map.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "files/image_precheck.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace orvanel {
namespace {

using testing::pattern;
using testing::patternMap;

// QImage leaves the pixels of a new image uninitialised, so the callback has to set the pixel it
// is given on each call. It gets the image by reference and may write through scanLine or
// setPixel, whichever suits the format.
QImage image(int side, QImage::Format format, const std::function<void(QImage &, int, int)> &set)
{
    QImage result(side, side, format);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            set(result, x, y);
    return result;
}

QImage grey8(int side = 256)
{
    // Rows are reached through scanLine because QImage pads them to a multiple of four bytes. With
    // a side of 255 a row takes 256 bytes, and plain y * side arithmetic would drift by one byte a
    // row.
    return image(side, QImage::Format_Grayscale8,
        [](QImage &i, int x, int y) { i.scanLine(y)[x] = pattern(x, y); });
}

// The low byte is one that rounding, instead of taking the high byte, would carry over.
QImage grey16()
{
    // A grey of 44 is stored as 44 * 256 + 255 = 11519. Its high byte is 44, while scaling to 8
    // bits with rounding (11519 / 257 = 44.8) would give 45.
    return image(256, QImage::Format_Grayscale16, [](QImage &i, int x, int y) {
        reinterpret_cast<quint16 *>(i.scanLine(y))[x] = quint16(pattern(x, y) * 256 + 0xff);
    });
}

// The default tinted point lies outside the image, so no pixel matches it and the whole image is
// grey. A point inside makes that one pixel differ in a single channel by one step, the smallest
// colour a reader has to notice.
QImage colour(QImage::Format format, QPoint tinted = { -1, -1 })
{
    return image(256, format, [format, tinted](QImage &i, int x, int y) {
        const int g = pattern(x, y);
        if (format == QImage::Format_RGBA64) {
            // At (255, 255) the grey is 246, so w is 63231 and the tinted green 63230. Both have
            // the high byte 246, so a reader that cut the channels to 8 bits before comparing them
            // would take the pixel for grey. The low byte 0xff also means that w - 1 never borrows
            // from the high byte.
            const quint16 w = quint16(g * 256 + 0xff);
            i.setPixelColor(
                x, y, QColor::fromRgba64(w, QPoint(x, y) == tinted ? quint16(w - 1) : w, w));
        } else {
            // Flipping the lowest bit keeps blue within 0 to 255 for any grey, where adding one
            // would overflow at 255. At (3, 5) it turns 44 into 45.
            i.setPixel(x, y, QPoint(x, y) == tinted ? qRgb(g, g, g ^ 1) : qRgb(g, g, g));
        }
    });
}

std::string encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // EXPECT is used because ASSERT needs a function that returns void. After a failed write the
    // test goes on with whatever bytes were produced, and the writer's error is already in the
    // log.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes.toStdString();
}

// PNG files made byte by byte, for what no writer makes: surplus image data, a short palette.
std::string deflated(const std::string &raw, int level)
{
    // compressBound gives room for the worst case, including level 0, where the output is larger
    // than the input. compress2 then overwrites size with the length really used, and the resize
    // below drops the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    EXPECT_EQ(
        compress2(reinterpret_cast<Bytef *>(out.data()), &size,
            reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()), level),
        Z_OK);
    out.resize(size);
    return out;
}

// A PNG of 256 × 256 pixels from its inflated image data (filter bytes and pixels).
class Png
{
public:
    // Without further calls the image is 8-bit grey, not interlaced and compressed at level 9. The
    // setters return the object so that they can be chained, and bytes() builds the file from the
    // values left at the end.
    explicit Png(std::string raw)
        : m_raw(std::move(raw))
    { }
    // Changes the header field and nothing else. The raw data must already be packed for this
    // depth, and the same holds for the colour type and the interlacing below.
    Png &depth(int bits)
    {
        m_bitDepth = bits;
        return *this;
    }
    Png &colourType(int type)
    {
        m_colourType = type;
        return *this;
    }
    Png &interlaced()
    {
        m_interlaced = true;
        return *this;
    }
    // RGB triples; makes a palette image.
    Png &palette(std::string entries)
    {
        // The raw bytes now count as palette indices. A later call of colourType would replace
        // this 3, while the palette chunk would still be written.
        m_colourType = 3;
        m_palette = std::move(entries);
        return *this;
    }
    Png &stored()
    {
        // Level 0 stores the data uncompressed, so the image data chunk is slightly larger than
        // the raw bytes. That is how a case gets past a limit on the compressed size.
        m_level = 0;
        return *this;
    }
    // Chunks between the header and the image data.
    Png &extra(std::string chunks)
    {
        // Expects complete chunks as pngChunk makes them. A second call replaces the first one's
        // chunks.
        m_extra = std::move(chunks);
        return *this;
    }

    std::string bytes() const
    {
        // The header chunk has 13 bytes: width and height of four each, depth, colour type,
        // compression method, filter method and interlacing.
        std::string header;
        appendBigEndian32(header, 256);
        appendBigEndian32(header, 256);
        header += static_cast<char>(m_bitDepth);
        header += static_cast<char>(m_colourType);
        // Compression and filter method, both 0, the one value PNG defines for each. The count is
        // given because a literal of zeros would end at its first one.
        header += std::string(2, '\0');
        header += static_cast<char>(m_interlaced ? 1 : 0);
        std::string out = "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header);
        if (!m_palette.empty())
            out += pngChunk("PLTE", m_palette);
        // The order matters: a PNG palette has to come before the image data, and IEND has to be
        // last.
        return out + m_extra + pngChunk("IDAT", deflated(m_raw, m_level)) + pngChunk("IEND", "");
    }

private:
    std::string m_raw;
    int m_bitDepth = 8;
    int m_colourType = 0;
    bool m_interlaced = false;
    std::string m_palette;
    int m_level = 9;
    std::string m_extra;
};

// Rows of filter byte 0 and rowBytes bytes from the pattern.
std::string rows(int rowBytes, const std::function<char(int, int)> &byte)
{
    // The callback's x counts bytes, not pixels: at 4 bits a pixel, byte 0 holds pixels 0 and 1.
    // The result has 256 * (1 + rowBytes) bytes, so 65,792 for rows of 256 bytes.
    std::string raw;
    for (int y = 0; y < 256; ++y) {
        raw += '\0';
        for (int x = 0; x < rowBytes; ++x)
            raw += byte(x, y);
    }
    return raw;
}

// The same image as Adam7's seven passes: for each pass its rows, each with its filter byte.
std::string interlacedRows(const std::function<std::string(int, int)> &pixel)
{
    // Each pass is first x, first y, x step and y step. The first takes every eighth pixel of
    // every eighth row, 32 rows of 32 pixels; the last takes all pixels of the odd rows.
    static constexpr int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 },
        { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    std::string raw;
    // The passes have 32, 32, 32, 64, 64, 128 and 128 rows, so there are 480 filter bytes instead
    // of 256. With 8 bytes a pixel that makes 524,288 + 480 = 524,768 bytes.
    for (const auto &p : passes) {
        for (int y = p[1]; y < 256; y += p[3]) {
            raw += '\0';
            for (int x = p[0]; x < 256; x += p[2])
                raw += pixel(x, y);
        }
    }
    return raw;
}

std::string greyPalette()
{
    // Entry i is the grey i, so an index reads as the grey of the same value and the pattern's
    // bytes serve unchanged as indices. Cutting the string to 3 * n bytes leaves a palette of n
    // entries.
    std::string palette;
    for (int i = 0; i < 256; ++i)
        palette += std::string(3, static_cast<char>(i));
    return palette;
}

// An 8-bit BMP with the given colour table (grey entries) and pixels, rows bottom-up.
std::string bmp8(int paletteSize, const std::function<char(int, int)> &index)
{
    // A row of 256 one-byte pixels is already a multiple of four bytes long, so the row padding
    // that BMP requires is not needed here.
    std::string pixels;
    for (int y = 255; y >= 0; --y)
        for (int x = 0; x < 256; ++x)
            pixels += index(x, y);
    std::string table;
    for (int i = 0; i < paletteSize; ++i)
        table += std::string(3, static_cast<char>(i)) + '\0';
    // The pixels follow the 14-byte file header, the 40-byte info header and four bytes for each
    // colour: byte 1078 with 256 colours, byte 70 with 4.
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(table.size());
    std::string out = "BM" + std::string(12, '\0') + std::string(40, '\0');
    // Writes the lowest byte first, as BMP requires: 256 in four bytes becomes 00 01 00 00.
    const auto put = [&out](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out[at + std::size_t(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // These are the file size, pixel offset, info header size, width, height, planes, bits a
    // pixel, pixel data size and number of colours. Fields not set stay zero, which for byte 30
    // means uncompressed. The height is positive, which tells a reader that the rows run
    // bottom-up, as the loop above wrote them.
    put(2, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, 256, 4);
    put(22, 256, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(34, static_cast<std::uint32_t>(pixels.size()), 4);
    put(46, static_cast<std::uint32_t>(paletteSize), 4);
    return out + table + pixels;
}

// An 8-bit run-length BMP whose data moves by (0, 0) over and over, then ends the image.
std::string runLengthBmp(std::size_t dataBytes)
{
    // Keeps the headers and the full table of 256 colours, 1078 bytes, and drops the pixels. The
    // size fields keep the values bmp8 gave them.
    std::string bmp = bmp8(256, [](int, int) { return '\0'; }).substr(0, 14 + 40 + 1024);
    std::string data;
    // The 6 leaves room for this 4-byte move and the 2-byte end mark. For 300,000 the moves stop
    // at 299,996 bytes and the end mark makes it 299,998, the number in the expected refusal. The
    // lengths are passed because the literals begin with a zero byte.
    while (data.size() + 6 <= dataBytes)
        data += std::string("\0\2\0\0", 4);
    data += std::string("\0\1", 2);
    bmp[30] = 1; // run-length, 8 bits a pixel
    return bmp + data;
}

// Works on its own copy, so the caller's file stays usable for other cases. It overwrites four
// bytes in place, which must all lie inside the string.
std::string withLittleEndian(std::string bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

TEST(HeightMapImage, ReadsGreyOrRefuses)
{
    const std::string png8 = encoded(grey8(), "png");
    // The table holds exact refusal texts, so changing a message in the reader means changing it
    // here too.
    const struct
    {
        const char *name;
        std::string bytes;
        std::string refusal; // empty: the pattern is read
    } cases[] = {
        { "8-bit grey PNG", png8, "" },
        { "16-bit grey PNG by the high byte", encoded(grey16(), "png"), "" },
        { "colour PNG with R = G = B", encoded(colour(QImage::Format_RGB32), "png"), "" },
        { "16-bit colour PNG with R = G = B", encoded(colour(QImage::Format_RGBA64), "png"), "" },
        { "BMP", encoded(colour(QImage::Format_RGB32), "bmp"), "" },
        { "colour PNG, one pixel not grey", encoded(colour(QImage::Format_RGB32, { 3, 5 }), "png"),
            "The image is in colour: pixel (3, 5) has red 44, green 44 and blue 45; a height "
            "map is grey." },
        { "16-bit colour PNG, one pixel not grey",
            encoded(colour(QImage::Format_RGBA64, { 255, 255 }), "png"),
            "The image is in colour: pixel (255, 255) has red 63231, green 63230 and blue "
            "63231; a height map is grey." },
        { "PNG of 512 × 512", encoded(grey8(512), "png"),
            "The image is 512 × 512 pixels; a height map has 256 × 256." },
        { "BMP of 255 × 255", encoded(grey8(255), "bmp"),
            "The image is 255 × 255 pixels; a height map has 256 × 256." },
        { "PNG cut short", png8.substr(0, png8.size() / 2),
            "The PNG image is damaged (it ends inside its IDAT chunk)." },
        { "JPEG", encoded(grey8(), "jpeg"), "The file is not a PNG, BMP, PGM or raw height map." },
        { "empty", "", "The file is not a PNG, BMP, PGM or raw height map." },
    };
    const HeightMap expected = patternMap();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HeightMapOutcome outcome = readHeightMapImage(c.bytes);
        if (c.refusal.empty()) {
            // The text after << is evaluated on failure alone, when the outcome does hold a
            // refusal. Evaluated on success, std::get would throw.
            ASSERT_TRUE(std::holds_alternative<HeightMap>(outcome))
                << std::get<HeightMapRefused>(outcome).reason;
            EXPECT_TRUE(std::get<HeightMap>(outcome) == expected);
        } else {
            ASSERT_TRUE(std::holds_alternative<HeightMapRefused>(outcome));
            EXPECT_EQ(std::get<HeightMapRefused>(outcome).reason, c.refusal);
        }
    }
}

// Whatever a file holds, it costs no more than decoding one 256 × 256 image: surplus image data
// is refused before the decoder inflates it, and so is pixel data the file does not hold.
TEST(HeightMapImage, RefusesDataBeyondOneImage)
{
    // 256 rows of 257 bytes, 65,792 in all. The case that is one row short keeps 255 * 257 =
    // 65,535 of them.
    const auto greyRows = rows(256, [](int x, int y) { return static_cast<char>(pattern(x, y)); });
    const std::string bmp = encoded(colour(QImage::Format_RGB32), "bmp");
    // The two surplus cases meet different limits. The 4 MiB of zeros compress to a few kilobytes,
    // so the surplus shows only when the inflated bytes are counted; the stored 600,000 zeros
    // already exceed the limit on the compressed data. In the 4-bit case byte 0x23 holds index 2
    // for pixel 0, which is valid, and 3 for pixel 1, the first index past three entries. The BMP
    // has 54 + 256 * 256 * 3 = 196,662 bytes.
    const struct
    {
        const char *name;
        std::string bytes;
        std::string refusal; // empty: the pattern is read
    } cases[] = {
        { "4 MiB of zeros after the last row",
            Png(greyRows + std::string(std::size_t { 4 } << 20, '\0')).bytes(),
            "The PNG image holds more image data than its 256 × 256 pixels need." },
        { "image data beyond what any image needs, stored",
            Png(greyRows + std::string(600'000, '\0')).stored().bytes(),
            "The PNG image holds more than 535,024 bytes of image data, more than any 256 × 256 "
            "image needs." },
        { "the largest image: 16-bit RGBA, interlaced, stored",
            Png(interlacedRows([](int x, int y) {
                // Each colour channel is the grey as high byte and 0xff as low byte. The alpha of
                // 0x1234 is far from opaque, yet the plain pattern is expected, so alpha must not
                // be blended into the grey.
                const char g = static_cast<char>(pattern(x, y));
                return std::string { g, '\xff', g, '\xff', g, '\xff', '\x12', '\x34' };
            }))
                .depth(16)
                .colourType(6)
                .interlaced()
                .stored()
                .bytes(),
            "" },
        { "image data one row short", Png(greyRows.substr(0, 255 * 257)).bytes(),
            "The PNG image is damaged (its image data ends after 65,535 of its 65,792 bytes)." },
        { "a compressed text of 8 MiB of zeros is never inflated",
            Png(greyRows)
                .extra(pngChunk("zTXt",
                    std::string("Comment\0\0", 9) + deflated(std::string(8 << 20, '\0'), 9)))
                .bytes(),
            "" },
        { "grey palette", Png(greyRows).palette(greyPalette()).bytes(), "" },
        { "palette of 2 entries, index 5",
            Png(rows(256, [](int x, int y) { return x == 7 && y == 3 ? '\5' : '\1'; }))
                .palette(greyPalette().substr(0, 6))
                .bytes(),
            "The image's pixel (7, 3) has palette index 5; its palette has 2 entries." },
        { "4-bit palette of 3 entries, index 3",
            Png(rows(128, [](int x, int y) { return x == 0 && y == 0 ? '\x23' : '\0'; }))
                .depth(4)
                .palette(greyPalette().substr(0, 9))
                .bytes(),
            "The image's pixel (1, 0) has palette index 3; its palette has 3 entries." },
        { "BMP with its pixel offset past the end",
            withLittleEndian(bmp, 10, static_cast<std::uint32_t>(bmp.size() + 10)),
            "The BMP image's pixel data starts at byte 196,672, past the end of the file (196,662 "
            "bytes)." },
        { "BMP cut short", bmp.substr(0, bmp.size() - 100),
            "The BMP image's pixel data runs past the end of the file: 196,608 bytes from byte "
            "54, in a file of 196,562 bytes." },
        { "run-length BMP of 300,000 bytes", runLengthBmp(300'000),
            "The BMP image's run-length data holds 299,998 bytes, more than any 256 × 256 image "
            "needs (at most 262,658)." },
        { "BMP palette of 4 entries, index 9",
            bmp8(4, [](int x, int y) { return x == 2 && y == 1 ? '\x09' : '\x03'; }),
            "The image's pixel (2, 1) has palette index 9; its palette has 4 entries." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HeightMapOutcome outcome = readHeightMapImage(c.bytes);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<HeightMap>(outcome))
                << std::get<HeightMapRefused>(outcome).reason;
            EXPECT_TRUE(std::get<HeightMap>(outcome) == patternMap());
        } else {
            ASSERT_TRUE(std::holds_alternative<HeightMapRefused>(outcome));
            EXPECT_EQ(std::get<HeightMapRefused>(outcome).reason, c.refusal);
        }
    }
}

// Grey below 8 bits comes out of the decoder as indexed pixels too, though the file has no
// palette to check them against.
TEST(HeightMapImage, ReadsGreyOfFewerBits)
{
    for (int bits : { 1, 2, 4 }) {
        SCOPED_TRACE(bits);
        const int levels = 1 << bits;
        const int perByte = 8 / bits;
        const std::string raw = rows(256 / perByte, [bits, perByte, levels](int x, int) {
            // Packs the pixels with the leftmost in the highest bits, as PNG does. With 2 bits a
            // pixel the levels run 0, 1, 2, 3 and each byte is 0x1B; with 4 bits, byte 3 holds
            // pixels 6 and 7 and is 0x67.
            int byte = 0;
            for (int i = 0; i < perByte; ++i)
                byte = byte << bits | ((x * perByte + i) % levels);
            return static_cast<char>(byte);
        });
        const HeightMapOutcome outcome = readHeightMapImage(Png(raw).depth(bits).bytes());
        ASSERT_TRUE(std::holds_alternative<HeightMap>(outcome))
            << std::get<HeightMapRefused>(outcome).reason;
        const HeightMap &map = std::get<HeightMap>(outcome);
        // The levels spread evenly over 0 to 255 and the division is exact, since 255 is a
        // multiple of 1, 3 and 15: level 2 of 2 bits gives 170 and level 6 of 4 bits gives 102.
        // The rows are all alike, so one is enough.
        for (int x = 0; x < 256; ++x)
            EXPECT_EQ(map.grey(x, 200), (x % levels) * 255 / (levels - 1)) << x;
    }
}

class TrackHeightMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(folder.isValid());
        subscription = ground.changed.connect([this] { ++changes; });
    }

    // The QFile goes out of scope on return, so the bytes are on disk before the caller loads
    // them. The path comes back in the platform's file name encoding, and the tests expect that
    // same string inside the notices.
    std::string file(const char *name, const std::string &bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return QFile::encodeName(path).toStdString();
    }

    QTemporaryDir folder;
    // Has to be declared before ground, whose constructor receives it. Members are destroyed in
    // reverse order, so the subscription goes before the counter its callback writes to and before
    // ground.
    testing::FakePrompts prompts;
    TrackHeightMap ground { prompts, readHeightMapImage };
    int changes = 0;
    Connection subscription;
};

TEST_F(TrackHeightMapTest, LoadsAnImageAndRefusesAnotherSizeChangingNothing)
{
    const std::string good = file("valley.png", encoded(grey8(), "png"));
    ASSERT_TRUE(ground.loadFile(good));
    ASSERT_NE(ground.heightMap(), nullptr);
    EXPECT_TRUE(*ground.heightMap() == patternMap());
    // Coordinates are cut down to the pixel they fall in; rounding would have read (4, 6).
    EXPECT_EQ(ground.greyAt(3.5, 5.9), pattern(3, 5));
    EXPECT_EQ(changes, 1);

    const std::string large = file("large.png", encoded(grey8(512), "png"));
    EXPECT_FALSE(ground.loadFile(large));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0].text,
        "The height map \"" + large
            + "\" could not be loaded. The image is 512 × 512 pixels; a height map has 256 × "
              "256.");
    EXPECT_EQ(prompts.notices()[0].title, "Orvanel");
    // The earlier map must survive the refused load, and the change count must stay at 1, so
    // listeners hear of successful loads only. The pointer is checked first because the next line
    // dereferences it.
    ASSERT_NE(ground.heightMap(), nullptr);
    EXPECT_TRUE(*ground.heightMap() == patternMap());
    EXPECT_EQ(changes, 1);
}

TEST_F(TrackHeightMapTest, RefusesSurplusImageDataNamingTheFile)
{
    const std::string surplus = file("surplus.png",
        Png(rows(256, [](int, int) { return '\0'; }) + std::string(std::size_t { 4 } << 20, '\0'))
            .bytes());
    EXPECT_FALSE(ground.loadFile(surplus));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0].text,
        "The height map \"" + surplus
            + "\" could not be loaded. The PNG image holds more image data than its 256 × 256 "
              "pixels need.");
    // With no earlier map to keep, a refused load leaves none at all, not a partly filled one.
    EXPECT_EQ(ground.heightMap(), nullptr);
    EXPECT_EQ(changes, 0);
}

TEST_F(TrackHeightMapTest, DialogUsesTheHeightMapFilterAndClearRemovesTheMap)
{
    // A raw map has no header: 65,536 bytes are one grey for each of the 256 * 256 pixels.
    const std::string raw = file("flat.raw", std::string(65536, '\x07'));
    // The empty answer stands for a cancelled dialog, which must give neither a map, a change nor
    // a further prompt. The second call takes the path.
    prompts.fileAnswers = { "", raw };
    EXPECT_FALSE(ground.loadFromDialog()); // cancelled
    EXPECT_EQ(ground.heightMap(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(ground.loadFromDialog());
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].kind, "open");
    EXPECT_EQ(prompts.asked[1].text, "Height maps (*.png *.bmp *.pgm *.raw)");
    // The last pixel in both directions still belongs to the map.
    EXPECT_EQ(ground.greyAt(255, 255), 7);

    ground.clear();
    EXPECT_EQ(ground.heightMap(), nullptr);
    EXPECT_EQ(ground.greyAt(0, 0), std::nullopt);
    // One change for the load and one for the clearing; the cancelled dialog added none.
    EXPECT_EQ(changes, 2);
    ground.clear(); // nothing to clear: nobody is told
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace orvanel
