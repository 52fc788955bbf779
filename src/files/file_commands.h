// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/direction_preview.h"
#include "model/editor_state.h"
#include "prompts.h"

namespace orvanel {

inline constexpr const char *programTitle = "Orvanel";
inline constexpr const char *checkpointFilter = "Checkpoint File (*.chk)";
inline constexpr const char *proposedFileName = "Map1.chk";

inline constexpr const char *unsavedChangesQuestion
    = "The track has changes that are not saved. Save them before closing?";

// NEW: after "Are you sure?", empties both lists and returns to race mode with STRPOLE. True
// when it was answered Yes.
bool newCommand(EditorState &s, Prompts &prompts, DirectionPreview &preview);
// SAVE: writes the count line and both lists to the file the save dialog gives. True when the
// file was written.
bool saveCommand(EditorState &s, Prompts &prompts);
// The track written to path without a dialog, as SAVE writes it (the same refusals and
// messages); the dialog's file name stays. True when the file was written.
bool saveFileCommand(EditorState &s, Prompts &prompts, const std::string &path);
// LOAD: reads a checkpoint file from the open dialog into the count line and both lists. True
// when the file was taken.
bool loadCommand(EditorState &s, Prompts &prompts);
// LOAD of a file named without the dialog (command line, drop): the same reader, refusals and
// messages, and the dialog's file name becomes path.
bool loadFileCommand(EditorState &s, Prompts &prompts, const std::string &path);

} // namespace orvanel
