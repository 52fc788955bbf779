// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view_constants.h"

#include <cmath>

namespace orvanel {

// Where the driver's eye stands and where it looks. x and y are map coordinates (cells, Y
// downwards); eye is the height in world units (the height factor already applied). The
// heading follows the gates' convention: measured from +Y towards +X, in radians, so the line
// of sight is (sin heading, cos heading). Pitch raises the line of sight (positive looks up).
struct Camera
{
    double x = 0;
    double y = 0;
    double eye = 0;
    double heading = 0;
    double pitch = 0;

    double forwardX() const { return std::sin(heading); }
    double forwardY() const { return std::cos(heading); }
    // The driver's right hand on the map, where Y runs downwards.
    double rightX() const { return -forwardY(); }
    double rightY() const { return forwardX(); }
};

// The pinhole's focal length in pixels for a picture of this width.
inline double focalLength(int width)
{
    return width / 2.0 / std::tan(view::horizontalFieldOfView / 2);
}

// The y of the horizon of flat ground: the picture's middle, moved by the pitch.
inline double horizonY(int width, int height, double pitch)
{
    return height / 2.0 + focalLength(width) * std::tan(pitch);
}

} // namespace orvanel
