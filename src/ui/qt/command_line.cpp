#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace orvanel {

namespace {

// The parser names the program after the application object's first argument, or a
// placeholder without one; the usage names it the same way in either case.
QString usageText(const QCommandLineParser &parser, const QStringList &arguments)
{
    QString text = parser.helpText();
    const QString name = arguments.isEmpty() ? QStringLiteral("orvanel")
                                             : QFileInfo(arguments.constFirst()).fileName();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
    if (text.startsWith(usage) && options > usage.size())
        text.replace(usage.size(), options - usage.size(), name);
    return text;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lays out checkpoint gates on a track map and saves them as checkpoint "
                       "files."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and quit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("A checkpoint file (.chk) to open, as LOAD opens one."),
        QStringLiteral("[FILE]"));

    CommandLine result;
    const auto usageError = [&](const QString &message) {
        result.startWindow = false;
        result.exitStatus = usageErrorStatus;
        result.standardError = QStringLiteral("orvanel: ") + message + QLatin1Char('\n')
            + usageText(parser, arguments);
        return result;
    };

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        result.startWindow = false;
        result.standardOutput = usageText(parser, arguments);
        return result;
    }
    if (parser.isSet(version)) {
        result.startWindow = false;
        result.standardOutput = QStringLiteral("Orvanel " ORVANEL_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Only one FILE can be opened."));
    if (!files.isEmpty())
        result.checkpointFile = files.constFirst();
    return result;
}

} // namespace orvanel
