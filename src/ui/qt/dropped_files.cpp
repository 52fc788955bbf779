// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dropped_files.h"

#include <QMimeData>
#include <QUrl>

namespace orvanel {

std::optional<std::vector<std::string>> droppedFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    std::vector<std::string> paths;
    for (const QUrl &url : data->urls()) {
        // file://otherhost/p names a file of another machine, not our /p.
        if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == "localhost"))
            return std::nullopt;
        // The path's own bytes: a name that is not UTF-8 arrives percent-encoded, and would not
        // survive toLocalFile().
        paths.push_back(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return paths;
}

} // namespace orvanel
