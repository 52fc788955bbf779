// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_raster.h"

#include "raster/fast_floor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanel {

namespace {

bool finite(PixelPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Pixel indices from coordinates, held far enough inside an int's range.
int floorOf(double v)
{
    return static_cast<int>(fastFloor(std::clamp(v, -1e6, 1e6)));
}

int ceilOf(double v)
{
    return static_cast<int>(-fastFloor(-std::clamp(v, -1e6, 1e6)));
}

} // namespace

void drawSoftLine(PixelRows rows, PixelPoint a, PixelPoint b, double width, std::uint32_t rgb,
    int fromX, std::span<const Cover> covers)
{
    if (!finite(a) || !finite(b) || !(width > 0) || rows.width <= 0 || rows.height <= 0)
        return;
    const double reach = width / 2 + 0.5;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Along and across the segment, in cells of the view; a point has the segment's own
    // distance across it where it lies between the ends, else its distance from the nearer end.
    const double ux = length > 0 ? dx / length : 1;
    const double uy = length > 0 ? dy / length : 0;
    const double outer = reach * reach;
    const double inner = reach >= 1 ? (reach - 1) * (reach - 1) : -1;
    const std::uint32_t colour = 0xff000000u | rgb;
    const std::uint32_t overRedBlue = rgb & 0xff00ffu;
    const std::uint32_t overGreen = rgb & 0xff00u;
    const double top = std::min(a.y, b.y);
    const double bottom = std::max(a.y, b.y);
    const int firstRow = std::max(floorOf(top - reach), 0);
    const int lastRow = std::min(ceilOf(bottom + reach), rows.height - 1);
    const int leftEdge = std::max(fromX, 0);
    const double perDy = dy != 0 ? 1 / dy : 0;
    // Each row's pixels are looked at only across the stretch where the line reaches that row:
    // the round ends' chords and the straight part's, worked out from the row, and widened by
    // a margin far beyond the rounding of either that stretch or a pixel's distance, so that
    // every pixel the line touches is still looked at. A side nearly along the rows or across
    // them would make its chord ill-conditioned; the wider stretch of the segment's ends
    // stands in for it then. Far out, the whole stretch of the row is looked at.
    constexpr double steep = 0.05;
    constexpr double margin = 1.0 / 256;
    const bool tight = std::fabs(a.x) < 1e5 && std::fabs(a.y) < 1e5 && std::fabs(dx) < 1e5
        && std::fabs(dy) < 1e5 && reach < 1e5 && length > 0;
    const bool byAcross = std::fabs(uy) >= steep;
    const bool byAlong = std::fabs(ux) >= steep;
    const double perUx = byAlong ? 1 / ux : 0;
    const double perUy = byAcross ? 1 / uy : 0;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const auto drawSpan = [&](int row, int firstColumn, int lastColumn, double py, double ey) {
        const double pyPy = py * py;
        const double eyEy = ey * ey;
        const double pyUx = py * ux;
        const double pyUy = py * uy;
        std::uint32_t *line = rows.pixels + row * rows.stride;
        double cx = firstColumn + 0.5;
        for (int column = firstColumn; column <= lastColumn; ++column, cx += 1) {
            const double px = cx - a.x;
            const double along = px * ux + pyUy;
            double squared;
            if (along < 0) {
                squared = px * px + pyPy;
            } else if (along > length) {
                const double ex = px - dx;
                squared = ex * ex + eyEy;
            } else {
                const double across = px * uy - pyUx;
                squared = across * across;
            }
            if (squared >= outer)
                continue;
            if (squared <= inner) {
                line[column] = colour;
                continue;
            }
            const double cover = reach - std::sqrt(squared);
            if (cover >= 1) {
                line[column] = colour;
                continue;
            }
            // The colour over the pixel by a weight of 0 to 256, each channel rounded; red and
            // blue side by side in one word, as neither half can carry into the other.
            const auto weight = static_cast<std::uint32_t>(cover * 256);
            const std::uint32_t keep = 256 - weight;
            const std::uint32_t under = line[column];
            const std::uint32_t redBlue
                = (((under & 0xff00ffu) * keep + overRedBlue * weight + 0x800080u) >> 8)
                & 0xff00ffu;
            const std::uint32_t green
                = (((under & 0xff00u) * keep + overGreen * weight + 0x8000u) >> 8) & 0xff00u;
            line[column] = 0xff000000u | redBlue | green;
        }
    };
    // A row's columns but those the first two covers' opaque spans hold, in stretches left to
    // right. A line is covered at its ends, by two at most. What each cover holds is read once
    // here, so that a row only asks whether it lies within the cover's rows.
    struct Held
    {
        const SpriteSpan *opaque = nullptr;
        std::int64_t top = 0;
        std::uint64_t height = 0;
        int x = 0;
    };
    Held held[2];
    for (std::size_t i = 0; i < std::min<std::size_t>(covers.size(), 2); ++i) {
        const Cover &cover = covers[i];
        if (cover.sprite && cover.sprite->opaque && cover.sprite->height > 0)
            held[i] = { cover.sprite->opaque, cover.y,
                static_cast<std::uint64_t>(cover.sprite->height), cover.x };
    }
    const auto heldBy = [](const Held &cover, int row) {
        const auto at = static_cast<std::uint64_t>(row - cover.top);
        if (at >= cover.height)
            return SpriteSpan {};
        const SpriteSpan span = cover.opaque[at];
        return span.begin < span.end ? SpriteSpan { cover.x + span.begin, cover.x + span.end }
                                     : SpriteSpan {};
    };
    // The two spans a row's covers hold, the one that begins first first.
    struct HeldSpans
    {
        SpriteSpan one;
        SpriteSpan two;
    };
    const auto heldIn = [&](int row) {
        HeldSpans spans { heldBy(held[0], row), heldBy(held[1], row) };
        if (spans.two.begin < spans.one.begin)
            std::swap(spans.one, spans.two);
        return spans;
    };
    const auto drawRow = [&](int row, int firstColumn, int lastColumn, double py, double ey,
                             const HeldSpans &spans) {
        const SpriteSpan &one = spans.one;
        const SpriteSpan &two = spans.two;
        int column = firstColumn;
        const auto skip = [&](const SpriteSpan &span) {
            if (span.begin >= span.end)
                return;
            if (span.begin > column)
                drawSpan(row, column, std::min(span.begin - 1, lastColumn), py, ey);
            column = std::max(column, span.end);
        };
        skip(one);
        skip(two);
        if (column <= lastColumn)
            drawSpan(row, column, lastColumn, py, ey);
    };
    if (!tight) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const double cy = row + 0.5;
            // The segment's stretch within reach of this row, across: the x it has over the
            // rows cy - reach to cy + reach.
            double left = std::min(a.x, b.x);
            double right = std::max(a.x, b.x);
            if (dy != 0) {
                const double t0 = std::clamp((cy - reach - a.y) * perDy, 0.0, 1.0);
                const double t1 = std::clamp((cy + reach - a.y) * perDy, 0.0, 1.0);
                left = std::min(a.x + t0 * dx, a.x + t1 * dx);
                right = std::max(a.x + t0 * dx, a.x + t1 * dx);
            }
            const double py = cy - a.y;
            drawRow(row, std::max(floorOf(left - reach), leftEdge),
                std::min(ceilOf(right + reach), rows.width - 1), py, py - dy, heldIn(row));
        }
        return;
    }
    // Near the picture, where a column's floor is a truncation and a step.
    const auto floorNear = [](double v) {
        const int whole = static_cast<int>(v);
        return whole - (v < whole);
    };
    const auto ceilNear = [](double v) {
        const int whole = static_cast<int>(v);
        return whole + (v > whole);
    };
    const int rightEdge = rows.width - 1;
    // The straight part's bounds along a row are its offset from a times a rate of the line's,
    // shifted by a fixed amount: worked out once for the line, a row's cost a product and sums.
    const double acrossStep = ux * perUy;
    const double acrossHalf = std::fabs(reach * perUy);
    const double alongStep = -uy * perUx;
    const double alongLo = std::min(0.0, length * perUx);
    const double alongHi = std::max(0.0, length * perUx);
    // The columns whose centres lie across from the segment within its reach and the margin:
    // a row whose covers hold all of them has nothing the line may draw, and its chord is not
    // worked out.
    const int boxFirst = std::max(ceilNear(std::min(a.x, b.x) - reach - margin - 0.5), leftEdge);
    const int boxLast = std::min(floorNear(std::max(a.x, b.x) + reach + margin - 0.5), rightEdge);
    for (int row = firstRow; row <= lastRow; ++row) {
        const HeldSpans spans = heldIn(row);
        int open = boxFirst;
        if (spans.one.begin <= open)
            open = std::max(open, spans.one.end);
        if (spans.two.begin <= open)
            open = std::max(open, spans.two.end);
        if (open > boxLast)
            continue;
        const double py = row + 0.5 - a.y;
        const double ey = py - dy;
        // The chord, from a's x: that of each round end, and that of the straight part.
        double lo = infinity;
        double hi = -infinity;
        if (const double h = outer - py * py; h > -1e-6) {
            const double half = std::sqrt(std::max(h, 0.0));
            lo = -half;
            hi = half;
        }
        if (const double h = outer - ey * ey; h > -1e-6) {
            const double half = std::sqrt(std::max(h, 0.0));
            lo = std::min(lo, dx - half);
            hi = std::max(hi, dx + half);
        }
        double bandLo = -infinity;
        double bandHi = infinity;
        if (byAcross) {
            const double p = py * acrossStep;
            bandLo = p - acrossHalf;
            bandHi = p + acrossHalf;
        }
        if (byAlong) {
            const double q = py * alongStep;
            bandLo = std::max(bandLo, q + alongLo);
            bandHi = std::min(bandHi, q + alongHi);
        }
        // Where the two bounds of the straight part only just meet, their rounding must not
        // lose it.
        if (bandLo <= bandHi + margin) {
            lo = std::min({ lo, bandLo, bandHi });
            hi = std::max({ hi, bandLo, bandHi });
        }
        if (!(lo <= hi))
            continue;
        // The columns whose centres lie within the chord and its margin.
        drawRow(row, std::max(ceilNear(a.x + lo - margin - 0.5), leftEdge),
            std::min(floorNear(a.x + hi + margin - 0.5), rightEdge), py, ey, spans);
    }
}

