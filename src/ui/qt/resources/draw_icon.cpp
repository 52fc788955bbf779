// Writes the icon theme files that are installed with the program, from the drawing the window
// uses for its own icon:
//   draw_icon FOLDER
// gives FOLDER/hicolor/NxN/apps/orvanel.png for every size and
// FOLDER/hicolor/scalable/apps/orvanel.svg. The build runs it; resources/orvanel.png is its
// 32 × 32 PNG, kept in the repository for the tests that compare the window's icon with it.

#include "ui/qt/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir folder(QFile::decodeName(argv[1]));

    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!folder.mkpath(apps)
            || !orvanel::drawAppIcon(size).save(folder.filePath(apps + "/orvanel.png"), "PNG")) {
            std::fprintf(stderr, "draw_icon: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }

    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    if (!folder.mkpath(scalable)) {
        std::fprintf(stderr, "draw_icon: cannot make %s\n", qPrintable(scalable));
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(scalable + "/orvanel.svg"));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRectF(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Orvanel"));
    svg.setDescription(QStringLiteral("A checkpoint gate on a track map"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "draw_icon: cannot write the scalable icon\n");
        return 1;
    }
    orvanel::paintAppIcon(painter);
    return painter.end() ? 0 : 1;
}
