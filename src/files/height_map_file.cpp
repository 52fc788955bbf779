// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "height_map_file.h"

#include "byte_order_mark.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace orvanel {

// Turns the bytes of a height map file, already in memory, into a map of one byte per cell or into
// a one-sentence refusal. readPgm drops a byte-order mark, checks the magic number and then moves
// one PgmScanner over header and raster, so the scanner's position after the maximum decides where
// the raster starts. readRaw has no header to go by and relies on the size alone. Both fill a
// local map and return it once the last check has passed, so a refusal carries no half-filled map.
std::string withThousands(std::size_t n)
{
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. 65536 has three
        // left at i = 2, which gives 65,536; i > 0 keeps 100000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

namespace {

constexpr std::size_t cells = HeightMap::cellCount;

bool isBlank(char c)
{
    // Spelled out instead of calling isspace, which depends on the locale and is undefined for
    // negative char values.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the header's and the plain raster's decimal numbers.
class PgmScanner
{
public:
    explicit PgmScanner(std::string_view bytes)
        : m_bytes(bytes)
    { }

    // Skips blanks, and comments too where the header allows them.
    void skipBlanks(bool comments)
    {
        while (m_pos < m_bytes.size()) {
            if (isBlank(m_bytes[m_pos])) {
                ++m_pos;
            } else if (comments && m_bytes[m_pos] == '#') {
                // Stops at the line break without taking it; the outer loop then skips it as a
                // blank, so comments and blanks may follow each other in any order.
                while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\n' && m_bytes[m_pos] != '\r')
                    ++m_pos;
            } else {
                break;
            }
        }
    }

    // A whole number of digits only; nothing when no digit stands here or the number is
    // beyond any image's size and any grey value.
    std::optional<long long> number()
    {
        if (m_pos >= m_bytes.size() || !isDigit(m_bytes[m_pos]))
            return std::nullopt;
        long long value = 0;
        constexpr long long cap = 1'000'000'000;
        // The cap is tested after each digit, so value is at most 1,000,000,000 before it is
        // multiplied and cannot overflow, however long the run of digits. After that refusal m_pos
        // is still inside the number.
        for (; m_pos < m_bytes.size() && isDigit(m_bytes[m_pos]); ++m_pos) {
            value = value * 10 + (m_bytes[m_pos] - '0');
            if (value > cap)
                return std::nullopt;
        }
        return value;
    }

    bool atBlank() const { return m_pos < m_bytes.size() && isBlank(m_bytes[m_pos]); }
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    std::size_t pos() const { return m_pos; }
    // Does not look for the end: a position beyond it would make substr in rest() throw. readPgm
    // advances only over bytes it has already tested.
    void advance(std::size_t n) { m_pos += n; }
    std::string_view rest() const { return m_bytes.substr(m_pos); }

private:
    // A view, so the bytes given to the constructor must outlive the scanner.
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

HeightMapRefused refused(std::string reason)
{
    return HeightMapRefused { std::move(reason) };
}

std::string shortRaster(std::size_t values)
{
    return "The PGM file ends after " + withThousands(values) + " of its " + withThousands(cells)
        + " grey values.";
}

bool onlyBlanks(std::string_view bytes)
{
    for (char c : bytes) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

const char *const surplus = "The PGM file holds more data than its 256 × 256 grey values.";

} // namespace

std::string heightMapSizeReason(long long width, long long height)
{
    return "The image is " + std::to_string(width) + " × " + std::to_string(height)
        + " pixels; a height map has 256 × 256.";
}

bool looksLikePgm(std::string_view bytes)
{
    bytes = withoutByteOrderMark(bytes);
    return bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '2' || bytes[1] == '5');
}

HeightMapOutcome readPgm(std::string_view bytes)
{
    bytes = withoutByteOrderMark(bytes);
    if (!looksLikePgm(bytes))
        return refused("The file is not a PGM image.");
    const bool plain = bytes[1] == '2';

    PgmScanner scan(bytes);
    scan.advance(2);
    long long header[3] = {};
    // Filled in file order: width, height, maximum. Asking for a blank or a comment first refuses
    // "P5256" instead of reading a width of 256 from it.
    for (long long &value : header) {
        // The magic number and every header value end in a blank.
        if (!scan.atBlank() && !(scan.pos() < bytes.size() && bytes[scan.pos()] == '#'))
            return refused("The PGM file's header is damaged.");
        scan.skipBlanks(true);
        const auto number = scan.number();
        if (!number)
            return refused("The PGM file's header is damaged.");
        value = *number;
    }
    const auto [width, height, maximum] = header;
    // Here a comment will not do: in a binary file the raster starts right after this one byte,
    // and '#' is an ordinary grey value there.
    if (!scan.atBlank())
        return refused("The PGM file's header is damaged.");
    if (width != HeightMap::side || height != HeightMap::side)
        return refused(heightMapSizeReason(width, height));
    if (maximum != 255 && maximum != 65535) {
        return refused("The PGM file's grey values go up to " + std::to_string(maximum)
            + "; a height map has 255 (8-bit) or 65535 (16-bit).");
    }
    const bool wide = maximum == 65535;

    HeightMap map;
    std::uint8_t *out = map.data();
    if (plain) {
        for (std::size_t i = 0; i < cells; ++i) {
            // Comments end with the header, so a '#' in the plain raster is refused as not a
            // number.
            scan.skipBlanks(false);
            if (scan.atEnd())
                return refused(shortRaster(i));
            const auto value = scan.number();
            // A number has to end at a blank or at the end of the file; "12a" is refused, not read
            // as 12.
            if (!value || (!scan.atEnd() && !scan.atBlank()))
                return refused(
                    "The PGM file's grey value " + withThousands(i + 1) + " is not a number.");
            if (*value > maximum) {
                return refused("The PGM file's grey value " + withThousands(i + 1) + " is "
                    + std::to_string(*value) + ", above its maximum " + std::to_string(maximum)
                    + ".");
            }
            // 16-bit values keep their high byte, so 40000 becomes 156. The test against the
            // maximum has already ruled out results above 255.
            out[i] = static_cast<std::uint8_t>(wide ? *value >> 8 : *value);
        }
        if (!onlyBlanks(scan.rest()))
            return refused(surplus);
        return map;
    }

    // One blank after the maximum, then the raster: a byte per value, or two, high byte first.
    scan.advance(1);
    const std::string_view raster = scan.rest();
    const std::size_t bytesPerValue = wide ? 2 : 1;
    // The division leaves out half a value at the end: 131,071 bytes of 16-bit data are reported
    // as 65,535 values.
    if (raster.size() < cells * bytesPerValue)
        return refused(shortRaster(raster.size() / bytesPerValue));
    if (wide) {
        for (std::size_t i = 0; i < cells; ++i)
            out[i] = static_cast<std::uint8_t>(raster[i * 2]);
    } else {
        std::memcpy(out, raster.data(), cells);
    }
    // Blanks after the last value, such as a final newline, are accepted. The raster itself was
    // taken by count, so grey values that equal a blank's code are not lost.
    if (!onlyBlanks(raster.substr(cells * bytesPerValue)))
        return refused(surplus);
    return map;
}

HeightMapOutcome readRaw(std::string_view bytes)
{
    // Settled before the memcpy, which reads exactly this many bytes. Unlike a PGM, a raw file
    // with one newline added (65,537 bytes) is refused.
    if (bytes.size() != cells) {
        return refused("The raw file holds " + withThousands(bytes.size())
            + " bytes; a raw height map holds exactly 65,536 (256 × 256).");
    }
    HeightMap map;
    std::memcpy(map.data(), bytes.data(), cells);
    return map;
}

} // namespace orvanel