void fillUnder(PixelRows rows, std::span<const PixelPoint> outline, double bottom,
    std::uint32_t rgb, std::uint32_t backgroundRgb, int fromX)
{
    BandRoom room;
    fillUnder(rows, outline, bottom, rgb, backgroundRgb, fromX, room);
}

void fillUnder(PixelRows rows, std::span<const PixelPoint> outline, double bottom,
    std::uint32_t rgb, std::uint32_t backgroundRgb, int fromX, BandRoom &room)
{
    const int firstColumn = std::max(fromX, 0);
    if (rows.height <= 0 || firstColumn >= rows.width)
        return;
    const std::uint32_t colour = 0xff000000u | rgb;
    const std::uint32_t background = 0xff000000u | backgroundRgb;
    const auto columns = static_cast<std::size_t>(rows.width - firstColumn);
    const bool band = !outline.empty() && std::isfinite(bottom) && std::isfinite(outline.front().x)
        && std::isfinite(outline.back().x);
    const int endRow = band ? std::clamp(ceilOf(bottom - 0.5), 0, rows.height) : 0;
    // The columns by the row their band begins, each row's as a list through the columns:
    // made while the columns are worked out, with no pass of their own.
    std::vector<int> &head = room.head;
    std::vector<int> &next = room.next;
    head.assign(static_cast<std::size_t>(endRow), -1);
    next.resize(columns);
    if (band) {
        // The columns whose centres lie between the ends, counted from firstColumn.
        const int from = std::max(ceilOf(outline.front().x - 0.5), firstColumn) - firstColumn;
        const int to = std::min(floorOf(outline.back().x - 0.5), rows.width - 1) - firstColumn;
        const double centre = firstColumn + 0.5;
        int *heads = head.data();
        int *after = next.data();
        // The column's band begins at the row whose centre is the first at or below the
        // outline, y - 0.5 = v: its ceiling near the picture as a truncation and a step.
        const auto begins = [=](int c, double v) {
            int first = 0;
            if (std::fabs(v) < 1e6) {
                const int whole = static_cast<int>(v);
                first = std::max(whole + (v > whole), 0);
            } else if (std::isfinite(v)) {
                first = std::max(ceilOf(v), 0);
            } else {
                return;
            }
            if (first < endRow) {
                after[c] = heads[first];
                heads[first] = c;
            }
        };
        // Each piece of the outline in turn, with the columns whose centres lie up to its
        // right end, past its left one: its slope is read once, not for each column.
        const PixelPoint *points = outline.data();
        const std::size_t last = outline.size() - 1;
        int c = from;
        for (std::size_t at = 0; at < last && c <= to; ++at) {
            const PixelPoint p = points[at];
            const PixelPoint q = points[at + 1];
            if (q.x > p.x) {
                const double dx = q.x - p.x;
                const double dy = q.y - p.y;
                for (; c <= to; ++c) {
                    const double cx = c + centre;
                    if (q.x < cx)
                        break;
                    begins(c, p.y + (cx - p.x) / dx * dy - 0.5);
                }
            } else {
                const double v = std::min(p.y, q.y) - 0.5;
                for (; c <= to && !(q.x < c + centre); ++c)
                    begins(c, v);
            }
        }
        // Past the last point's x, its height.
        for (const double v = points[last].y - 0.5; c <= to; ++c)
            begins(c, v);
    }
    // Row by row as the memory lies: above the band's highest point and below its bottom,
    // background only. A column, once in the band, stays in it down to the bottom, so each row
    // of the band is the one above it with the columns whose band begins there: a copy of a
    // row, where a choice for each pixel cost most of the profile's drawing.
    // Rows are copied, as the library copies memory many pixels a step, where a plain build
    // fills them one by one.
    const std::uint32_t *backgroundRow = nullptr; // a row that stays background only
    const auto fillBackground = [&](std::uint32_t *line, bool stays) {
        if (backgroundRow) {
            std::memcpy(line, backgroundRow, columns * sizeof *line);
            return;
        }
        std::fill_n(line, columns, background);
        if (stays)
            backgroundRow = line;
    };
    const std::uint32_t *above = nullptr;
    for (int row = 0; row < rows.height; ++row) {
        std::uint32_t *line = rows.pixels + row * rows.stride + firstColumn;
        // Above the band's first row no column begins, and there is no row of the band above.
        if (row >= endRow || (!above && head[static_cast<std::size_t>(row)] < 0)) {
            fillBackground(line, true);
            continue;
        }
        if (above)
            std::memcpy(line, above, columns * sizeof *line);
        else
            fillBackground(line, false);
        for (int c = head[static_cast<std::size_t>(row)]; c >= 0;
             c = next[static_cast<std::size_t>(c)])
            line[c] = colour;
        above = line;
    }
}

