// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvanel {
namespace {

// Runs `answer` on the dialog once the modal dialog is up, from inside its own event loop.
template <typename Dialog> void whenShown(std::function<void(Dialog &)> answer)
{
    // Must be called before the prompt opens, because the prompt does not return until its dialog
    // is answered. The timer then polls every 5 ms from the dialog's event loop. Whatever the
    // answer captures by reference has to live until that dialog has closed.
    auto *timer = new QTimer;
    timer->setInterval(5);
    // Both captures are copies, since this function returns long before the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // The cast gives null when no modal widget is up or it is of another type, and polling
        // then simply goes on.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping before the answer runs makes each call answer one dialog only. Deletion is
        // deferred because this code is running inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// A copy of what the box showed, so the checks can run after the prompt has returned and without
// touching the box itself.
struct BoxSeen
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

BoxSeen seen(QMessageBox &box)
{
    // A box without a default button gives a null pointer here, which is recorded as NoButton.
    BoxSeen s { box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
        box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton };
    return s;
}

// Runs once for each answer, so a confirm that returned a fixed value would fail one of the two.
TEST(QtPrompts, ConfirmAsksYesOrNoWithTheWarningIconAndNoAsDefault)
{
    for (const bool yes : { false, true }) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QtPrompts prompts;
        BoxSeen s;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            // The properties are read before the click, which closes the box.
            s = seen(box);
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // The message comes first and the window title second, the reverse of the order in
        // BoxSeen.
        EXPECT_EQ(prompts.confirm("Are you sure?", "Clear all fields"), yes);
        EXPECT_EQ(s.title, "Clear all fields");
        EXPECT_EQ(s.text, "Are you sure?");
        EXPECT_EQ(s.icon, QMessageBox::Warning);
        EXPECT_EQ(s.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(s.defaultButton, QMessageBox::No);
    }
}

// Besides the three buttons, the keyboard is tried: Esc must count as Cancel, and Enter must
// trigger the default button, Save.
TEST(QtPrompts, AskSaveOffersSaveDiscardAndCancelWithSaveAsDefault)
{
    const struct
    {
        const char *name;
        std::function<void(QMessageBox &)> answer;
        SaveChoice choice;
    } cases[] = {
        { "Save", [](QMessageBox &box) { box.button(QMessageBox::Save)->click(); },
            SaveChoice::Save },
        { "Discard", [](QMessageBox &box) { box.button(QMessageBox::Discard)->click(); },
            SaveChoice::Discard },
        { "Cancel", [](QMessageBox &box) { box.button(QMessageBox::Cancel)->click(); },
            SaveChoice::Cancel },
        { "Esc", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
            SaveChoice::Cancel },
        { "Enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); },
            SaveChoice::Save },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QtPrompts prompts;
        BoxSeen s;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            s = seen(box);
            c.answer(box);
        });
        EXPECT_EQ(prompts.askSave("The track has changes.", "Orvanel"), c.choice);
        EXPECT_EQ(s.title, "Orvanel");
        EXPECT_EQ(s.text, "The track has changes.");
        EXPECT_EQ(s.icon, QMessageBox::Warning);
        EXPECT_EQ(s.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(s.defaultButton, QMessageBox::Save);
    }
}

// The second window is active in both rounds. With an owner set, the box must belong to the owner
// regardless; without one, it falls back to the active window.
TEST(QtPrompts, DialogsStandOverTheirWindowWhileAnotherIsActive)
{
    QWidget owner;
    QWidget other;
    owner.show();
    other.show();
    other.activateWindow();
    // Activation goes through the window system and may take a while, so the test waits instead of
    // assuming it has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    for (const bool set : { false, true }) {
        SCOPED_TRACE(set ? "with its window" : "without");
        QtPrompts prompts;
        if (set)
            prompts.setOwner(&owner);
        QWidget *parent = nullptr;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            // The parent has to be read while the box is up; afterwards only the pointer is
            // compared.
            parent = box.parentWidget();
            box.button(QMessageBox::Cancel)->click();
        });
        prompts.askSave("The track has changes.", "Orvanel");
        EXPECT_EQ(parent, set ? &owner : &other);
    }
}

TEST(QtPrompts, NoticeShowsOkOnlyAndNoIcon)
{
    QtPrompts prompts;
    BoxSeen s;
    whenShown<QMessageBox>([&](QMessageBox &box) {
        s = seen(box);
        box.button(QMessageBox::Ok)->click();
    });
    prompts.notice("Invalid Filetype", "Orvanel");
    EXPECT_EQ(s.title, "Orvanel");
    EXPECT_EQ(s.text, "Invalid Filetype");
    EXPECT_EQ(s.icon, QMessageBox::NoIcon);
    EXPECT_EQ(s.buttons, QMessageBox::Ok);
}

