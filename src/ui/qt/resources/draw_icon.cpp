// Writes the window icon to the PNG that is installed with the program. The PNG is committed;
// run this again only after changing the picture in app_icon.cpp:
//   draw_icon src/ui/qt/resources/orvanel.png

#include "ui/qt/app_icon.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    return orvanel::drawAppIcon().save(argv[1], "PNG") ? 0 : 1;
}
