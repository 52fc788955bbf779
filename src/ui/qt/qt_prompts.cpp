#include "qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace orvanel {

namespace {

// Message texts are the program's own (ASCII); file names are the file system's bytes.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

QtPrompts::~QtPrompts()
{
    delete m_fileDialog.data();
}

QWidget *QtPrompts::dialogParent() const
{
    // Every question is about the main window's track, also when another window of the
    // program is active (closing the main window from the track map, say), and before the
    // window manager has activated it (a file named on the command line).
    if (m_window && m_window->isVisible())
        return m_window;
    return QApplication::activeWindow();
}

bool QtPrompts::confirm(const std::string &message, const std::string &title)
{
    QMessageBox box(QMessageBox::Warning, text(title), text(message),
        QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtPrompts::askSave(const std::string &message, const std::string &title)
{
    QMessageBox box(QMessageBox::Warning, text(title), text(message),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, dialogParent());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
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
    QMessageBox box(
        QMessageBox::NoIcon, text(title), text(message), QMessageBox::Ok, dialogParent());
    box.exec();
}

std::string QtPrompts::saveFileName(const std::string &filter, const std::string &proposed)
{
    return runFileDialog(true, filter, proposed);
}

std::string QtPrompts::openFileName(const std::string &filter, const std::string &current)
{
    return runFileDialog(false, filter, current);
}

QFileDialog &QtPrompts::fileDialog()
{
    if (!m_fileDialog) {
        m_fileDialog = new QFileDialog(dialogParent());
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
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

} // namespace orvanel