std::vector<SpriteSpan> spriteSpans(const Sprite &sprite)
{
    std::vector<SpriteSpan> spans(static_cast<std::size_t>(std::max(sprite.height, 0)));
    for (int row = 0; row < sprite.height; ++row) {
        const std::uint32_t *line = sprite.pixels + row * sprite.stride;
        int begin = 0;
        while (begin < sprite.width && (line[begin] >> 24) == 0)
            ++begin;
        int end = sprite.width;
        while (end > begin && (line[end - 1] >> 24) == 0)
            --end;
        spans[static_cast<std::size_t>(row)]
            = begin < end ? SpriteSpan { begin, end } : SpriteSpan {};
    }
    return spans;
}

namespace {

// Source over, premultiplied, of a pixel that is not clear: each channel keeps
// (255 - alpha)/255 of what lies under it, red and blue side by side in one word. An opaque
// pixel so becomes itself.
std::uint32_t blendPixel(std::uint32_t src, std::uint32_t under)
{
    const std::uint32_t keep = 255 - (src >> 24);
    std::uint32_t redBlue = (under & 0xff00ffu) * keep + 0x800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t green = ((under >> 8) & 0xffu) * keep + 0x80u;
    green = ((green + (green >> 8)) >> 8) & 0xffu;
    return 0xff000000u | ((src & 0xffffffu) + (redBlue | (green << 8)));
}

#if defined(__SSE2__)
// blendPixel of the block's four pixels over those under it, its clear ones left as they were.
// Each channel is worked in 16 bits, where (under * keep + 128) stays below 65536, and the sum
// with the source is taken in 32 bits as blendPixel takes it.
__m128i blendFour(const SpriteBlock &block, __m128i under)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const auto scaled = [&](__m128i channels, const std::uint16_t *keep) {
        const __m128i by = _mm_load_si128(reinterpret_cast<const __m128i *>(keep));
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, by), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i low = scaled(_mm_unpacklo_epi8(under, zero), block.keep);
    const __m128i high = scaled(_mm_unpackhi_epi8(under, zero), block.keep + 8);
    const __m128i kept = _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0xffffff));
    const __m128i colour = _mm_load_si128(reinterpret_cast<const __m128i *>(block.colour));
    const __m128i blended
        = _mm_or_si128(_mm_add_epi32(colour, kept), _mm_set1_epi32(static_cast<int>(0xff000000u)));
    const __m128i clear = _mm_load_si128(reinterpret_cast<const __m128i *>(block.clear));
    return _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, blended));
}
#endif

} // namespace

