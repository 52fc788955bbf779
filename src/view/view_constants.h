// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvanel::view {

// π, spelt out: this header is read by Qt's moc too, which cannot parse <numbers>.
inline constexpr double pi = 3.14159265358979323846;

// The camera: a pinhole with no roll. Its horizontal field of view spans the picture's width;
// the vertical one follows from square pixels. With no pitch, the horizon of flat ground is the
// line across the middle of the picture (y = height / 2, between the middle rows).
inline constexpr double horizontalFieldOfView = 60 * pi / 180;
// The eye stands this far above the gate's elevation, in units before the height factor.
inline constexpr double eyeHeight = 0.25;
// Nothing nearer the eye than this, along the line of sight, is drawn.
inline constexpr double nearDistance = 0.05;
// How far a look-around may tilt the view up or down (a shear of the picture: no roll).
inline constexpr double maxPitch = 35 * pi / 180;

// The world: one cell is one unit across, one elevation unit (grey level / 16) is one unit up,
// both before the height factor, which scales heights only.
inline constexpr double greyLevelsPerUnit = 16;
inline constexpr int minHeightFactor = 1;
inline constexpr int maxHeightFactor = 8;

// A gate: two posts one unit high (times the height factor) from the gate's elevation, a band
// between their tops over the top quarter of that height.
inline constexpr double postHeight = 1;
inline constexpr double bandDepth = 0.25;
inline constexpr double postWidth = 0.2;

// The ground's steps along each column: a quarter cell near the eye, growing with the distance
// so that far samples stay about as far apart on the screen as near ones.
inline constexpr double nearStep = 0.3;
inline constexpr double stepGrowth = 0.02;

// The ground fades towards the horizon's sky colour: by distance / fadeDistance, at most
// maxFade of the way.
inline constexpr double fadeDistance = 400;
inline constexpr double maxFade = 0.85;

// Colours, 0xffRRGGBB.
inline constexpr std::uint32_t skyTop = 0xff4a7fc8;
inline constexpr std::uint32_t skyHorizon = 0xffc4d8ec;
inline constexpr std::uint32_t postColour = 0xff404040;
inline constexpr std::uint32_t startPoleColour = 0xff008000;
inline constexpr std::uint32_t banner3Colour = 0xff0000ff;
inline constexpr std::uint32_t banner2Colour = 0xff8080ff;
inline constexpr std::uint32_t banner1Colour = 0xff0000c0;
inline constexpr std::uint32_t otherGateColour = 0xff00ffff;

} // namespace orvanel::view
