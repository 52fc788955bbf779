#include "main_window.h"
#include "qt_prompts.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanel");
    QApplication::setApplicationVersion(ORVANEL_VERSION);
    QGuiApplication::setDesktopFileName("orvanel");
    // Fusion honours the palette's colours on every desktop; some platform styles paint line
    // edits and lists in their own colours.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    orvanel::QtPrompts prompts;
    orvanel::MainWindow window(prompts);
    prompts.setOwner(&window);
    window.show();
    return QApplication::exec();
}
