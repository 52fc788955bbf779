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
