// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvanel {
namespace {

// Blanks, tabs and line ends are skipped even inside a number, so " 1 2\t3\n4" reads as 1234.
// Reading stops at the first character that cannot continue the number, and an exponent without
// digits is dropped: "1e+" gives 1. &H starts a hexadecimal number and &O an octal one.
TEST(LeadingNumberParse, ReadsTheLongestNumberAtTheStart)
{
    struct Case
    {
        const char *text;
        double value;
    } cases[] = {
        { "", 0 },
        { "abc", 0 },
        { ".", 0 },
        { "-", 0 },
        { "12", 12 },
        { "1.2.3", 1.2 },
        { "1-2", 1 },
        { "-90", -90 },
        { "+7", 7 },
        { ".5", 0.5 },
        { "5.", 5 },
        { " 1 2\t3\n4", 1234 },
        { "- 1 . 5", -1.5 },
        { "1e3", 1000 },
        { "2E-2", 0.02 },
        { "1 e 2", 100 },
        { "1e", 1 },
        { "1e+", 1 },
        { "9e99", 9e99 },
        { "&HFF", 255 },
        { "&hff", 255 },
        { "&O17", 15 },
        { "&H", 0 },
        { "&Z1", 0 },
        { "12a3", 12 },
        { "5.0", 5 },
        { "0  0", 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value);
    }
    // An overflowing number becomes infinity and an underflowing one becomes 0; neither is
    // reported as an error.
    EXPECT_TRUE(std::isinf(parseNumber("1e999")));
    EXPECT_EQ(parseNumber("1e-999"), 0.0);
}

// parseNumber returns 0 for "abc" as well as for "0", so a caller that must tell them apart needs
// startsWithNumber. One valid digit is enough: "&O8" has none, because 8 is not an octal digit,
// while "5abc" counts as a number.
TEST(LeadingNumberParse, TellsANumberFromTheZeroOfNoNumber)
{
    struct Case
    {
        const char *text;
        bool found;
    } cases[] = {
        { "", false },
        { "abc", false },
        { ".", false },
        { "-", false },
        { "+.", false },
        { "e5", false },
        { "&H", false },
        { "&HG", false },
        { "&O8", false },
        { "&Z1", false },
        { "0", true },
        { "000.000", true },
        { ".5", true },
        { "-.5", true },
        { " - 1", true },
        { "\t\n7x", true },
        { "&hF", true },
        { "& O 7", true },
        { "5abc", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(startsWithNumber(c.text), c.found);
        // Where no number stands, the parse gives its 0.
        if (!c.found) {
            EXPECT_EQ(parseNumber(c.text), 0.0);
        }
    }
}

// A number beyond the double range gives infinity when it is too large and 0 when it is too
// small, whatever the sign of its exponent: the digits before the exponent count as well.
TEST(LeadingNumberParse, ReadsNumbersBeyondTheDoubleRangeByTheirMagnitude)
{
    // 400 digits pass the largest decimal exponent of a double, which is 308. In the case of 1,
    // these zeros and E-400 the digits alone would overflow, yet the value is exactly 1, so the
    // range can be judged only after digits and exponent are combined.
    const std::string zeros(400, '0');
    const double inf = INFINITY;
    const struct
    {
        std::string text;
        double expected;
    } cases[] = {
        { "0." + zeros + "1", 0.0 },
        { "-0." + zeros + "1", -0.0 },
        { "." + zeros + "5E+10", 0.0 },
        { "1" + zeros + "E-5", inf },
        { "-1" + zeros + "E-5", -inf },
        { "1" + zeros + "E-400", 1.0 },
        { "1E400", inf },
        { "1E-400", 0.0 },
        { "0.001E-999999999999999", 0.0 },
        { "12E99999999999999999999", inf },
    };
    for (const auto &c : cases) {
        // Shortens a long text to its first 20 and last 12 characters, which keeps the sign and
        // the exponent readable in a failure message.
        SCOPED_TRACE(c.text.size() > 40
                ? c.text.substr(0, 20) + "..." + c.text.substr(c.text.size() - 12)
                : c.text);
        const double value = parseNumber(c.text);
        EXPECT_EQ(value, c.expected);
        // -0.0 compares equal to 0.0, so the sign of a zero result needs its own check.
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour)
{
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(roundHalfEven(484.5, 0), 484);
    EXPECT_DOUBLE_EQ(roundHalfEven(485.5, 0), 486);
    EXPECT_DOUBLE_EQ(roundHalfEven(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(roundHalfEven(13.5355339, 3), 13.536);
}

// A 0 in the pattern forces a digit and # does not, so 0 gives "000.000" in one pattern and an
// empty text in "###". Ties go away from zero here: 0.125 becomes 0.13, where roundHalfEven gives
// 0.12. A carry may lengthen the integer part, as 9.9996 becomes 10.000, and negative zero loses
// its sign.
TEST(DisplayPatterns, WriteForcedDigitsAndRoundHalfAwayFromZero)
{
    struct Case
    {
        double value;
        const char *pattern;
        const char *text;
    } cases[] = {
        { 5, "000.000", "005.000" },
        { 12.3456, "000.000", "012.346" },
        { 0, "000.000", "000.000" },
        { 255.5, "000.000", "255.500" },
        { 1.0005, "000.000", "001.001" },
        { 1234.5, "000.000", "1234.500" },
        { 0, "00.00", "00.00" },
        { 0.06, "00.00", "00.06" },
        { 6.25, "00.00", "06.25" },
        { 15.94, "00.00", "15.94" },
        { 0, "0.000", "0.000" },
        { 1.57077, "0.000", "1.571" },
        { -1.57077, "0.000", "-1.571" },
        { 6.28308, "0.000", "6.283" },
        { 5, "0.00", "5.00" },
        { 4, "0.00", "4.00" },
        { 3, "0.00", "3.00" },
        { 12.5, "0.00", "12.50" },
        { 0.125, "0.00", "0.13" },
        { 90, "###", "90" },
        { -90, "###", "-90" },
        { 360, "###", "360" },
        { -360, "###", "-360" },
        { 0, "###", "" },
        { 9.9996, "0.000", "10.000" },
        { 999.9996, "000.000", "1000.000" },
        { -0.0, "000.000", "000.000" },
        { 0.0004, "0.000", "0.000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.text);
    }
    // The integer part is never cut, however long.
    EXPECT_EQ(formatPattern(9e99, "0.00"), "9" + std::string(99, '0') + ".00");
}

} // namespace
} // namespace orvanel