SpriteBlocks spriteBlocks(const Sprite &sprite)
{
    SpriteBlocks found;
#if defined(__SSE2__)
    for (int row = 0; row < sprite.height; ++row) {
        found.firstBlock.push_back(static_cast<int>(found.blocks.size()));
        const std::uint32_t *line = sprite.pixels + row * sprite.stride;
        for (int column = 0, end = 0; column < sprite.width; ++column) {
            if (column < end || (line[column] >> 24) == 0)
                continue;
            const int begin = std::min(column, sprite.width - 4);
            if (begin < end || begin < 0)
                return {};
            SpriteBlock &block = found.blocks.emplace_back();
            block.column = begin;
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t pixel = line[begin + i];
                const auto keep = static_cast<std::uint16_t>(255 - (pixel >> 24));
                std::fill_n(block.keep + 4 * i, 4, keep);
                block.colour[i] = pixel & 0xffffffu;
                block.clear[i] = (pixel >> 24) == 0 ? 0xffffffffu : 0;
            }
            end = begin + 4;
        }
    }
    found.firstBlock.push_back(static_cast<int>(found.blocks.size()));
#else
    static_cast<void>(sprite);
#endif
    return found;
}

Sprite withBlocks(Sprite sprite, const SpriteBlocks &blocks)
{
    if (!blocks.firstBlock.empty()) {
        sprite.blocks = blocks.blocks.data();
        sprite.firstBlock = blocks.firstBlock.data();
    }
    return sprite;
}

