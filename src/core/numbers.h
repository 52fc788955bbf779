// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// How every number is read from a text: blanks (space, tab, line feed) are skipped wherever
// they stand; then the longest number at the start (sign, digits with at most one point, an
// exponent with E or e), or an "&H"/"&O" whole number. A text without a number gives 0.
double parseNumber(std::string_view text);

// Whether parseNumber finds a number in the text at all, rather than giving 0 for want of one.
bool startsWithNumber(std::string_view text);

// v rounded to n decimal places, an exact half going to the even neighbour.
double roundHalfEven(double v, int decimals);

// Writes v in a display pattern such as "000.000", "00.00", "0.000", "0.00" or "###": "0" is a
// forced digit, "#" an optional one. Rounds half away from zero, judged on v written with 15
// significant digits. The integer part is never cut.
std::string formatPattern(double v, std::string_view pattern);

} // namespace orvanel
