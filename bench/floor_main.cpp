// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the whole program is measured against: a bare Qt window of the program's size
// with one label and one line edit, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle("Floor");
    window.resize(530, 282);
    QLabel label("Label", &window);
    label.setGeometry(8, 8, 120, 17);
    QLineEdit edit(&window);
    edit.setGeometry(8, 32, 120, 20);
    window.show();
    return app.exec();
}
