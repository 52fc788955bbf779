#pragma once

#include "core/heading_preview.h"
#include "model/editor_state.h"
#include "prompts.h"

namespace orvanel {

inline constexpr const char *programTitle = "Orvanel";
inline constexpr const char *checkpointFilter = "Checkpoint File (*.chk)";
inline constexpr const char *proposedFileName = "Map1.chk";

// NEW: after "Are you sure?", empties both lists and returns to race mode with STRPOLE.
void newCommand(EditorState &s, Prompts &prompts, HeadingPreview &preview);
// SAVE: writes the count line and both lists to the file the save dialog gives.
void saveCommand(EditorState &s, Prompts &prompts);
// LOAD: reads a checkpoint file from the open dialog into the count line and both lists.
void loadCommand(EditorState &s, Prompts &prompts);

} // namespace orvanel
