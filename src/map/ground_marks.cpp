#include "ground_marks.h"

namespace orvanel {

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

} // namespace orvanel
