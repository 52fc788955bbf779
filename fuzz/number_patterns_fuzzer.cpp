// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The leading-number parse and the display patterns. The first byte picks the check:
// - 0 (mod 3): the rest is a text; parseNumber must equal a plain reading of the longest number
//   at its start (blanks dropped first), converted by strtod;
// - 1: the same for a number built from long runs of digits, beyond the double range both ways;
// - 2: the rest gives a double and a pattern; the pattern's text must have the pattern's
//   shape and parse back to the value rounded to the pattern's decimals, and roundHalfEven must
//   round to the nearest multiple with an exact half going to the even one.

#include "core/numbers.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace orvanel;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whole numbers after "&H" or "&O"; only compared while they are exact in a double.
std::optional<double> referenceWhole(std::string_view digits, int base)
{
    double value = 0;
    for (char c : digits) {
        int d = -1;
        if (isDigit(c))
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        if (value > 9007199254740992.0)
            return std::nullopt;
    }
    return value;
}

// Drops the blanks, takes the longest prefix of the form sign? digits-with-one-point (at least one
// digit) (E sign? digits)? and hands it to strtod.
std::optional<double> referenceParse(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    }
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        if (kind == 'H' || kind == 'h')
            return referenceWhole(std::string_view(s).substr(2), 16);
        if (kind == 'O' || kind == 'o')
            return referenceWhole(std::string_view(s).substr(2), 8);
        return 0.0;
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    while (i < s.size() && (isDigit(s[i]) || (s[i] == '.' && !point))) {
        if (s[i] == '.')
            point = true;
        else
            ++digits;
        ++i;
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            end = j;
        }
    }
    const std::string number = s.substr(0, end);
    return std::strtod(number.c_str(), nullptr);
}

void checkParse(std::string_view text)
{
    const double value = parseNumber(text);
    const auto expected = referenceParse(text);
    if (!expected)
        return;
    FUZZ_CHECK(value == *expected || (std::isnan(value) && std::isnan(*expected)),
        "parseNumber(\"%.*s\") = %.17g, expected %.17g", static_cast<int>(text.size()), text.data(),
        value, *expected);
}

struct Pattern
{
    const char *text;
    int forcedIntegerDigits;
    int decimals;
};

// The program's five patterns first, then a few more of the same kind.
constexpr std::array<Pattern, 9> patterns { {
    { "000.000", 3, 3 },
    { "00.00", 2, 2 },
    { "0.000", 1, 3 },
    { "0.00", 1, 2 },
    { "###", 0, 0 },
    { "0", 1, 0 },
    { "0.0", 1, 1 },
    { "#0.0000", 1, 4 },
    { "000000.000000", 6, 6 },
} };

// The value's 15 significant digits and their decimal exponent, written independently of the
// formatter (to_chars is exact).
struct Significant
{
    std::string digits; // 15 digits
    int exponent;
};

Significant significant(double v)
{
    char buffer[64];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Significant s;
    s.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, 14));
    s.exponent = std::atoi(std::string(text.substr(text.find('e') + 1)).c_str());
    return s;
}

// Whether the 15-digit form of v lies exactly halfway between two multiples of 10^-decimals.
bool isFifteenDigitTie(double v, int decimals)
{
    const Significant s = significant(v);
    // Digit k of s.digits has the place value 10^(exponent - k); the first digit dropped by the
    // rounding has place 10^-(decimals + 1).
    const int firstDropped = s.exponent + decimals + 1;
    if (firstDropped < 0 || firstDropped >= static_cast<int>(s.digits.size()))
        return false;
    if (s.digits[static_cast<std::size_t>(firstDropped)] != '5')
        return false;
    return s.digits.find_first_not_of('0', static_cast<std::size_t>(firstDropped) + 1)
        == std::string::npos;
}

void checkShape(const std::string &text, const Pattern &pattern, double v)
{
    std::string_view rest(text);
    if (!rest.empty() && rest[0] == '-')
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    const std::string_view integer = rest.substr(0, point);
    FUZZ_CHECK(std::all_of(integer.begin(), integer.end(), isDigit), "\"%s\" in \"%s\" for %.17g",
        text.c_str(), pattern.text, v);
    FUZZ_CHECK(static_cast<int>(integer.size()) >= pattern.forcedIntegerDigits,
        "\"%s\" has fewer integer digits than \"%s\"", text.c_str(), pattern.text);
    FUZZ_CHECK(static_cast<int>(integer.size()) <= pattern.forcedIntegerDigits || integer[0] != '0',
        "\"%s\" has a leading zero beyond \"%s\"", text.c_str(), pattern.text);
    if (pattern.decimals == 0) {
        FUZZ_CHECK(point == std::string_view::npos, "\"%s\" has a point", text.c_str());
        return;
    }
    FUZZ_CHECK(point != std::string_view::npos, "\"%s\" has no point", text.c_str());
    const std::string_view fraction = rest.substr(point + 1);
    FUZZ_CHECK(static_cast<int>(fraction.size()) == pattern.decimals
            && std::all_of(fraction.begin(), fraction.end(), isDigit),
        "\"%s\" for \"%s\"", text.c_str(), pattern.text);
}

