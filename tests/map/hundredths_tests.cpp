// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/hundredths.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

namespace orvanel {
namespace {

// The texts as printf's "%.2f" gives them, trailing zeros dropped.
std::string printed(double value)
{
    char buffer[64];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string shown(double value)
{
    std::string text;
    appendHundredths(text, nearestHundredths(value));
    return text;
}

TEST(Hundredths, RoundAsTwoDecimalsDoIncludingExactTies)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        { 0, "0" },
        { 3, "3" },
        { 2.5, "2.5" },
        { 0.96, "0.96" },
        { 8.625, "8.62" }, // an exact tie goes to the even count
        { 0.125, "0.12" },
        { 0.375, "0.38" },
        { 2.675, "2.67" }, // just below the tie in binary
        { 1.005, "1" }, // likewise
        { 0.994999, "0.99" },
        { 0.995001, "1" },
        { -3.5, "-3.5" },
        { -0.004, "0" },
        { 999999.99, "999999.99" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shown(c.value), c.text);
        EXPECT_EQ(shown(c.value), printed(c.value));
    }
}

TEST(Hundredths, AgreeWithPrintedTextsOverTheWholeRange)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> level(-1e6, 1e6);
    std::uniform_int_distribution<int> grey(0, 255);
    std::uniform_int_distribution<int> elevation(0, 9999);
    for (int i = 0; i < 200000; ++i) {
        // Values as the ground check meets them (an entry's elevation × 16 less a grey level),
        // and any other.
        const double value = i % 2 ? level(random) : elevation(random) / 100.0 * 16 - grey(random);
        ASSERT_EQ(shown(value), printed(value)) << value;
    }
}

} // namespace
} // namespace orvanel
