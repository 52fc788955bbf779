// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace orvanel {

// The local files a drag carries, as file system bytes; nothing when it carries anything else,
// a file of another host among them.
std::optional<std::vector<std::string>> droppedFiles(const QMimeData *data);

} // namespace orvanel
