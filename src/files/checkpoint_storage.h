// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkpoint_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Replaces the file at path atomically: a temporary file in the same folder, flushed, renamed
// over the target, whose permissions are kept. On failure the old file is as it was, no
// temporary file is left, and the message names the file and the reason.
// Before it writes, the save removes the temporary files that saves of processes which no longer
// run (ended by SIGKILL, or a power cut) left in the target's folder: only names of the form it
// makes itself, ".NAME.tmp-PID-N-N", of a PID that no process has, and owned by this user.
std::optional<std::string> saveCheckpointFile(const std::string &path, std::string_view bytes);

// A test seam: runs once the temporary file holds all the bytes, before it is synced and
// renamed over the target, with the temporary file's path. Nothing else sets it.
void setSaveInterlude(std::function<void(const std::string &temporary)> interlude);

// Opens and reads a checkpoint file. A path that is not a regular file (folder, FIFO, device)
// or cannot be opened or read gives ReadFailed with a message naming the file and the reason.
ReadOutcome loadCheckpointFile(const std::string &path);

} // namespace orvanel
