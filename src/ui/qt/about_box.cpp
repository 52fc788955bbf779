// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_box.h"

#include "command_line.h"
#include "orvanel_version.h"

#include <QMessageBox>

namespace orvanel {

QString aboutText(std::string_view homepage)
{
    QString text = versionText();
    if (!homepage.empty()) {
        text += QStringLiteral("\nHome page: %1\n")
                    .arg(QString::fromUtf8(homepage.data(), qsizetype(homepage.size())));
    }
    return text.trimmed();
}

void showAbout(QWidget *over)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Orvanel"),
        aboutText(ORVANEL_HOMEPAGE_URL), QMessageBox::Ok, over);
    box.setObjectName("aboutBox");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace orvanel
