// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the icon theme files that are installed with the program, from the drawing the window
// uses for its own icon:
//   draw_icon FOLDER
// gives FOLDER/hicolor/NxN/apps/orvanel.png and
// FOLDER/hicolor/NxN/mimetypes/application-x-orvanel-checkpoint.png for every size, and both as
// SVG under FOLDER/hicolor/scalable, all on a transparent ground. The build runs it;
// resources/orvanel.png is the window's 32 × 32 icon, kept in the repository for the tests that
// compare the window's icon with it.

#include "ui/qt/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

struct ThemeIcon
{
    const char *context; // the theme's folder for it
    const char *name;
    bool checkpointFile;
    const char *description;
};

constexpr ThemeIcon themeIcons[] = {
    { "apps", "orvanel", false, "A checkpoint gate on a track map" },
    { "mimetypes", "application-x-orvanel-checkpoint", true, "An Orvanel checkpoint file" },
};

bool writeSvg(const QDir &folder, const ThemeIcon &icon)
{
    const QString scalable = QStringLiteral("hicolor/scalable/%1").arg(icon.context);
    if (!folder.mkpath(scalable))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(scalable + "/" + icon.name + ".svg"));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRectF(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Orvanel"));
    svg.setDescription(QString::fromUtf8(icon.description));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    if (icon.checkpointFile)
        orvanel::paintCheckpointIcon(painter);
    else
        orvanel::paintAppIcon(painter, orvanel::IconGround::Transparent);
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir folder(QFile::decodeName(argv[1]));

    for (const ThemeIcon &icon : themeIcons) {
        for (const int size : { 16, 32, 48, 64, 128, 256 }) {
            const QString sized = QStringLiteral("hicolor/%1x%1/%2").arg(size).arg(icon.context);
            const QString file = folder.filePath(sized + "/" + icon.name + ".png");
            if (!folder.mkpath(sized)
                || !orvanel::drawThemeIcon(size, icon.checkpointFile).save(file, "PNG")) {
                std::fprintf(stderr, "draw_icon: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
        if (!writeSvg(folder, icon)) {
            std::fprintf(stderr, "draw_icon: cannot write the scalable %s\n", icon.name);
            return 1;
        }
    }
    return 0;
}
