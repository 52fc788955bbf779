// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_state.h"

namespace orvanel {

void chkPrnt(EditorState &state)
{
    state.chkCount.write(std::to_string(state.RaceCount) + " " + std::to_string(state.OtherCount));
}

} // namespace orvanel
