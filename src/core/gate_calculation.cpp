// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gate_calculation.h"

#include "map_size.h"
#include "numbers.h"

#include <cmath>

namespace orvanel {

namespace {

// The gate calculation's own constants; the preview uses a different pi on purpose.
constexpr double pi = 3.141592;
constexpr double degreesPerPi = 180;
constexpr double greyPerElevation = 16;
constexpr double radiansPerDegree = 0.017453;

} // namespace

double wrapCoordinate(double v)
{
    if (v > 255)
        return std::fabs(v - mapSize);
    if (v < 0)
        return std::fabs(v + mapSize);
    // A tiny negative value rounded to -0 would otherwise print with a minus sign.
    return v == 0 ? 0.0 : v;
}

GateResult calculateGate(double a, double x1, double y1, double z, double r)
{
    GateResult result {};
    result.elevation = roundHalfEven(z / greyPerElevation, 2);
    const double theta = (a * pi) / degreesPerPi;
    result.x2 = wrapCoordinate(roundHalfEven(x1 + r * std::sin(theta), 3));
    result.y2 = wrapCoordinate(roundHalfEven(y1 + r * std::cos(theta), 3));
    result.radians = a * radiansPerDegree;
    return result;
}

GateTexts formatGate(const GateResult &result, double a, double x1, double y1, double r)
{
    return GateTexts {
        .Zelev = formatPattern(result.elevation, "00.00"),
        .Radian = formatPattern(result.radians, "0.000"),
        .Radius = formatPattern(r, "0.00"),
        .X2val = formatPattern(result.x2, "000.000"),
        .Y2val = formatPattern(result.y2, "000.000"),
        .X1val = formatPattern(x1, "000.000"),
        .Y1val = formatPattern(y1, "000.000"),
        .Angle = formatPattern(a, "###"),
    };
}

} // namespace orvanel
