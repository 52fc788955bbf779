#include "command_line.h"
#include "main_window.h"
#include "qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Parsed before the application object exists: --help, --version and a usage error need no
    // display, and no window opens for them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QFile::decodeName(argv[i]));
    const orvanel::CommandLine command = orvanel::parseCommandLine(arguments);
    if (!command.startWindow) {
        std::fputs(command.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
        return command.exitStatus;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanel");
    QApplication::setApplicationVersion(ORVANEL_VERSION);
    QGuiApplication::setDesktopFileName("orvanel");
    // Fusion honours the palette's colours on every desktop; some platform styles paint line
    // edits and lists in their own colours.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    orvanel::QtPrompts prompts;
    orvanel::MainWindow window(prompts);
    window.show();
    if (command.checkpointFile) {
        // Once the window is up, so that a refusal shows its message over it. Absolute, so that
        // the next Load dialog starts at it wherever the dialog browses.
        const std::string path
            = QFile::encodeName(QFileInfo(*command.checkpointFile).absoluteFilePath())
                  .toStdString();
        QTimer::singleShot(0, &window, [&window, path] { window.editor().loadFile(path); });
    }
    return QApplication::exec();
}
