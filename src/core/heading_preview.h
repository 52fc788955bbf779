#pragma once

namespace orvanel {

// The compass square that Plot clears and draws its heading into.
class HeadingPreview
{
public:
    virtual ~HeadingPreview() = default;
    virtual void erasebox() = 0;
    virtual void drawHeadingMarker(double headingDegrees) = 0;
};

// For a Plot without a window to draw on.
class NoHeadingPreview final : public HeadingPreview
{
public:
    void erasebox() override { }
    void drawHeadingMarker(double) override { }
};

} // namespace orvanel
