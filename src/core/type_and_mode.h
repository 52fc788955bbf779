// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

namespace orvanel {

// Object types: each sets the radius text, the type label and the bold flags of the type options.
void STRPOLEtrue(EditorState &s);
void BANNER3true(EditorState &s);
void BANNER2true(EditorState &s);
void BANNER1true(EditorState &s);

// List modes: which list takes input and how the legend marks the mode.
void RACEtrue(EditorState &s);
void OTHERtrue(EditorState &s);

// The start-pole rule: an empty race list starts with STRPOLE; once it holds one entry STRPOLE
// is withdrawn and BANNER3 chosen.
void RACEtruecheck(EditorState &s);

// Installs the click handling of the six options.
void installOptionHandlers(EditorState &s);

} // namespace orvanel
