// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calibration of the start-up instruction count: the program's window with the same
// controls from the same layout table, their fonts, colours, texts and tooltips, the legend
// lines and the lists' popup, in the same style with its pixmaps preloaded as the program does,
// and no logic behind any of them (no editor, no bindings): the program's twin, so that the
// ratio shows what the program's own work costs.

#include "ui/qt/legend_line.h"
#include "ui/qt/qt_colour.h"
#include "ui/qt/style_pixmaps.h"
#include "ui/qt/window_layout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

using namespace orvanel;

namespace {

QFont fontOf(const ControlFont &control)
{
    QFont font(control.face == Face::TimesNewRoman ? "Liberation Serif" : "Liberation Sans");
    font.setPixelSize(control.pixelSize);
    font.setBold(control.bold);
    font.setItalic(control.italic);
    return font;
}

QWidget *make(const ControlRow &row, QWidget *parent)
{
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Option:
        return new QRadioButton(text, parent);
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::Field:
        return new QLineEdit(parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::List:
        return new QListWidget(parent);
    case ControlKind::Image:
        break;
    }
    return new QWidget(parent);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    preloadStylePixmaps();
    QWidget window(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle("Calibration");
    window.resize(clientWidth, clientHeight);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, toQColor(colour::window));
    window.setPalette(background);
    for (const LineRow &row : layout::lines)
        new LegendLine(QLine(row.x1, row.y1, row.x2, row.y2), toQColor(row.colour), 1, &window);
    for (const ControlRow &row : layout::controls) {
        QWidget *parent
            = row.frame ? window.findChild<QWidget *>(QString::fromLatin1(row.frame)) : &window;
        QWidget *widget = make(row, parent ? parent : &window);
        widget->setObjectName(row.name);
        widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
        widget->setFont(fontOf(row.font));
        if (row.background || row.foreground) {
            QPalette palette = widget->palette();
            if (row.background)
                palette.setColor(QPalette::Window, toQColor(*row.background));
            if (row.foreground)
                palette.setColor(QPalette::WindowText, toQColor(*row.foreground));
            widget->setPalette(palette);
        }
        if (row.tooltip)
            widget->setToolTip(QString::fromUtf8(row.tooltip));
    }
    QMenu popup("RC&Edit", &window);
    for (const PopupEntryInfo &info : popupEntries) {
        if (*info.caption)
            popup.addAction(info.caption);
        else
            popup.addSeparator();
    }
    window.show();
    return app.exec();
}
