// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "orvanel_version.h"

#include <QCommandLineParser>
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

// The options that QGuiApplication and QApplication read themselves, with and without a value.
constexpr const char *qtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
    "display", "geometry", "style", "stylesheet" };
constexpr const char *qtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };

} // namespace

QString versionText()
{
    return QStringLiteral("Orvanel " ORVANEL_VERSION "\n"
                          "Copyright (C) 2026 The Orvanel developers\n"
                          "License GPLv3+: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

QString contactLines(std::string_view bugTracker, std::string_view homepage)
{
    QString lines;
    if (!bugTracker.empty())
        lines += QStringLiteral("\nReport bugs to: %1\n")
                     .arg(QString::fromUtf8(bugTracker.data(), qsizetype(bugTracker.size())));
    if (!homepage.empty())
        lines += QStringLiteral("%1Orvanel home page: <%2>\n")
                     .arg(lines.isEmpty() ? QStringLiteral("\n") : QString(),
                         QString::fromUtf8(homepage.data(), qsizetype(homepage.size())));
    return lines;
}

CommandLine parseCommandLine(const std::vector<std::string> &raw)
{
    // Latin-1 maps each byte to one character and back: the names keep their own bytes, whatever
    // their encoding, and every option is ASCII.
    QStringList arguments;
    for (const std::string &argument : raw)
        arguments.push_back(QString::fromLatin1(argument.data(), qsizetype(argument.size())));

    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-session ID", which the session manager passes
    // when it restarts the program); the application object takes them later.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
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
        result.standardOutput = usageText(parser, arguments)
            + contactLines(ORVANEL_BUGTRACKER_URL, ORVANEL_HOMEPAGE_URL);
        return result;
    }
    if (parser.isSet(version)) {
        result.startWindow = false;
        result.standardOutput = versionText();
        return result;
    }
    if (parser.isSet(heightMap))
        result.heightMapFile = parser.value(heightMap).toLatin1().toStdString();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Only one FILE can be opened."));
    if (!files.isEmpty())
        result.checkpointFile = files.constFirst().toLatin1().toStdString();
    return result;
}

} // namespace orvanel
