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

} // namespace orvanel
