// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanel {

// The compass square that Plot clears and draws its heading into.
class DirectionPreview
{
public:
    virtual ~DirectionPreview() = default;
    virtual void erasebox() = 0;
    virtual void drawHeadingMarker(double headingDegrees) = 0;
};

} // namespace orvanel
