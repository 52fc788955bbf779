// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace orvanel {

// The count of hundredths nearest a value of at most a million in size, a tie going to the
// even count, as printf's "%.2f" rounds the value's exact binary fraction.
long long nearestHundredths(double value);

// Appends a count of hundredths as the map's texts write numbers: at most two decimals and no
// trailing zeros ("3", "2.5", "-0.96").
void appendHundredths(std::string &text, long long hundredths);

} // namespace orvanel
