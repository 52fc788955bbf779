// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "direction_preview.h"
#include "model/editor_state.h"

namespace orvanel {

// The Plot command: reads the inputs, draws the heading, writes every result and input back in
// its display pattern, appends the gate to the list of the current mode, then applies the
// start-pole rule and refreshes the count line.
void plotCommand(EditorState &s, DirectionPreview &preview);

} // namespace orvanel