// A failure notice names the file by the bytes the file dialog gave for it; a name outside
// ASCII shows as the dialog showed it.
TEST(QtPrompts, NoticeShowsANonAsciiFileNameAsTheFileDialogGaveIt)
{
    const QString path = QString::fromUtf8("/home/jörg/Strecken/Grüße €.chk");
    const std::string message
        = "Cannot save " + QFile::encodeName(path).toStdString() + ": Permission denied";
    // In UTF-8, ö, ü and ß all start with the byte C3. Finding it shows that the encoding kept the
    // letters rather than replacing them, without which the test would not exercise the conversion
    // in notice.
    ASSERT_NE(message.find('\xC3'), std::string::npos) << "the name's bytes are not ASCII";
    QtPrompts prompts;
    BoxSeen s;
    whenShown<QMessageBox>([&](QMessageBox &box) {
        s = seen(box);
        box.button(QMessageBox::Ok)->click();
    });
    prompts.notice(message, "Orvanel");
    // Both sides are turned into UTF-8 from QString, so this compares the decoded text and not the
    // bytes passed in.
    EXPECT_EQ(s.text.toStdString(), ("Cannot save " + path + ": Permission denied").toStdString());
}

// Saves first and then opens, checking that one dialog object serves both. Its accept mode
// therefore has to be set anew for each use, as does the proposed name.
TEST(QtPrompts, FileDialogProposesTheNameAndAddsTheExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtPrompts prompts;

    QFileDialog *used = nullptr;
    QStringList filters;
    QString proposed;
    whenShown<QFileDialog>([&](QFileDialog &dialog) {
        used = &dialog;
        filters = dialog.nameFilters();
        // Asking for element 0 with value() gives an empty string if nothing is selected, where
        // indexing an empty list would be invalid.
        proposed = dialog.selectedFiles().value(0);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), "chk");
        dialog.setDirectory(folder.path());
        // The name is given without an extension, so the default suffix has to turn "track" into
        // "track.chk".
        dialog.selectFile("track");
        // QFileDialog declares accept() as protected while QDialog has it public, hence the cast.
        // The function is virtual, so the file dialog's own version still runs.
        static_cast<QDialog &>(dialog).accept();
    });
    const std::string saved = prompts.saveFileName("Checkpoint File (*.chk)", "Map1.chk");
    EXPECT_EQ(filters, QStringList { "Checkpoint File (*.chk)" });
    // Only the end of the path is checked, because the starting folder is not set by this test.
    EXPECT_TRUE(proposed.endsWith("/Map1.chk")) << proposed.toStdString();
    EXPECT_EQ(QString::fromStdString(saved), QDir(folder.path()).filePath("track.chk"));

    // The same dialog opens files, starting at the name it is given; cancelled, it gives "".
    QFile(QString::fromStdString(saved)).open(QIODevice::WriteOnly);
    QFileDialog *again = nullptr;
    QString start;
    whenShown<QFileDialog>([&](QFileDialog &dialog) {
        again = &dialog;
        start = dialog.selectedFiles().value(0);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    EXPECT_EQ(prompts.openFileName("Checkpoint File (*.chk)", saved), "");
    // The pointer serves only as an identity: the second prompt must reuse the first dialog.
    EXPECT_EQ(again, used);
    EXPECT_EQ(start, QString::fromStdString(saved));
}

TEST(QtPrompts, EveryDialogStandsOverTheOwnerWindow)
{
    QWidget owner;
    owner.show();
    QtPrompts prompts;
    prompts.setOwner(&owner);
    std::vector<QWidget *> parents;
    // Taking a plain QDialog lets one function handle both message boxes and the file dialog.
    // Rejecting closes each of them without needing a particular button.
    const auto record = [&](QDialog &dialog) {
        parents.push_back(dialog.parentWidget());
        dialog.reject();
    };
    // Each call answers a single dialog, so it is repeated before every prompt.
    whenShown<QDialog>(record);
    prompts.confirm("Are you sure?", "Clear all fields");
    whenShown<QDialog>(record);
    prompts.notice("Invalid Filetype", "Orvanel");
    whenShown<QDialog>(record);
    prompts.openFileName("Checkpoint File (*.chk)", "");
    // One entry per prompt, in call order. A dialog with no parent would show up as a null.
    EXPECT_EQ(parents, (std::vector<QWidget *> { &owner, &owner, &owner }));
}

// A file named on the command line or dropped sends the next dialog, Save's or Load's, to its
// folder; the dialog after that starts where the user left it.
TEST(QtPrompts, FileDialogStartsInTheFolderItIsSentTo)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
    QtPrompts prompts;
    QStringList proposed;
    // The proposal is recorded before the folder changes, so it shows where the dialog started and
    // not where the user went.
    const auto record = [&](QFileDialog &dialog) {
        proposed.push_back(dialog.selectedFiles().value(0));
        // The user goes to another folder before cancelling.
        dialog.setDirectory(elsewhere.path());
        dialog.reject();
    };
    // The folder is passed as encoded file name bytes, not as a QString.
    prompts.browseFrom(QFile::encodeName(folder.path()).toStdString());
    whenShown<QFileDialog>(record);
    prompts.saveFileName("Checkpoint File (*.chk)", "Map1.chk");
    whenShown<QFileDialog>(record);
    prompts.saveFileName("Checkpoint File (*.chk)", "Map1.chk");
    // The first dialog proposes Map1.chk in the folder it was sent to. The second proposes it in
    // the other folder, which shows that the request applies once and that even a cancelled dialog
    // keeps the user's last place.
    EXPECT_EQ(proposed,
        (QStringList { QDir(folder.path()).filePath("Map1.chk"),
            QDir(elsewhere.path()).filePath("Map1.chk") }));
}

} // namespace
} // namespace orvanel
