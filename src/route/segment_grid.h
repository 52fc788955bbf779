// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/gate_geometry.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace orvanel {

struct Segment
{
    MapPoint a;
    MapPoint b;
};

// Whether two segments cross at a point inside both: segments that only touch (an end on the
// other segment, or a shared end) or that lie on one line do not.
bool segmentsCross(const Segment &s, const Segment &t);

// The point where two crossing segments cross.
MapPoint crossingPoint(const Segment &s, const Segment &t);

// Segments on the map sorted into a uniform grid of square buckets, each segment into every
// bucket it passes through, so that only segments that share a bucket need comparing: about
// one bucket per segment, the cost of a search grows with the segments and their length
// instead of with the square of their number.
class SegmentGrid
{
public:
    explicit SegmentGrid(std::span<const Segment> segments);

    // Calls visit(i, j), i < j, once for each pair of segments that share a bucket, until it
    // returns false.
    void forEachNearPair(const std::function<bool(std::size_t, std::size_t)> &visit) const;

    int side() const { return m_side; }
    // The side of the grid over this many segments.
    static int sideFor(std::size_t count);
    // Whether a grid of this side puts the two segments into a bucket they share, so that
    // forEachNearPair visits them: for a pair looked at without building the whole grid.
    static bool shareBucket(const Segment &s, const Segment &t, int side);
    // A quick test before that one: false where they lie too far apart to share a bucket.
    static bool mayShareBucket(const Segment &s, const Segment &t, int side);

private:
    std::span<const Segment> m_segments;
    int m_side;
    double m_cell;
    // Bucket b holds m_members[m_start[b] .. m_start[b + 1]); segment i lies in the buckets
    // m_bucketsOf[m_first[i] .. m_first[i + 1]).
    std::vector<std::size_t> m_start;
    std::vector<std::size_t> m_members;
    std::vector<std::size_t> m_first;
    std::vector<std::size_t> m_bucketsOf;
};

} // namespace orvanel