void checkPattern(double v, const Pattern &pattern)
{
    const std::string text = formatPattern(v, pattern.text);
    checkShape(text, pattern, v);

    const double q = std::pow(10.0, -pattern.decimals);
    const double scale = std::pow(10.0, pattern.decimals);
    const double r = parseNumber(text);
    // The 15-digit form is within 5e-15 |v| of v; parsing the text back adds half an ulp.
    const double slack = 1e-14 * std::fabs(v) + 1e-300;
    FUZZ_CHECK(std::fabs(r - v) <= q / 2 * (1 + 1e-12) + slack,
        "\"%s\" in \"%s\" parses to %.17g, %.17g away from %.17g", text.c_str(), pattern.text, r,
        std::fabs(r - v), v);
    FUZZ_CHECK(text[0] != '-' || (v < 0 && r < 0), "\"%s\" for %.17g", text.c_str(), v);

    // Within this range every kept digit is among the 15 significant ones and the multiples of q
    // are exact, so away from a tie the text must be the plain rounding of v.
    const double scaled = std::fabs(v) * scale;
    if (scaled >= 1e15)
        return;
    const double distanceFromTie = std::fabs(scaled - std::floor(scaled) - 0.5);
    if (distanceFromTie > 1e-14 * scaled + 1e-300) {
        const double rounded = roundHalfEven(v, pattern.decimals);
        FUZZ_CHECK(r == rounded || (r == 0 && rounded == 0),
            "\"%s\" in \"%s\" parses to %.17g, but %.17g rounds to %.17g", text.c_str(),
            pattern.text, r, v, rounded);
    } else if (isFifteenDigitTie(v, pattern.decimals)) {
        // Half away from zero, judged on the 15 digits.
        FUZZ_CHECK(std::fabs(r) > std::fabs(v), "tie %.17g in \"%s\" gives \"%s\"", v, pattern.text,
            text.c_str());
    }
}

void checkRoundHalfEven(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    if (!(std::fabs(scaled) < 1e15))
        return;
    const double rounded = roundHalfEven(v, decimals);
    const double k = std::round(rounded * scale);
    FUZZ_CHECK(rounded == k / scale, "roundHalfEven(%.17g, %d) = %.17g is no multiple", v, decimals,
        rounded);
    // scaled may carry a rounding error of half an ulp.
    const double error = std::fabs(scaled) * 1.2e-16;
    FUZZ_CHECK(std::fabs(k - scaled) <= 0.5 + error, "roundHalfEven(%.17g, %d) = %.17g", v,
        decimals, rounded);
    // An exact half: v * scale computed without error lies halfway.
    if (std::fma(v, scale, -scaled) == 0 && scaled - std::floor(scaled) == 0.5) {
        FUZZ_CHECK(
            std::fmod(k, 2) == 0, "roundHalfEven(%.17g, %d) = %.17g, odd", v, decimals, rounded);
    }
}

// A number built from long runs of digits and zeros around the point, with an exponent, so that
// texts far beyond the double range, both ways, come up often.
std::string numberText(FuzzedDataProvider &input)
{
    std::string text;
    const auto digits = [&](std::size_t most) {
        std::string run = input.ConsumeRandomLengthString(most);
        for (char &c : run)
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
        return run;
    };
    if (input.ConsumeBool())
        text += input.ConsumeBool() ? '-' : '+';
    text.append(input.ConsumeIntegralInRange<std::size_t>(0, 400), '0');
    text += digits(8);
    if (input.ConsumeBool()) {
        text += '.';
        text.append(input.ConsumeIntegralInRange<std::size_t>(0, 400), '0');
        text += digits(8);
    }
    if (input.ConsumeBool()) {
        text += input.ConsumeBool() ? 'E' : 'e';
        if (input.ConsumeBool())
            text += input.ConsumeBool() ? '-' : '+';
        text += digits(12);
    }
    text += input.ConsumeRemainingBytesAsString();
    return text;
}

double valueFrom(FuzzedDataProvider &input)
{
    // Raw bits reach every double; the scaled small integers reach the ties and the short
    // decimals that the field values are made of.
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: {
        const auto bits = input.ConsumeIntegral<std::uint64_t>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    case 1:
        return input.ConsumeIntegralInRange<std::int64_t>(-10'000'000, 10'000'000)
            / std::pow(10.0, input.ConsumeIntegralInRange<int>(0, 7));
    default:
        return (input.ConsumeIntegralInRange<std::int64_t>(-1'000'000, 1'000'000) + 0.5)
            / std::pow(10.0, input.ConsumeIntegralInRange<int>(0, 6));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 3 == 0) {
        checkParse(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1));
        return 0;
    }
    FuzzedDataProvider input(data + 1, size - 1);
    if (data[0] % 3 == 1) {
        checkParse(numberText(input));
        return 0;
    }
    const double v = valueFrom(input);
    const Pattern &pattern
        = patterns[input.ConsumeIntegralInRange<std::size_t>(0, patterns.size() - 1)];
    // Near the largest doubles the 15-digit form itself rounds beyond them and reads back as
    // infinity; no field comes anywhere near.
    if (std::isfinite(v) && std::fabs(v) <= 1e300) {
        checkPattern(v, pattern);
        checkRoundHalfEven(v, pattern.decimals);
    }
    return 0;
}
