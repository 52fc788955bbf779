// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gate_layer.h"

#include <algorithm>
#include <cmath>

namespace orvanel {

// Keeps one slot for each list entry, empty where the entry gives no gate, so a slot's position is
// the entry's index in the list. reset reads the whole list, apply follows a single change where
// it can, and both keep m_notDrawn in step and mark the bucket index stale. The next search
// rebuilds that index, a grid of buckets over the map, and nearest then looks only into the
// buckets within reach of the pointer.
void GateLayer::count(const std::optional<GateGeometry> &gate, int step)
{
    if (!gate)
        m_notDrawn += step;
}

void GateLayer::reset(const std::vector<std::string> &entries)
{
    m_indexStale = true;
    m_gates.clear();
    m_gates.reserve(entries.size());
    m_notDrawn = 0;
    for (const std::string &entry : entries) {
        m_gates.push_back(gateFromEntry(entry));
        count(m_gates.back(), +1);
    }
}

bool GateLayer::apply(const GateList &list, const ListChange &change)
{
    const auto at = [this](int index) { return m_gates.begin() + index; };
    switch (change.step(static_cast<int>(m_gates.size()), list.size())) {
    case ListChange::Step::Keep:
        return false;
    case ListChange::Step::Make:
        m_indexStale = true;
        count(*m_gates.insert(at(change.index), gateFromEntry(list.at(change.index))), +1);
        return true;
    case ListChange::Step::Drop:
        m_indexStale = true;
        count(*at(change.index), -1);
        m_gates.erase(at(change.index));
        return true;
    case ListChange::Step::Remake:
        m_indexStale = true;
        count(*at(change.index), -1);
        *at(change.index) = gateFromEntry(list.at(change.index));
        count(*at(change.index), +1);
        return true;
    case ListChange::Step::ReadAll:
        break;
    }
    reset(list.entries());
    return true;
}

namespace {

int bucketOf(double coordinate, int cells, int buckets)
{
    // The clamp puts a post on the far edge into the last bucket and lets a search that reaches
    // outside the map use the border buckets.
    const int b = static_cast<int>(std::floor(coordinate / cells));
    return std::clamp(b, 0, buckets - 1);
}

} // namespace

// Buckets hold positions in m_gates, which an insert or erase shifts, so the whole index is
// rebuilt instead of patched.
void GateLayer::buildIndex() const
{
    m_buckets.assign(static_cast<std::size_t>(bucketsPerSide * bucketsPerSide), {});
    const auto add = [this](MapPoint at, int index, Post post) {
        const int bx = bucketOf(at.x, bucketCells, bucketsPerSide);
        const int by = bucketOf(at.y, bucketCells, bucketsPerSide);
        m_buckets[static_cast<std::size_t>(by * bucketsPerSide + bx)].push_back({ index, post });
    };
    for (std::size_t i = 0; i < m_gates.size(); ++i) {
        if (!m_gates[i])
            continue;
        add(m_gates[i]->left, static_cast<int>(i), Post::Left);
        add(m_gates[i]->right, static_cast<int>(i), Post::Right);
    }
    m_indexStale = false;
}

std::optional<GateLayer::Hit> GateLayer::nearest(
    const MapZoom &zoom, ViewPoint point, bool rightPosts) const
{
    // A NaN or infinite coordinate could not be turned into a bucket number.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return std::nullopt;
    if (m_indexStale)
        buildIndex();
    const MapPoint at = zoom.toMap(point);
    // The hit distance is in view units, so the reach in map cells shrinks as the zoom grows: at
    // zoom 4 it is a quarter of it.
    const double reach = hitDistance / zoom.zoom();
    const int x0 = bucketOf(at.x - reach, bucketCells, bucketsPerSide);
    const int x1 = bucketOf(at.x + reach, bucketCells, bucketsPerSide);
    const int y0 = bucketOf(at.y - reach, bucketCells, bucketsPerSide);
    const int y1 = bucketOf(at.y + reach, bucketCells, bucketsPerSide);
    std::optional<Hit> best;
    // Settles ties by post and index, so the result does not depend on the order in which buckets
    // are visited.
    const auto better = [&best](const Hit &hit) {
        if (!best || hit.distance < best->distance)
            return true;
        if (hit.distance > best->distance)
            return false;
        // Equal distance: the left post, then the later gate, drawn on top.
        if (hit.post != best->post)
            return hit.post == Post::Left;
        return hit.index > best->index;
    };
    for (int by = y0; by <= y1; ++by) {
        for (int bx = x0; bx <= x1; ++bx) {
            for (const IndexedPost &p :
                m_buckets[static_cast<std::size_t>(by * bucketsPerSide + bx)]) {
                if (p.post == Post::Right && !rightPosts)
                    continue;
                // Only drawn gates were put into the index, so this slot holds a gate.
                const GateGeometry &gate = *m_gates[static_cast<std::size_t>(p.index)];
                const ViewPoint post = zoom.toView(p.post == Post::Left ? gate.left : gate.right);
                // Measured in the view, since the buckets only narrow the choice and may hold
                // posts beyond the hit distance.
                const double distance = std::hypot(post.x - point.x, post.y - point.y);
                const Hit hit { p.index, distance, p.post };
                if (distance <= hitDistance && better(hit))
                    best = hit;
            }
        }
    }
    return best;
}

std::optional<GateLayer::Hit> GateLayer::hit(const MapZoom &zoom, ViewPoint point) const
{
    return nearest(zoom, point, false);
}

std::optional<GateLayer::Hit> GateLayer::hitPost(const MapZoom &zoom, ViewPoint point) const
{
    return nearest(zoom, point, true);
}

} // namespace orvanel
