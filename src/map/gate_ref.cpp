// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gate_ref.h"

#include <algorithm>
#include <charconv>

namespace orvanel {

GateName::GateName(const GateRef &gate, bool capital)
{
    const std::string_view kind = gate.list == MapList::Race
        ? (capital ? "Race gate " : "race gate ")
        : (capital ? "Non-race gate " : "non-race gate ");
    m_size = std::copy(kind.begin(), kind.end(), m_text) - m_text;
    const auto [end, failed]
        = std::to_chars(m_text + m_size, m_text + sizeof m_text, gate.index + 1);
    if (failed == std::errc {})
        m_size = static_cast<std::size_t>(end - m_text);
}

} // namespace orvanel
