// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvanel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base)
{
    int value = -1;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

double parseWhole(std::string_view digits, int base)
{
    double value = 0;
    for (char c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
    }
    return value;
}

// The power of ten of the first non-zero digit of a decimal number such as "0012.5E-3"; only
// its sign matters, so the exponent saturates.
long decimalMagnitude(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size() && exponent < 1'000'000'000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return 0;
    const long position
        = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return position + exponent;
}

} // namespace

double parseNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c))
            s.push_back(c);
    }

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return parseWhole(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return parseWhole(std::string_view(s).substr(2), 8);
        return 0;
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool anyDigit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            anyDigit = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!anyDigit)
        return 0;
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

    // At least one digit, at most one point and a whole exponent: from_chars reads it all,
    // ".5" included.
    const std::string number = s.substr(mantissaStart, end - mantissaStart);
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small gives zero, as strtod would. Which one it is
        // depends on where the first significant digit stands, not on the exponent's sign alone
        // ("0.000...1" has no exponent, "1000...0E-5" a negative one).
        value = decimalMagnitude(number) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

bool startsWithNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    const auto next = [&]() -> char {
        skipBlanks();
        return i < text.size() ? text[i++] : '\0';
    };
    char c = next();
    if (c == '&') {
        const char radix = next();
        const int base = (radix == 'H' || radix == 'h') ? 16
            : (radix == 'O' || radix == 'o')            ? 8
                                                        : 0;
        return base != 0 && digitValue(next(), base) >= 0;
    }
    if (c == '+' || c == '-')
        c = next();
    if (c == '.')
        c = next();
    return isDigit(c);
}

double roundHalfEven(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds an exact half to the even neighbour in the default rounding mode.
    return std::nearbyint(v * scale) / scale;
}

std::string formatPattern(double v, std::string_view pattern)
{
    const auto pointAt = pattern.find('.');
    const std::string_view integerPattern = pattern.substr(0, pointAt);
    const std::size_t decimals
        = pointAt == std::string_view::npos ? 0 : pattern.size() - pointAt - 1;
    std::size_t forcedIntegerDigits = 0;
    for (char c : integerPattern) {
        if (c == '0')
            ++forcedIntegerDigits;
    }

    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v < 0 ? "-Infinity" : "Infinity";

    // The value as 15 significant digits: d.dddddddddddddde±x.
    char buffer[32];
    // The same text as printf's "%.14e", without its format parsing and locale. to_chars leaves
    // the text unterminated; atoi reads the exponent up to the terminator.
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer - 1, std::fabs(v), std::chars_format::scientific, 14);
    *written.ptr = '\0';
    std::string digits;
    digits.push_back(buffer[0]);
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);

    // Place the digits: integer part and fraction as decimal strings, then round the fraction
    // to the pattern's decimals, half away from zero.
    std::string integerPart;
    std::string fraction;
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        fraction.assign(static_cast<std::size_t>(-integerDigits), '0');
        fraction += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        integerPart = digits;
        integerPart.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    }
    if (fraction.size() < decimals + 1)
        fraction.append(decimals + 1 - fraction.size(), '0');

    std::string kept = integerPart + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') {
        // Carry the rounding up through the kept digits.
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            if (i == 0)
                kept.insert(kept.begin(), '1');
        }
        if (kept.empty())
            kept.push_back('1');
    }

    std::string intText = kept.substr(0, kept.size() - decimals);
    const std::string fracText = kept.substr(kept.size() - decimals);
    // No leading zeros beyond the forced digits.
    const auto firstNonZero = intText.find_first_not_of('0');
    intText = firstNonZero == std::string::npos ? std::string() : intText.substr(firstNonZero);
    if (intText.size() < forcedIntegerDigits)
        intText.insert(0, forcedIntegerDigits - intText.size(), '0');

    const bool allZero = kept.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (v < 0 && !allZero)
        out.push_back('-');
    out += intText;
    if (decimals > 0) {
        out.push_back('.');
        out += fracText;
    }
    return out;
}

} // namespace orvanel
