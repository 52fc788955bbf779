#include "gate_layer.h"

#include <cmath>

namespace orvanel {

void GateLayer::count(const std::optional<GateGeometry> &gate, int step)
{
    if (!gate)
        m_notDrawn += step;
}

void GateLayer::reset(const std::vector<std::string> &entries)
{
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
    const int size = static_cast<int>(m_gates.size());
    switch (change.kind) {
    case ListChange::Kind::Selection:
    case ListChange::Kind::Enabled:
        return false;
    case ListChange::Kind::Appended:
    case ListChange::Kind::Inserted:
        if (change.index >= 0 && change.index <= size && list.size() == size + 1) {
            count(*m_gates.insert(at(change.index), gateFromEntry(list.at(change.index))), +1);
            return true;
        }
        break;
    case ListChange::Kind::Removed:
        if (change.index >= 0 && change.index < size && list.size() == size - 1) {
            count(*at(change.index), -1);
            m_gates.erase(at(change.index));
            return true;
        }
        break;
    case ListChange::Kind::Reset:
        break;
    }
    // A reset, or a change that does not fit what is held: read the whole list again.
    reset(list.entries());
    return true;
}

std::optional<GateLayer::Hit> GateLayer::hit(const MapView &view, ViewPoint point) const
{
    std::optional<Hit> best;
    for (std::size_t i = 0; i < m_gates.size(); ++i) {
        if (!m_gates[i])
            continue;
        const ViewPoint post = view.toView(m_gates[i]->left);
        const double distance = std::hypot(post.x - point.x, post.y - point.y);
        if (distance <= hitDistance && (!best || distance <= best->distance))
            best = Hit { static_cast<int>(i), distance };
    }
    return best;
}

} // namespace orvanel
