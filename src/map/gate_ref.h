// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

#include <cstddef>
#include <string_view>

namespace orvanel {

enum class MapList { Race, Other };

// The list of the editor state that holds a list's gates.
inline GateList &gateList(EditorState &state, MapList list)
{
    return list == MapList::Race ? state.lstRace : state.lstOther;
}
inline const GateList &gateList(const EditorState &state, MapList list)
{
    return list == MapList::Race ? state.lstRace : state.lstOther;
}

// One gate of one list, by its index there.
struct GateRef
{
    MapList list;
    int index;
    friend bool operator==(const GateRef &, const GateRef &) = default;
};

// "Race gate 4", "non-race gate 2" (capital or not): a gate as the map, its tooltip and the
// route check name it, by its place in its list counted from 1. Kept in place, as the check of
// a long track writes hundreds of them into its texts.
class GateName
{
public:
    GateName(const GateRef &gate, bool capital);
    operator std::string_view() const { return { m_text, m_size }; }

private:
    char m_text[32];
    std::size_t m_size = 0;
};

} // namespace orvanel
