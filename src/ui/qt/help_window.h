// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace orvanel {

// "Orvanel Help": every key and mouse action of both windows and the route check's findings,
// from the help table. Closing it only hides it.
class HelpWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent);

    QTextBrowser &text() const { return *m_text; }

    // The help as one HTML page, as the window shows it.
    static QString page();

private:
    QTextBrowser *m_text = nullptr;
};

} // namespace orvanel
