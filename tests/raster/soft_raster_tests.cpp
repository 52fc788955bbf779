// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/soft_raster.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvanel {
namespace {

constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t blue = 0x4646d2;

struct Picture : TestPicture
{
    Picture(int w, int h)
        : TestPicture(w, h, white)
    { }
    unsigned blueOf(int x, int y) const { return at(x, y) & 0xffu; }
};

TEST(SoftRaster, ALineIsWholeAlongItsMiddleSoftAtItsEdgeAndRoundAtItsEnds)
{
    Picture picture(24, 12);
    // Along the middle of row 5, from x = 4 to x = 16, 1.5 wide: reach 1.25 from the segment.
    drawSoftLine(picture.rows(), { 4, 5.5 }, { 16, 5.5 }, 1.5, blue);
    const struct
    {
        const char *name;
        int x, y;
        std::uint32_t pixel; // 0: partly blended
    } cases[] = {
        { "on the line", 10, 5, 0xff000000u | blue },
        { "at its start", 4, 5, 0xff000000u | blue },
        { "a row away: a quarter of the colour", 10, 4, 0 },
        { "the row below, alike", 10, 6, 0 },
        { "two rows away", 10, 3, white },
        { "round past the end", 16, 5, 0 },
        { "beyond the round end", 17, 5, white },
        { "off the corner of the end", 17, 4, white },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pixel != 0) {
            EXPECT_EQ(picture.at(c.x, c.y), c.pixel);
        } else {
            EXPECT_NE(picture.at(c.x, c.y), white);
            EXPECT_NE(picture.at(c.x, c.y), 0xff000000u | blue);
        }
    }
    // A quarter of the way from white to the colour's red (0x46).
    const unsigned red = (picture.at(10, 4) >> 16) & 0xffu;
    EXPECT_NEAR(red, 255 - (255 - 0x46) / 4.0, 1.5);
    EXPECT_EQ(picture.at(10, 4), picture.at(10, 6));
}

TEST(SoftRaster, LinesStayInsideThePictureAndRightOfTheirStart)
{
    Picture picture(16, 10);
    // Steep, leaving the picture at both ends, and only drawn from x = 8 on.
    drawSoftLine(picture.rows(), { 2, -20 }, { 14, 30 }, 2.5, blue, 8);
    int drawn = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (x < 8) {
                EXPECT_EQ(picture.at(x, y), white) << x << ", " << y;
            }
            drawn += picture.at(x, y) != white;
        }
    }
    EXPECT_GT(drawn, 10);
    // Nothing at all for a line of no width or one not a number.
    Picture untouched(8, 8);
    drawSoftLine(untouched.rows(), { 1, 1 }, { 6, 6 }, 0, blue);
    drawSoftLine(untouched.rows(), { 1, 1 }, { std::nan(""), 6 }, 1.5, blue);
    EXPECT_EQ(untouched.pixels, std::vector<std::uint32_t>(64, white));
}

TEST(SoftRaster, TheBandFillsUnderItsOutlineAndTheBackgroundElsewhere)
{
    Picture picture(20, 20);
    const std::uint32_t ground = 0xb09670;
    const std::uint32_t grey = 0x808080;
    // From (2, 10) rising to (12, 5), flat on to (16, 5); the bottom at 18.
    const std::vector<PixelPoint> outline { { 2, 10 }, { 12, 5 }, { 16, 5 } };
    fillUnder(picture.rows(), outline, 18, ground, grey, 4);
    const auto isGround = [&](int x, int y) { return picture.at(x, y) == (0xff000000u | ground); };
    // Left of fromX untouched; between it and the band's end, band or background.
    EXPECT_EQ(picture.at(3, 15), white);
    // Column 4 (centre 4.5): the outline at 8.75, so rows 9 (centre 9.5) to 17.
    EXPECT_FALSE(isGround(4, 8));
    EXPECT_TRUE(isGround(4, 9));
    EXPECT_TRUE(isGround(4, 17));
    EXPECT_FALSE(isGround(4, 18));
    EXPECT_EQ(picture.at(4, 8), 0xff000000u | grey);
    // The flat part: rows 5 to 17; the column past the outline's end is background.
    EXPECT_FALSE(isGround(14, 4));
    EXPECT_TRUE(isGround(14, 5));
    EXPECT_TRUE(isGround(15, 10));
    EXPECT_EQ(picture.at(16, 10), 0xff000000u | grey);
    EXPECT_EQ(picture.at(19, 0), 0xff000000u | grey);

    // No outline: only the background.
    Picture plain(6, 4);
    fillUnder(plain.rows(), {}, 4, ground, grey);
    EXPECT_EQ(plain.pixels, std::vector<std::uint32_t>(24, 0xff000000u | grey));
}

