#include "command_line.h"

#include "orvanel_version.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

CommandLine parseCommandLine(const std::vector<std::string> &raw)
{
    QStringList arguments;
    for (const std::string &argument : raw)
        arguments.push_back(QFile::decodeName(QByteArray::fromStdString(argument)));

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
    if (!files.isEmpty()) {
        // The name's own bytes: one that is not UTF-8 does not survive the decoding. The file
        // comes after every option, and no option decodes to the same text.
        for (std::size_t i = raw.size(); i-- > 1 && !result.checkpointFile;) {
            if (arguments[static_cast<qsizetype>(i)] == files.constFirst())
                result.checkpointFile = raw[i];
        }
    }
    return result;
}

} // namespace orvanel
