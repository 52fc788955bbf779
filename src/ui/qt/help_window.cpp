// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include "ui/key_help.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvanel {

namespace {

QString escaped(const char *text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

void appendPlace(QString &html, HelpPlace place, HelpInput input)
{
    bool any = false;
    for (const HelpRow &row : helpRows) {
        if (row.place != place || row.input != input)
            continue;
        if (!any) {
            html += QStringLiteral("<h3>%1: %2</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                        .arg(escaped(helpPlaceName(place)),
                            input == HelpInput::Key ? QStringLiteral("keys")
                                                    : QStringLiteral("mouse"));
            any = true;
        }
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(escaped(row.keys), escaped(row.action));
    }
    if (any)
        html += QStringLiteral("</table>");
}

} // namespace

QString HelpWindow::page()
{
    QString html = QStringLiteral("<h2>Orvanel Help</h2>");
    for (const HelpPlace place : { HelpPlace::BothWindows, HelpPlace::MainWindow,
             HelpPlace::TrackMap, HelpPlace::DriverView }) {
        appendPlace(html, place, HelpInput::Key);
        appendPlace(html, place, HelpInput::Mouse);
    }
    html += QStringLiteral("<h3>The route check's findings</h3>"
                           "<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const FindingHelp &finding : findingHelp) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(escaped(finding.name), escaped(finding.meaning));
    }
    html += QStringLiteral("</table>");
    return html;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("helpWindow");
    setWindowTitle(QStringLiteral("Orvanel Help"));
    // A help window: closing it neither ends the program nor stands in the way of its end.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_text = new QTextBrowser(this);
    m_text->setObjectName("helpText");
    m_text->setAccessibleName(QStringLiteral("Keys, mouse actions and findings"));
    m_text->setOpenLinks(false);
    m_text->setHtml(page());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(640, 560);
}

} // namespace orvanel
