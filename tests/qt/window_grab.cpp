// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs one X window's contents from the X server of $DISPLAY, writes them as a PNG and prints
// the colour of each point asked for, one "x,y r g b" line each, in window coordinates.
//
//   window_grab WINDOW_ID[:WxH] OUTPUT.png|- [X,Y ...]
//
// With :WxH only the window's top-left W x H pixels are grabbed (the root window's, for a
// picture of several windows side by side).

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID[:WxH] OUTPUT.png|- [X,Y ...]\n", argv[0]);
        return 2;
    }
    // The window lives in a real X server; the grab must come from there.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    char *rest = nullptr;
    const WId window = std::strtoul(argv[1], &rest, 0);
    int width = -1;
    int height = -1;
    if (*rest == ':' && std::sscanf(rest + 1, "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "window_grab: no size in %s\n", argv[1]);
        return 2;
    }
    const QImage image
        = QGuiApplication::primaryScreen()->grabWindow(window, 0, 0, width, height).toImage();
    if (image.isNull()) {
        std::fprintf(stderr, "window_grab: nothing grabbed from window %s\n", argv[1]);
        return 1;
    }
    if (QByteArray(argv[2]) != "-" && !image.save(argv[2], "PNG")) {
        std::fprintf(stderr, "window_grab: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || !image.rect().contains(x, y)) {
            std::fprintf(stderr, "window_grab: no point %s in a %dx%d grab\n", argv[i],
                image.width(), image.height());
            return 1;
        }
        const QColor c = image.pixelColor(x, y);
        std::printf("%d,%d %d %d %d\n", x, y, c.red(), c.green(), c.blue());
    }
    return 0;
}
