#pragma once

#include "gate_geometry.h"
#include "map_view.h"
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

    struct Hit
    {
        int index;
        double distance; // in view pixels
    };
    // The gate whose left post lies nearest to the point, within the hit distance; of two at
    // the same distance the later one, which is drawn on top.
    std::optional<Hit> hit(const MapView &view, ViewPoint point) const;

private:
    void count(const std::optional<GateGeometry> &gate, int step);

    std::vector<std::optional<GateGeometry>> m_gates;
    int m_notDrawn = 0;
};

} // namespace orvanel