TEST(SoftRaster, TheBandIsTheSameAsEachPixelByItsColumnsOutline)
{
    // A jagged outline: up, down below the bottom, off the top, flat, with points a column
    // apart and several in one column; each pixel by the rule, whichever column drawing starts.
    const std::vector<PixelPoint> outline { { 1.2, 9 }, { 3, 2.5 }, { 4.4, 12.6 }, { 5.1, 15 },
        { 5.9, -3 }, { 8, 4.5 }, { 8.3, 4.5 }, { 11.5, 7.49 }, { 13.2, 0.51 }, { 17.6, 10 } };
    const double bottom = 11.7;
    const std::uint32_t ground = 0xb09670;
    const std::uint32_t grey = 0x808080;
    for (const int fromX : { 0, 3, 5, 9, 19 }) {
        Picture fast(20, 14);
        fillUnder(fast.rows(), outline, bottom, ground, grey, fromX);
        for (int x = 0; x < fast.width; ++x) {
            const double cx = x + 0.5;
            // The outline's height over the column's centre, where it spans it.
            std::optional<double> top;
            for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
                const PixelPoint p = outline[i];
                const PixelPoint q = outline[i + 1];
                if (cx >= outline.front().x && cx <= outline.back().x && (i == 0 || p.x < cx)
                    && q.x >= cx) {
                    top = q.x > p.x ? p.y + (cx - p.x) / (q.x - p.x) * (q.y - p.y)
                                    : std::min(p.y, q.y);
                    break;
                }
            }
            for (int y = 0; y < fast.height; ++y) {
                const double cy = y + 0.5;
                const std::uint32_t wanted = x < fromX ? white
                    : top && cy >= *top && cy < bottom ? 0xff000000u | ground
                                                       : 0xff000000u | grey;
                ASSERT_EQ(fast.at(x, y), wanted) << "from " << fromX << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SoftRaster, TheBandsKeptRoomLeavesEachFillAsAFreshOneWould)
{
    // One room through fills of other widths, heights, outlines and starts, larger and
    // smaller than the one before: each the same as a fill with room of its own.
    const std::vector<PixelPoint> tall { { 0.5, 2 }, { 9, 30 }, { 20, 1 }, { 39, 12 } };
    const std::vector<PixelPoint> flat { { 3, 8.5 }, { 11, 8.5 } };
    const struct
    {
        int width, height;
        const std::vector<PixelPoint> *outline;
        double bottom;
        int fromX;
    } fills[] = {
        { 40, 32, &tall, 31, 0 },
        { 12, 10, &flat, 9.7, 2 },
        { 40, 32, &tall, 20, 13 },
        { 30, 6, &tall, 5, 0 },
        { 12, 10, &flat, 9.7, 0 },
    };
    BandRoom room;
    for (const auto &f : fills) {
        SCOPED_TRACE(std::to_string(f.width) + " by " + std::to_string(f.height) + " from "
            + std::to_string(f.fromX));
        Picture kept(f.width, f.height);
        Picture fresh(f.width, f.height);
        fillUnder(kept.rows(), *f.outline, f.bottom, 0xb09670, 0x808080, f.fromX, room);
        fillUnder(fresh.rows(), *f.outline, f.bottom, 0xb09670, 0x808080, f.fromX);
        EXPECT_EQ(kept.pixels, fresh.pixels);
        EXPECT_NE(std::count(fresh.pixels.begin(), fresh.pixels.end(), 0xffb09670u), 0);
    }
}

TEST(SoftRaster, SpritesBlendOverThePicture)
{
    // Transparent, half covered with a premultiplied half of red, and opaque blue.
    const std::vector<std::uint32_t> sprite { 0x00000000, 0x80800000, 0xff0000ff, 0xff0000ff };
    Picture picture(6, 4);
    blendSprite(picture.rows(), { sprite.data(), 2, 2, 2 }, 1, 1);
    EXPECT_EQ(picture.at(1, 1), white);
    EXPECT_EQ(picture.at(2, 1), 0xffff7f7fu);
    EXPECT_EQ(picture.at(1, 2), 0xff0000ffu);
    EXPECT_EQ(picture.at(2, 2), 0xff0000ffu);
    // Cut at the picture's edges and to an area.
    blendSprite(picture.rows(), { sprite.data(), 2, 2, 2 }, 5, 3);
    EXPECT_EQ(picture.at(5, 3), white);
    blendSprite(picture.rows(), { sprite.data(), 2, 2, 2 }, 3, 1, { 4, 0, 6, 2 });
    EXPECT_EQ(picture.at(3, 2), white) << "left of the area";
    EXPECT_EQ(picture.at(4, 2), white) << "below it";
    EXPECT_EQ(picture.at(4, 1), 0xffff7f7fu);
}

TEST(SoftRaster, ASpritesSpansLeaveItsPixelsAsTheyWere)
{
    // A ring, clear in its corners and its middle, and a row wholly clear.
    const std::uint32_t c = 0x00000000;
    const std::uint32_t h = 0x80800000;
    const std::uint32_t o = 0xff0000ff;
    const std::vector<std::uint32_t> ring { c, h, o, h, c, h, o, c, o, h, c, c, c, c, c, c, h, o, h,
        c };
    const Sprite plain { ring.data(), 5, 4, 5 };
    const std::vector<SpriteSpan> spans = spriteSpans(plain);
    EXPECT_EQ(spans, (std::vector<SpriteSpan> { { 1, 4 }, { 0, 5 }, {}, { 1, 4 } }));
    Sprite spanned = plain;
    spanned.spans = spans.data();
    for (const auto &[x, y, area] : { std::tuple { 1, 1, PixelArea {} },
             std::tuple { -2, 3, PixelArea {} }, std::tuple { 3, -1, PixelArea { 4, 0, 7, 3 } } }) {
        Picture withSpans(7, 5);
        Picture without(7, 5);
        blendSprite(withSpans.rows(), spanned, x, y, area);
        blendSprite(without.rows(), plain, x, y, area);
        EXPECT_EQ(withSpans.pixels, without.pixels) << "at " << x << ", " << y;
    }
}

} // namespace
} // namespace orvanel
