// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hundredths.h"

#include <charconv>
#include <cmath>

namespace orvanel {

long long nearestHundredths(double value)
{
    // The product is within a few units of 1e-8 of the exact one, so only a value that lies
    // about halfway between two counts needs the exact decimal expansion to decide; the rest
    // are decided without it, which costs a tenth as much.
    const double scaled = value * 100;
    const double below = std::floor(scaled);
    const double over = scaled - below;
    if (std::abs(over - 0.5) > 1e-6)
        return static_cast<long long>(over < 0.5 ? below : below + 1);
    char buffer[48];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    long long count = 0;
    bool negative = false;
    for (const char *c = buffer; c != end; ++c) {
        if (*c == '-')
            negative = true;
        else if (*c >= '0' && *c <= '9')
            count = count * 10 + (*c - '0');
    }
    return negative ? -count : count;
}

void appendHundredths(std::string &text, long long hundredths)
{
    if (hundredths < 0)
        text += '-';
    const unsigned long long size = hundredths < 0
        ? 0ULL - static_cast<unsigned long long>(hundredths)
        : static_cast<unsigned long long>(hundredths);
    char whole[24];
    const auto end = std::to_chars(whole, whole + sizeof whole, size / 100).ptr;
    text.append(whole, end);
    const auto fraction = static_cast<int>(size % 100);
    if (fraction == 0)
        return;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0)
        text += static_cast<char>('0' + fraction % 10);
}

} // namespace orvanel
