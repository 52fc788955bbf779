// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground_marks.h"

namespace orvanel {

// Works out how the drawn gates stand against the height map and stores the results per list, with
// a running count of those off the ground. gateGround compares one entry, taking its posts from
// the layer and its elevation from the list; reset runs it over both lists, and apply over a
// single entry where the change allows. The layer must have followed a change before apply runs,
// or the stored slots would no longer match the entries by index.
std::optional<GroundCheck> gateGround(
    const HeightMap &ground, const TrackMap &map, MapList list, int index)
{
    const auto &gates = map.layer(list).gates();
    if (index < 0 || static_cast<std::size_t>(index) >= gates.size())
        return std::nullopt;
    const std::optional<GateGeometry> &gate = gates[static_cast<std::size_t>(index)];
    if (!gate)
        return std::nullopt;
    const std::optional<double> elevation = elevationFromEntry(map.list(list).at(index));
    if (!elevation)
        return std::nullopt;
    // The right post where the entry puts it, wrapped onto the map as the gate stands.
    return GroundCheck(
        ground, GatePosts { gate->left.x, gate->left.y, gate->right.x, gate->right.y, *elevation });
}

std::vector<GroundMark> gatesOffGround(const HeightMap &ground, const TrackMap &map)
{
    std::vector<GroundMark> marks;
    for (const MapList list : { MapList::Other, MapList::Race }) {
        const int count = static_cast<int>(map.layer(list).gates().size());
        for (int i = 0; i < count; ++i) {
            if (auto check = gateGround(ground, map, list, i); check && check->off())
                marks.push_back({ list, i, std::move(*check) });
        }
    }
    return marks;
}

void GroundMarks::count(MapList list, const std::optional<GroundCheck> &check, int step)
{
    // An empty check changes nothing, so a slot takes away on leaving exactly what it added on
    // entering.
    if (check && check->off())
        m_off[slot(list)] += step;
}

void GroundMarks::resetList(const HeightMap *ground, const TrackMap &map, MapList list)
{
    auto &checks = m_checks[slot(list)];
    checks.clear();
    // Zeroed along with the slots, since the loop below only adds to it.
    m_off[slot(list)] = 0;
    const int size = static_cast<int>(map.layer(list).gates().size());
    checks.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        // Without a height map each entry still gets an empty slot, so the sizes that apply
        // compares stay equal to the list's.
        checks.push_back(ground ? gateGround(*ground, map, list, i) : std::nullopt);
        count(list, checks.back(), +1);
    }
}

void GroundMarks::reset(const HeightMap *ground, const TrackMap &map)
{
    resetList(ground, map, MapList::Race);
    resetList(ground, map, MapList::Other);
}

void GroundMarks::apply(
    const HeightMap *ground, const TrackMap &map, MapList list, const ListChange &change)
{
    auto &checks = m_checks[slot(list)];
    const auto at = [&checks](int index) { return checks.begin() + index; };
    // Against the map's gates, which have followed the change already.
    const int gates = static_cast<int>(map.layer(list).gates().size());
    switch (change.step(static_cast<int>(checks.size()), gates)) {
    case ListChange::Step::Keep:
        return;
    case ListChange::Step::Make: {
        auto check = ground ? gateGround(*ground, map, list, change.index) : std::nullopt;
        count(list, check, +1);
        checks.insert(at(change.index), std::move(check));
        return;
    }
    case ListChange::Step::Drop:
        count(list, *at(change.index), -1);
        checks.erase(at(change.index));
        return;
    case ListChange::Step::Remake: {
        count(list, *at(change.index), -1);
        auto check = ground ? gateGround(*ground, map, list, change.index) : std::nullopt;
        count(list, check, +1);
        *at(change.index) = std::move(check);
        return;
    }
    case ListChange::Step::ReadAll:
        break;
    }
    resetList(ground, map, list);
}

const GroundCheck *GroundMarks::check(MapList list, int index) const
{
    const auto &checks = m_checks[slot(list)];
    if (index < 0 || static_cast<std::size_t>(index) >= checks.size())
        return nullptr;
    const auto &check = checks[static_cast<std::size_t>(index)];
    // The pointer leads into the stored slots, so it must not be kept across a reset or apply.
    return check ? &*check : nullptr;
}

} // namespace orvanel
