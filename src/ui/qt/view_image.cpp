// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_image.h"

#include "files/file_commands.h"
#include "files/file_extension.h"
#include "qt_colour.h"
#include "system_colours.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace orvanel {

namespace {

constexpr int gap = 4;

std::string failure(const std::string &path, const QString &reason)
{
    return "The image could not be saved to \"" + path + "\". " + reason.toStdString();
}

} // namespace

QImage viewImage(const QImage &map, const QImage *profile)
{
    // Device pixels: at zoom 1 to 4 the image holds what the screen shows, pixel for pixel.
    const QSize mapSize = map.size();
    const QSize profileSize = profile ? profile->size() : QSize();
    const int width = std::max(mapSize.width(), profileSize.width());
    const int height = mapSize.height() + (profile ? gap + profileSize.height() : 0);
    QImage image(width, height, QImage::Format_RGB32);
    // The window's own background, around a profile narrower than the map.
    const Rgb back = systemColour(10);
    image.fill(toQColor(back));
    QPainter painter(&image);
    QImage plainMap = map;
    plainMap.setDevicePixelRatio(1);
    painter.drawImage(0, 0, plainMap);
    if (profile) {
        QImage plainProfile = *profile;
        plainProfile.setDevicePixelRatio(1);
        painter.drawImage(0, mapSize.height() + gap, plainProfile);
    }
    return image;
}

std::string imageFileName(const std::string &chosen)
{
    if (chosen.empty() || hasExtension(chosen, ".png"))
        return chosen;
    // A dialog's default suffix of another kind gives way to ours.
    const std::string dialogSuffix = ".chk";
    if (chosen.size() > dialogSuffix.size() && chosen.ends_with(dialogSuffix))
        return chosen.substr(0, chosen.size() - dialogSuffix.size()) + ".png";
    return chosen + ".png";
}

bool saveViewImage(const QImage &image, Prompts &prompts, const char *proposed)
{
    const std::string path = imageFileName(prompts.saveFileName(imageFilter, proposed));
    if (path.empty())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        prompts.notice(failure(path, writer.errorString()), programTitle);
        return false;
    }
    // A short write or a failed flush is a failure even where commit() would say otherwise.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        prompts.notice(failure(path, reason), programTitle);
        return false;
    }
    return true;
}

} // namespace orvanel
