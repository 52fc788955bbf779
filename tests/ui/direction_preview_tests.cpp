// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_surface.h"
#include "ui/surface_direction_preview.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using testing::RecordingSurface;
using Call = RecordingSurface::Call;
using Kind = Call::Kind;

// Checks the heading preview at two levels: the pixel a heading points to, and the exact sequence
// of calls that reaches the drawing surface. markerEnd is static and is tested without a surface;
// the drawing tests give the preview a recording surface and compare its calls in order, pen
// changes included.
TEST(DirectionPreview, MarkerEndsAtTheRoundedPixel)
{
    struct Case
    {
        // Equal directions may end a pixel apart: 90 gives (504, 85) but -270 gives (504, 84), so
        // folding headings into one turn first would break this table.
        double heading;
        double ex, ey;
    } cases[] = {
        { 0, 484, 104 },
        { 90, 504, 85 },
        { 180, 485, 65 },
        { 270, 465, 84 },
        { 360, 484, 104 },
        { -90, 465, 85 },
        { -180, 484, 65 },
        { -270, 504, 84 },
        { -360, 485, 104 },
        { 45, 499, 99 },
        { 30, 494, 102 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(SurfaceDirectionPreview::markerEnd(c.heading),
            (SurfaceDirectionPreview::Point { c.ex, c.ey }));
    }
}

TEST(DirectionPreview, MarkerStaysInsideTheSquareForEveryAdmittedHeading)
{
    for (int a = -360; a <= 360; ++a) {
        const auto end = SurfaceDirectionPreview::markerEnd(a);
        ASSERT_GE(end.x, 465) << a;
        ASSERT_LE(end.x, 504) << a;
        ASSERT_GE(end.y, 65) << a;
        ASSERT_LE(end.y, 104) << a;
    }
}

TEST(DirectionPreview, EraseboxDrawsFiftyEightBackgroundLinesWithPenOne)
{
    RecordingSurface surface;
    SurfaceDirectionPreview preview(surface);
    preview.erasebox();
    // One pen call plus 58 lines, rows 56 to 113; the loop below relies on this count when it
    // indexes.
    ASSERT_EQ(surface.calls.size(), 59u);
    EXPECT_EQ(surface.calls[0], (Call { Kind::PenWidth, 1 }));
    for (int i = 0; i <= 57; ++i) {
        EXPECT_EQ(surface.calls[static_cast<std::size_t>(i) + 1],
            (Call { Kind::Line, 456, static_cast<float>(56 + i), 513, static_cast<float>(56 + i),
                RecordingSurface::background }));
    }
}

TEST(DirectionPreview, MarkerIsALineWithPenTwoAndTwoCirclesWithPenOne)
{
    RecordingSurface surface;
    SurfaceDirectionPreview preview(surface);
    preview.drawHeadingMarker(90);
    const Rgb red { 192, 0, 0 };
    // The wide pen is for the line alone, and the circles sit on its two ends.
    const std::vector<Call> expected {
        { Kind::PenWidth, 2 },
        { Kind::Line, 484.5f, 84.5f, 504, 85, red },
        { Kind::PenWidth, 1 },
        { Kind::Circle, 484.5f, 84.5f, 4, 0, red },
        { Kind::Circle, 504, 85, 4, 0, red },
    };
    EXPECT_EQ(surface.calls, expected);
}

} // namespace
} // namespace orvanel