void blendSprite(PixelRows rows, const Sprite &sprite, int x, int y, const PixelArea &area)
{
    const int left = std::max({ x, area.left, 0 });
    const int right = std::min({ x + sprite.width, area.right, rows.width });
    const int top = std::max({ y, area.top, 0 });
    const int bottom = std::min({ y + sprite.height, area.bottom, rows.height });
    if (left >= right)
        return;
#if defined(__SSE2__)
    // Held apart from the sprite: the stores of whole blocks may alias anything.
    const SpriteBlock *const blocks = sprite.blocks;
    const int *const firstBlock = sprite.firstBlock;
    const std::uint32_t *const pixels = sprite.pixels;
    const std::ptrdiff_t stride = sprite.stride;
    if (blocks && firstBlock && left == x && right == x + sprite.width) {
        // Laid whole across: no block is cut.
        for (int row = top; row < bottom; ++row) {
            std::uint32_t *line = rows.pixels + row * rows.stride + x;
            const SpriteBlock *block = blocks + firstBlock[row - y];
            const SpriteBlock *const last = blocks + firstBlock[row - y + 1];
            for (; block != last; ++block) {
                auto *at = reinterpret_cast<__m128i *>(line + block->column);
                _mm_storeu_si128(at, blendFour(*block, _mm_loadu_si128(at)));
            }
        }
        return;
    }
    if (blocks && firstBlock) {
        for (int row = top; row < bottom; ++row) {
            std::uint32_t *line = rows.pixels + row * rows.stride;
            const std::uint32_t *over = pixels + (row - y) * stride;
            const SpriteBlock *block = blocks + firstBlock[row - y];
            const SpriteBlock *const last = blocks + firstBlock[row - y + 1];
            for (; block != last; ++block) {
                const int begin = block->column;
                if (x + begin >= left && x + begin + 4 <= right) {
                    auto *at = reinterpret_cast<__m128i *>(line + x + begin);
                    _mm_storeu_si128(at, blendFour(*block, _mm_loadu_si128(at)));
                    continue;
                }
                // A block the cut goes through, pixel by pixel.
                const int end = std::min(begin + 4, right - x);
                for (int column = std::max(begin, left - x); column < end; ++column) {
                    if ((over[column] >> 24) != 0)
                        line[x + column] = blendPixel(over[column], line[x + column]);
                }
            }
        }
        return;
    }
#endif
    for (int row = top; row < bottom; ++row) {
        std::uint32_t *line = rows.pixels + row * rows.stride;
        const std::uint32_t *over = sprite.pixels + (row - y) * sprite.stride;
        int first = left;
        int last = right;
        if (sprite.spans) {
            const SpriteSpan span = sprite.spans[row - y];
            first = std::max(first, x + span.begin);
            last = std::min(last, x + span.end);
        }
        for (int column = first; column < last; ++column) {
            const std::uint32_t src = over[column - x];
            const unsigned alpha = src >> 24;
            if (alpha == 0)
                continue;
            line[column] = alpha == 255 ? src : blendPixel(src, line[column]);
        }
    }
}

std::vector<SpriteSpan> opaqueSpans(const Sprite &sprite)
{
    std::vector<SpriteSpan> spans(static_cast<std::size_t>(std::max(sprite.height, 0)));
    for (int row = 0; row < sprite.height; ++row) {
        const std::uint32_t *line = sprite.pixels + row * sprite.stride;
        SpriteSpan &longest = spans[static_cast<std::size_t>(row)];
        for (int begin = 0; begin < sprite.width;) {
            if ((line[begin] >> 24) != 255) {
                ++begin;
                continue;
            }
            int end = begin;
            while (end < sprite.width && (line[end] >> 24) == 255)
                ++end;
            if (end - begin > longest.end - longest.begin)
                longest = { begin, end };
            begin = end;
        }
    }
    return spans;
}

} // namespace orvanel
