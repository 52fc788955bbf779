// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace orvanel {

// Counters are 16-bit; a step that would leave the range is refused, never wrapped.
inline bool canStepCounter(std::int16_t counter, int delta)
{
    const int next = counter + delta;
    return next >= std::numeric_limits<std::int16_t>::min()
        && next <= std::numeric_limits<std::int16_t>::max();
}

inline bool stepCounter(std::int16_t &counter, int delta)
{
    if (!canStepCounter(counter, delta))
        return false;
    counter = static_cast<std::int16_t>(counter + delta);
    return true;
}

} // namespace orvanel
