// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gate_geometry.h"
#include "map_zoom.h"
#include "model/gate_list.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// The gates of one list as the map draws them, one slot per entry (empty for an entry that is
// not drawn), kept in step with the list change by change instead of read again each time.
class GateLayer
{
public:
    // Within this many view pixels of a left post, the pointer is over that gate.
    static constexpr double hitDistance = 4;

    void reset(const std::vector<std::string> &entries);
    // Follows one change of the list; whether the gates changed.
    bool apply(const GateList &list, const ListChange &change);

    const std::vector<std::optional<GateGeometry>> &gates() const { return m_gates; }
    int notDrawn() const { return m_notDrawn; }

    enum class Post { Left, Right };
    struct Hit
    {
        int index;
        double distance; // in view pixels
        Post post = Post::Left;
    };
    // The gate whose left post lies nearest to the point, within the hit distance; of two at
    // the same distance the later one, which is drawn on top.
    std::optional<Hit> hit(const MapZoom &zoom, ViewPoint point) const;
    // The same over both posts of every gate; a left post wins over a right post at the same
    // distance.
    std::optional<Hit> hitPost(const MapZoom &zoom, ViewPoint point) const;

private:
    void count(const std::optional<GateGeometry> &gate, int step);
    std::optional<Hit> nearest(const MapZoom &zoom, ViewPoint point, bool rightPosts) const;
    void buildIndex() const;

    std::vector<std::optional<GateGeometry>> m_gates;
    int m_notDrawn = 0;

    // The posts by square of the map, so that a hit test looks at the few posts near the
    // pointer, never at every gate; made again on the first hit test after a change.
    static constexpr int bucketCells = 8;
    static constexpr int bucketsPerSide = mapCells / bucketCells;
    struct IndexedPost
    {
        int index;
        Post post;
    };
    mutable std::vector<std::vector<IndexedPost>> m_buckets;
    mutable bool m_indexStale = true;
};

} // namespace orvanel
