// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

namespace orvanel {

// Snapshot of a list, taken before each change of it; enables Undo.
void RaceUndoPrep(EditorState &s);
void OtherUndoPrep(EditorState &s);
// Puts the list back as its snapshot holds it; disables Undo.
void RaceUndo(EditorState &s);
void OtherUndo(EditorState &s);
// The "&Undo" entry chosen: restores the list of the current mode.
void undoCommand(EditorState &s);

} // namespace orvanel
