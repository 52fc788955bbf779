// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace orvanel {

namespace {

// Messages carry file names as the file dialog gave them (QFile::encodeName, UTF-8 here), so
// they are read back as UTF-8; the program's own texts are ASCII.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

QtPrompts::~QtPrompts()
{
    delete m_fileDialog.data();
}

void QtPrompts::setOwner(QWidget *window)
{
    m_owner = window;
}

QWidget *QtPrompts::owner() const
{
    // Every question is about the main window's track, also when the track map is active, and
    // before the window manager has activated the main window (a file named on the command line).
    if (m_owner && m_owner->isVisible())
        return m_owner;
    return QApplication::activeWindow();
}

int QtPrompts::runModal(QDialog &dialog) const
{
    const QPointer<QWidget> window = owner();
    const int result = dialog.exec();
    // Enter in the file name box closes the dialog from inside the name completer's key
    // handling. On X11 the box still has the focus then (the server reports the change later),
    // so the completer leaves its popup up, where it would swallow the next click.
    for (QWidget *popup = QApplication::activePopupWidget(); popup && popup->isVisible();
         popup = QApplication::activePopupWidget())
        popup->hide();
    // Without a window manager nobody hands the focus back: keys would go nowhere.
    if (window && window->isVisible())
        window->activateWindow();
    return result;
}

bool QtPrompts::confirm(const std::string &message, const std::string &title)
{
    QMessageBox box(QMessageBox::Warning, text(title), text(message),
        QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::No);
    return runModal(box) == QMessageBox::Yes;
}

SaveChoice QtPrompts::askSave(const std::string &message, const std::string &title)
{
    QMessageBox box(QMessageBox::Warning, text(title), text(message),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner());
    box.setDefaultButton(QMessageBox::Save);
    switch (runModal(box)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        // Cancel, Esc, and the box's own close button.
        return SaveChoice::Cancel;
    }
}

void QtPrompts::notice(const std::string &message, const std::string &title)
{
    QMessageBox box(QMessageBox::NoIcon, text(title), text(message), QMessageBox::Ok, owner());
    runModal(box);
}

std::string QtPrompts::saveFileName(const std::string &filter, const std::string &proposed)
{
    return runFileDialog(true, filter, proposed);
}

std::string QtPrompts::openFileName(const std::string &filter, const std::string &current)
{
    return runFileDialog(false, filter, current);
}

void QtPrompts::browseFrom(const std::string &folder)
{
    m_startFolder = folder;
}

QFileDialog &QtPrompts::fileDialog()
{
    if (!m_fileDialog) {
        m_fileDialog = new QFileDialog(owner());
        m_fileDialog->setObjectName("cdbFile");
        // Added to a name typed without an extension.
        m_fileDialog->setDefaultSuffix("chk");
    }
    return *m_fileDialog;
}

std::string QtPrompts::runFileDialog(bool save, const std::string &filter, const std::string &name)
{
    QFileDialog &dialog = fileDialog();
    dialog.setWindowTitle(save ? "Save" : "Load");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(text(filter));
    // Before the name: a proposed name without a folder (Save's) is then taken in this one.
    if (!m_startFolder.empty()) {
        dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(m_startFolder)));
        m_startFolder.clear();
    }
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

} // namespace orvanel
