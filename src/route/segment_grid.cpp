// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "segment_grid.h"

#include "raster/fast_floor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orvanel {

namespace {

double orient(MapPoint a, MapPoint b, MapPoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// Enough buckets that a few short segments share each, few enough that building stays cheap.
constexpr int largestSide = 128;
// A segment is put into every bucket within this share of a cell of it, so that rounding in
// the clipping never loses a bucket where it crosses another.
constexpr double bucketSlack = 1e-6;

// The bucket column or row of a coordinate in a grid of this side and cell size.
int bucketIndex(double v, int side, double cellSize)
{
    const double cell = fastFloor(v / cellSize);
    // Also a NaN, which no gate on the map has, lands somewhere.
    if (!(cell >= 0))
        return 0;
    return static_cast<int>(std::min(cell, static_cast<double>(side - 1)));
}

// The first and last bucket columns of a segment, its ends ordered left to right.
std::pair<int, int> bucketColumns(MapPoint a, MapPoint b, int side, double cellSize)
{
    const double slack = bucketSlack * cellSize;
    return { bucketIndex(a.x - slack, side, cellSize), bucketIndex(b.x + slack, side, cellSize) };
}

// Each bucket of a grid of this side and cell size that the segment passes through.
template <typename Visit>
void buckets(const Segment &segment, int side, double cellSize, Visit visit)
{
    const auto index = [side, cellSize](double v) { return bucketIndex(v, side, cellSize); };
    const double slack = bucketSlack * cellSize;
    MapPoint a = segment.a;
    MapPoint b = segment.b;
    if (a.x > b.x)
        std::swap(a, b);
    const auto [firstColumn, lastColumn] = bucketColumns(a, b, side, cellSize);
    const double dx = b.x - a.x;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // The part of the segment over this column, widened by the slack.
        double from = std::max(a.x, column * cellSize - slack);
        double to = std::min(b.x, (column + 1) * cellSize + slack);
        double y0 = a.y;
        double y1 = b.y;
        if (dx > 0) {
            y0 = a.y + (from - a.x) / dx * (b.y - a.y);
            y1 = a.y + (to - a.x) / dx * (b.y - a.y);
        }
        if (y0 > y1)
            std::swap(y0, y1);
        const int firstRow = index(y0 - slack);
        const int lastRow = index(y1 + slack);
        for (int row = firstRow; row <= lastRow; ++row)
            visit(static_cast<std::size_t>(row) * side + static_cast<std::size_t>(column));
    }
}

} // namespace

bool segmentsCross(const Segment &s, const Segment &t)
{
    const int d1 = sign(orient(s.a, s.b, t.a));
    const int d2 = sign(orient(s.a, s.b, t.b));
    const int d3 = sign(orient(t.a, t.b, s.a));
    const int d4 = sign(orient(t.a, t.b, s.b));
    return d1 * d2 < 0 && d3 * d4 < 0;
}

MapPoint crossingPoint(const Segment &s, const Segment &t)
{
    const double d1 = orient(t.a, t.b, s.a);
    const double d2 = orient(t.a, t.b, s.b);
    const double share = d1 / (d1 - d2);
    return { s.a.x + share * (s.b.x - s.a.x), s.a.y + share * (s.b.y - s.a.y) };
}

SegmentGrid::SegmentGrid(std::span<const Segment> segments)
    : m_segments(segments)
    , m_side(sideFor(segments.size()))
    , m_cell(mapSize / m_side)
{
    const std::size_t bucketCount = static_cast<std::size_t>(m_side) * m_side;
    m_first.assign(segments.size() + 1, 0);
    std::vector<std::size_t> counts(bucketCount + 1, 0);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        buckets(segments[i], m_side, m_cell, [&](std::size_t bucket) {
            ++counts[bucket];
            ++m_first[i + 1];
        });
    }
    m_start.assign(bucketCount + 1, 0);
    for (std::size_t b = 0; b < bucketCount; ++b)
        m_start[b + 1] = m_start[b] + counts[b];
    for (std::size_t i = 0; i < segments.size(); ++i)
        m_first[i + 1] += m_first[i];
    m_members.resize(m_start.back());
    m_bucketsOf.resize(m_first.back());
    std::vector<std::size_t> fill(m_start.begin(), m_start.end() - 1);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        std::size_t next = m_first[i];
        buckets(segments[i], m_side, m_cell, [&](std::size_t bucket) {
            m_members[fill[bucket]++] = i;
            m_bucketsOf[next++] = bucket;
        });
    }
}

int SegmentGrid::sideFor(std::size_t count)
{
    return std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))), 1, largestSide);
}

bool SegmentGrid::mayShareBucket(const Segment &s, const Segment &t, int side)
{
    // More than two cells apart across, over the slack and any rounding, their bucket columns
    // differ. Only across: the rows of a segment all but upright may reach beyond its ends.
    const double reach = 2 * mapSize / side;
    const double sLeft = std::min(s.a.x, s.b.x);
    const double sRight = std::max(s.a.x, s.b.x);
    const double tLeft = std::min(t.a.x, t.b.x);
    const double tRight = std::max(t.a.x, t.b.x);
    return !(sRight + reach < tLeft || tRight + reach < sLeft);
}

bool SegmentGrid::shareBucket(const Segment &s, const Segment &t, int side)
{
    const double cell = mapSize / side;
    // A gate's line or a leg passes through a few buckets: a short list, looked through.
    std::vector<std::size_t> ofS;
    buckets(s, side, cell, [&ofS](std::size_t bucket) { ofS.push_back(bucket); });
    bool shared = false;
    buckets(t, side, cell, [&](std::size_t bucket) {
        shared = shared || std::find(ofS.begin(), ofS.end(), bucket) != ofS.end();
    });
    return shared;
}

void SegmentGrid::forEachNearPair(const std::function<bool(std::size_t, std::size_t)> &visit) const
{
    // The last segment each one was paired with, so that a pair sharing several buckets is
    // visited once.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> pairedWith(m_segments.size(), none);
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        for (std::size_t k = m_first[i]; k < m_first[i + 1]; ++k) {
            const std::size_t bucket = m_bucketsOf[k];
            for (std::size_t m = m_start[bucket]; m < m_start[bucket + 1]; ++m) {
                const std::size_t j = m_members[m];
                if (j <= i || pairedWith[j] == i)
                    continue;
                pairedWith[j] = i;
                if (!visit(i, j))
                    return;
            }
        }
    }
}

} // namespace orvanel
