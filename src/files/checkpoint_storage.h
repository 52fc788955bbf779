#pragma once

#include "checkpoint_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Replaces the file at path atomically: a temporary file in the same folder, flushed, renamed
// over the target, whose permissions are kept. On failure the old file is as it was, no
// temporary file is left, and the message names the file and the reason.
std::optional<std::string> saveCheckpointFile(const std::string &path, std::string_view bytes);

// Opens and reads a checkpoint file. A path that is not a regular file (folder, FIFO, device)
// or cannot be opened or read gives ReadFailed with a message naming the file and the reason.
ReadOutcome loadCheckpointFile(const std::string &path);

} // namespace orvanel
