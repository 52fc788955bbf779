// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace orvanel {

struct GateResult
{
    double elevation; // E = Round(Z / 16, 2)
    double x2; // right post, rounded to 3 decimals and wrapped onto the map
    double y2;
    double radians; // a * 0.017453, shown only
};

// The display texts of one Plot, in the fields' patterns.
struct GateTexts
{
    std::string Zelev;
    std::string Radian;
    std::string Radius;
    std::string X2val;
    std::string Y2val;
    std::string X1val;
    std::string Y1val;
    std::string Angle;
};

// Brings a rounded map coordinate back onto the map, once: above 255 becomes |v - 256|, below 0
// becomes |v + 256|.
double wrapCoordinate(double v);

// From heading a (degrees), left post (x1, y1), grey level z and radius r.
GateResult calculateGate(double a, double x1, double y1, double z, double r);

GateTexts formatGate(const GateResult &result, double a, double x1, double y1, double r);

} // namespace orvanel
