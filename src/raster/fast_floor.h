// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

namespace orvanel {

// std::floor, by truncation where the value is well inside an integer's range: a plain x86-64
// build calls the library for std::floor, which costs more than the rest of a loop over
// samples or pixels. Equal to std::floor for every value, the sign of a zero aside.
inline double fastFloor(double v)
{
    if (!(std::fabs(v) < 4.0e15))
        return std::floor(v);
    const auto whole = static_cast<double>(static_cast<std::int64_t>(v));
    return whole > v ? whole - 1 : whole;
}

// std::lround the same way, half away from zero: where the value is well inside an integer's
// range, what truncation leaves is exact, so comparing it with a half rounds as the library does.
inline long fastLround(double v)
{
    if (!(std::fabs(v) < 4.0e15))
        return std::lround(v);
    const auto whole = static_cast<std::int64_t>(v);
    const double rest = v - static_cast<double>(whole);
    return static_cast<long>(whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0));
}

} // namespace orvanel
