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
    const QCommandLineOption heightMap(QStringLiteral("heightmap"),
        QStringLiteral("Load HEIGHTMAP (PNG, BMP, PGM or raw, 256 × 256) as the track's height "
                       "map."),
        QStringLiteral("HEIGHTMAP"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(heightMap);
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
    if (parser.isSet(heightMap)) {
        // The name's own bytes, as for FILE: from the argument after the option, or after its
        // "="; the last one counts, as for the parser.
        const QString value = parser.value(heightMap);
        const QString joined = QStringLiteral("--heightmap=");
        for (std::size_t i = 1; i < raw.size(); ++i) {
            const QString &argument = arguments[static_cast<qsizetype>(i)];
            if (argument == QStringLiteral("--heightmap") && i + 1 < raw.size()
                && arguments[static_cast<qsizetype>(i + 1)] == value)
                result.heightMapFile = raw[i + 1];
            else if (argument == joined + value)
                result.heightMapFile = raw[i].substr(static_cast<std::size_t>(joined.size()));
        }
        if (!result.heightMapFile)
            result.heightMapFile = QFile::encodeName(value).toStdString();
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
