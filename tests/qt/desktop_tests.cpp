// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvanel_version.h"
#include "ui/qt/command_line.h"
#include "ui/qt/field_edit.h"
#include "window_fixture.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace orvanel {
namespace {

using WindowDesktop = testing::WindowTest;
using Rows = std::vector<QString>;

// Runs the parser on whole argument lists, with the program's name first as main gets it. The
// result carries the decision to start, the file names, the exit status and the texts for both
// outputs, so the cases need no process of their own. The status is 0 where the window starts or a
// question such as --version is answered, and 2 where the arguments can't be used.
TEST(CommandLine, StartsTheWindowOrExitsWithTheRightTextAndStatus)
{
    // As GNU programs give it: the version first, then the copyright and the licence.
    const QString versionText = "Orvanel " PROJECT_VERSION_TEXT "\n"
                                "Copyright (C) 2026 The Orvanel developers\n"
                                "License GPLv3+: GNU GPL version 3 or later "
                                "<https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";
    struct Case
    {
        const char *name;
        // A literal with a byte escape must end where the next letter is a hex digit: in one
        // piece, \xdf followed by the e of the name would be read as the single escape \xdfe.
        std::vector<std::string> arguments;
        bool startWindow;
        // Plain bytes and not a QString, since a file name need not be valid UTF-8 and decoding it
        // could lose what tells it from another.
        std::optional<std::string> file;
        int exitStatus;
        QString output; // the exact standard output, or its start for the usage
        QString error; // the start of standard error
        // Last and with a default, so the cases without a height map can leave it out.
        std::optional<std::string> heightMap = std::nullopt;
    } cases[] = {
        { "no argument", { "orvanel" }, true, std::nullopt, 0, "", "" },
        { "a file", { "orvanel", "track.chk" }, true, "track.chk", 0, "", "" },
        // Not UTF-8: the bytes come through as they are.
        { "a Latin-1 file name",
            { "orvanel",
                "Stra\xdf"
                "e.chk" },
            true,
            "Stra\xdf"
            "e.chk",
            0, "", "" },
        { "a file named like an option, after --", { "orvanel", "--", "--version" }, true,
            "--version", 0, "", "" },
        { "--version", { "orvanel", "--version" }, false, std::nullopt, 0, versionText, "" },
        { "-v", { "/usr/bin/orvanel", "-v" }, false, std::nullopt, 0, versionText, "" },
        { "--help", { "/usr/bin/orvanel", "--help" }, false, std::nullopt, 0,
            "Usage: orvanel [options] [FILE]\n", "" },
        { "-h after a file", { "orvanel", "a.chk", "-h" }, false, std::nullopt, 0,
            "Usage: orvanel [options] [FILE]\n", "" },
        { "an unknown option", { "orvanel", "--bogus" }, false, std::nullopt, 2, "",
            "orvanel: Unknown option 'bogus'.\nUsage: orvanel [options] [FILE]\n" },
        { "an unknown short option", { "orvanel", "-x", "a.chk" }, false, std::nullopt, 2, "",
            "orvanel: Unknown option 'x'.\nUsage: orvanel [options] [FILE]\n" },
        { "two files", { "orvanel", "a.chk", "b.chk" }, false, std::nullopt, 2, "",
            "orvanel: Only one FILE can be opened.\nUsage: orvanel [options] [FILE]\n" },
        { "a height map", { "orvanel", "--heightmap", "valley.png" }, true, std::nullopt, 0, "", "",
            "valley.png" },
        { "a height map with =, and a file", { "orvanel", "--heightmap=valley.raw", "a.chk" }, true,
            "a.chk", 0, "", "", "valley.raw" },
        { "a Latin-1 height map name",
            { "orvanel", "--heightmap",
                "H\xf6he"
                ".pgm" },
            true, std::nullopt, 0, "", "",
            "H\xf6he"
            ".pgm" },
        { "the last height map counts", { "orvanel", "--heightmap", "a.png", "--heightmap=b.png" },
            true, std::nullopt, 0, "", "", "b.png" },
        // Two names that no UTF-8 decoding tells apart: each keeps its own bytes.
        { "Latin-1 names for the file and the height map",
            { "orvanel", "\xfe.chk", "--heightmap", "\xff.chk" }, true, "\xfe.chk", 0, "", "",
            "\xff.chk" },
        // The application object takes Qt's own options, such as the session manager's.
        { "Qt's own options",
            { "orvanel", "-session", "1234", "-platform", "xcb", "-reverse", "a.chk" }, true,
            "a.chk", 0, "", "" },
        { "--heightmap without its FILE", { "orvanel", "--heightmap" }, false, std::nullopt, 2, "",
            "orvanel: Missing value after '--heightmap'.\nUsage: orvanel [options] [FILE]\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.startWindow, c.startWindow);
        EXPECT_EQ(parsed.checkpointFile, c.file);
        EXPECT_EQ(parsed.heightMapFile, c.heightMap);
        EXPECT_EQ(parsed.exitStatus, c.exitStatus);
        if (c.output.startsWith("Usage:"))
            EXPECT_TRUE(parsed.standardOutput.startsWith(c.output))
                << parsed.standardOutput.toStdString();
        else
            EXPECT_EQ(parsed.standardOutput, c.output);
        // An empty expectation needs a branch of its own: each text starts with the empty one, so
        // startsWith would pass whatever was written.
        if (c.error.isEmpty())
            EXPECT_TRUE(parsed.standardError.isEmpty()) << parsed.standardError.toStdString();
        else
            EXPECT_TRUE(parsed.standardError.startsWith(c.error))
                << parsed.standardError.toStdString();
    }
    // The usage lists every option and the argument.
    const QString usage = parseCommandLine({ "orvanel", "--help" }).standardOutput;
    for (const char *part : { "-h, --help", "-v, --version", "--heightmap <HEIGHTMAP>", "FILE" })
        EXPECT_TRUE(usage.contains(part)) << part;
    EXPECT_FALSE(usage.contains("session")) << "Qt's own options stay out of the usage";
}

// The addresses are passed in as arguments, so all four combinations are checked in one build,
// whichever addresses it was configured with.
TEST(CommandLine, HelpEndsWithTheAddressesThatAreSet)
{
    struct Case
    {
        const char *name;
        const char *bugTracker;
        const char *homepage;
        QString lines;
    } cases[] = {
        { "neither", "", "", "" },
        { "the bug tracker", "https://bugs.test/orvanel", "",
            "\nReport bugs to: https://bugs.test/orvanel\n" },
        { "the home page", "", "https://orvanel.test/",
            "\nOrvanel home page: <https://orvanel.test/>\n" },
        { "both", "https://bugs.test/orvanel", "https://orvanel.test/",
            "\nReport bugs to: https://bugs.test/orvanel\nOrvanel home page: "
            "<https://orvanel.test/>\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An address that is empty drops its line. With both empty the result is empty too,
        // without the line break that otherwise sets the block apart from the text before it.
        EXPECT_EQ(contactLines(c.bugTracker, c.homepage), c.lines);
    }
    // --help ends with the lines of the addresses this build was configured with.
    const QString help = parseCommandLine({ "orvanel", "--help" }).standardOutput;
    // The last words of the text before the addresses are part of the match. With no address set,
    // contactLines gives an empty text, and each text ends with that, so the check would prove
    // nothing without them.
    EXPECT_TRUE(help.endsWith(
        "as LOAD opens one.\n" + contactLines(ORVANEL_BUGTRACKER_URL, ORVANEL_HOMEPAGE_URL)))
        << help.toStdString();
}

// Adds a temporary folder with three checkpoint files to the window fixture: one that loads and
// two that are refused, the second for an entry line of 4097 characters. The folder and what the
// tests save in it are removed with the fixture.
class DesktopWindow : public WindowDesktop
{
protected:
    void SetUp() override
    {
        WindowDesktop::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The count line announces two race entries and one other, so the next three lines go to
        // the lists in that order, and a blank line ends the file. Saved files are compared in the
        // same form, with CR LF line ends.
        write("good.chk", "2 1\r\nrace one\r\nrace two\r\nother\r\n\r\n");
        write("refused.chk", "12345678\r\n");
        write("long entry.chk", "1 0\r\n" + QByteArray(4097, 'x') + "\r\n");
    }

    // A fresh window, as the program opens it, with fresh answers.
    void reopen()
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist and share the same prompts.
        window = std::make_unique<MainWindow>(prompts);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Assigned into the object the window was given, so window and test go on sharing it.
        // Answers set before a reopen are lost, which is why the tests set theirs after it.
        prompts = testing::FakePrompts {};
    }

    QString path(const char *name) const { return folder.filePath(name); }
    // Replaces what the file held, since WriteOnly empties an existing file first. The bytes go
    // out as given, without any translation of line ends.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

// The program hands a file named on its command line to this entry, once the window is up.
TEST_F(DesktopWindow, NamedFileOpensAsLoadDoesAndTheNextLoadStartsThere)
{
    struct Case
    {
        const char *name;
        const char *file;
        Rows race, other;
        // A file that can't be loaded leaves the new window's count line in its starting form with
        // two spaces, while a load writes the counts with one.
        QString count;
        std::string notice; // the exact text, or a part of it
    } cases[] = {
        { "a good file", "good.chk", { "race one", "race two" }, { "other" }, "2 1", "" },
        { "a refused file", "refused.chk", {}, {}, "0  0", "Invalid Filetype" },
        { "an entry line too long", "long entry.chk", {}, {}, "0  0", "Invalid Filetype" },
        { "a missing file", "missing.chk", {}, {}, "0  0", "No such file or directory" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const std::string file = path(c.file).toStdString();
        window->editor().loadFile(file);
        EXPECT_EQ(rows(list("lstRace")), c.race);
        EXPECT_EQ(rows(list("lstOther")), c.other);
        EXPECT_EQ(field("chkCount")->text(), c.count);
        const auto notices = prompts.notices();
        if (c.notice.empty()) {
            EXPECT_TRUE(notices.empty());
        } else {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].title, "Orvanel");
            EXPECT_NE(notices[0].text.find(c.notice), std::string::npos) << notices[0].text;
        }
        QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
        ASSERT_EQ(prompts.asked.back().kind, "open");
        // The fake prompts keep the place where the open dialog starts as its title. It must be
        // the file just named, also when that file was refused or missing.
        EXPECT_EQ(prompts.asked.back().title, file);
    }
}

// A drag of local files, as a file manager starts it: each name's bytes percent-encoded.
struct Drag
{
    explicit Drag(const std::vector<std::string> &paths)
    {
        QList<QUrl> urls;
        QStringList names;
        for (const std::string &path : paths) {
            const QByteArray bytes = QByteArray::fromStdString(path);
            // Encoded from the raw bytes, so the byte \xdf travels as %DF and comes back
            // unchanged. Slashes are left as they are, so the URL keeps its path.
            urls.push_back(QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/")));
            names.push_back(QString::fromLocal8Bit(bytes));
        }
        data.setUrls(urls);
        // File managers send the names as text too, which a field would take.
        data.setText(names.join('\n'));
    }
    // The events take its address, so the Drag must live until the last of them has been handled.
    QMimeData data;
};

// Sends the events of a drag by hand: an enter to the field under the pointer, an enter to the
// window, then the drop on the window. A single file is loaded or refused as Load would do it,
// several give one message and load nothing, and the field's text stays as it was.
TEST_F(DesktopWindow, DroppingOneFileLoadsItAndSeveralLoadNone)
{
    const auto file = [this](const char *name) { return path(name).toStdString(); };
    // A name in Latin-1, which no UTF-8 decoding keeps.
    const std::string latin1 = file("Stra")
        + "\xdf"
          "e.chk";
    {
        // Opened by its bytes, since a QString name would be encoded again on the way and might
        // name another file.
        std::FILE *out = std::fopen(latin1.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("1 0\r\nrace \xdf\r\n", out);
        std::fclose(out);
    }
    // The track holds this entry before the first drop, and the cases run on the same window. The
    // drops that load nothing come first and must leave it in place; the good file then replaces
    // it.
    const QString entry = plotAt(5);
    struct Case
    {
        const char *name;
        std::vector<std::string> files;
        Rows race;
        std::string notice;
    } cases[] = {
        { "two files", { file("good.chk"), file("refused.chk") }, { entry },
            "Drop one checkpoint file at a time. None of the 2 files was loaded." },
        { "a refused file", { file("refused.chk") }, { entry }, "Invalid Filetype" },
        { "one good file", { file("good.chk") }, { "race one", "race two" }, "" },
        { "a name that is not UTF-8", { latin1 }, { QString::fromLatin1("race \xdf") }, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record of the prompts alone, since the track goes on from one case to the
        // next.
        prompts.asked.clear();
        Drag drag(c.files);
        QWidget *target = field("X1val");
        const QPoint at = target->rect().center();
        const QString fieldText = field("X1val")->text();

        // The field passes the drag on, and the window takes it.
        QDragEnterEvent enter(at, Qt::CopyAction, &drag.data, Qt::LeftButton, Qt::NoModifier);
        // A drag enter that the field does not accept is offered to its parents in turn, so the
        // acceptance seen here may come from the window above it.
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        // The same point in the window's coordinates, as an event's position is relative to the
        // widget it is sent to.
        QDragEnterEvent windowEnter(target->mapTo(window.get(), at), Qt::CopyAction, &drag.data,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &windowEnter);
        ASSERT_TRUE(windowEnter.isAccepted());
        QDropEvent drop(QPointF(target->mapTo(window.get(), at)), Qt::CopyAction, &drag.data,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Loaded, or refused with a message, only once the drop has ended.
        EXPECT_TRUE(prompts.asked.empty());
        // The drop has only put off the load, and this turn of the event loop runs it. Without it
        // the checks below would still see the old track.
        QApplication::processEvents();

        EXPECT_EQ(rows(list("lstRace")), c.race);
        EXPECT_EQ(field("X1val")->text(), fieldText);
        const auto notices = prompts.notices();
        EXPECT_EQ(prompts.asked.size(), notices.size()) << "no dialog but the message";
        if (c.notice.empty()) {
            EXPECT_TRUE(notices.empty());
        } else {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].text, c.notice);
        }
    }

    // The window takes no text; a field alone takes text but passes files on.
    QMimeData text;
    text.setText("12");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Has no parent that could accept the drag in its place, so the answer seen below is the
    // field's own.
    FieldEdit alone;
    for (const bool files : { false, true }) {
        SCOPED_TRACE(files ? "files" : "text");
        Drag drag({ path("good.chk").toStdString() });
        QDragEnterEvent fieldEnter(QPoint(5, 5), Qt::CopyAction, files ? &drag.data : &text,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&alone, &fieldEnter);
        EXPECT_EQ(fieldEnter.isAccepted(), !files);
    }
}

// Closes a changed window once for each answer. It closes when the track was saved or the changes
// are given up; a cancelled dialog, a write that fails or Cancel keeps it open. Without a change
// it closes and asks nothing.
TEST_F(DesktopWindow, ClosingAChangedTrackAsksFirst)
{
    struct Case
    {
        const char *name;
        bool change;
        std::optional<SaveChoice> answer;
        // An empty name is the answer of a dialog that was cancelled.
        std::string file; // the save dialog's answer
        bool closes;
    } cases[] = {
        { "no change", false, std::nullopt, "", true },
        { "Save", true, SaveChoice::Save, path("saved.chk").toStdString(), true },
        { "Save cancelled", true, SaveChoice::Save, "", false },
        { "Save that fails", true, SaveChoice::Save, path("none/saved.chk").toStdString(), false },
        { "Discard", true, SaveChoice::Discard, "", true },
        { "Cancel", true, SaveChoice::Cancel, "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the answers are set, since it puts empty prompts in their place.
        reopen();
        QString entry;
        if (c.change)
            entry = plotAt(9);
        if (c.answer)
            prompts.saveAnswers = { *c.answer };
        prompts.fileAnswers = { c.file };

        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
        if (!c.answer) {
            EXPECT_TRUE(prompts.asked.empty());
            continue;
        }
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked[0].kind, "askSave");
        EXPECT_EQ(prompts.asked[0].text,
            "The track has changes that are not saved. Save them before closing?");
        EXPECT_EQ(prompts.asked[0].title, "Orvanel");
        // The list can still be read after a close, which hides the window but does not destroy
        // it: the fixture's pointer owns it. The entry must be there whatever the answer was.
        EXPECT_EQ(rows(list("lstRace")), Rows { entry });
        // Made a std::string, since two plain character pointers would be compared by address and
        // not by text.
        if (c.name == std::string("Save")) {
            QFile saved(QString::fromStdString(c.file));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), ("1 0\r\n" + entry + "\r\n\r\n").toLatin1());
        }
        // The folder named none does not exist, so the file can't be created and one message
        // follows the question.
        if (c.name == std::string("Save that fails")) {
            EXPECT_EQ(prompts.notices().size(), 1u);
        }
    }
}

// Save in the close question writes where the track came from, without a dialog.
TEST_F(DesktopWindow, ClosingSavesToTheTracksFile)
{
    // The failing case loads a file from this folder and then removes the folder with it, so the
    // track has a file name but the save has nowhere to write.
    QDir(folder.path()).mkdir("sub");
    const std::string good = path("good.chk").toStdString();
    const std::string inSub = path("sub/track.chk").toStdString();
    struct Case
    {
        const char *name;
        std::function<void()> open; // how the track got its file, if it has one
        std::string saveAnswer; // the Save dialog's answer, when one opens
        bool closes;
        // The kinds of prompt in the order they came. A "save" among them means that a file dialog
        // opened, which is expected only for the track that has no file yet.
        std::vector<std::string> asked;
        std::string written; // the file that then holds the track
    } cases[] = {
        { "loaded, changed, Save",
            [&] {
                prompts.fileAnswers = { good };
                QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
            },
            "", true, { "askSave" }, good },
        { "an unnamed track", [] {}, path("new.chk").toStdString(), true, { "askSave", "save" },
            path("new.chk").toStdString() },
        { "a write that fails",
            [&] {
                write("sub/track.chk", "0 0\r\n\r\n");
                window->editor().loadFile(inSub);
                QDir(path("sub")).removeRecursively();
            },
            "", false, { "askSave", "notice" }, "" },
        // As the program hands it a FILE named on its command line.
        { "named on the command line, changed, Save", [&] { window->editor().loadFile(good); }, "",
            true, { "askSave" }, good },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since those that save to this file leave their plotted entry
        // in it.
        write("good.chk", "2 1\r\nrace one\r\nrace two\r\nother\r\n\r\n");
        reopen();
        // Must run after the reopen, as it loads into the new window, and before the plot, as a
        // load replaces the track and would take the change away with it.
        c.open();
        const QString entry = plotAt(9);
        // Forgets the prompts from opening the track, such as Load's own dialog, so that only
        // those of the close are compared.
        prompts.asked.clear();
        prompts.saveAnswers = { SaveChoice::Save };
        prompts.fileAnswers = { c.saveAnswer };

        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
        std::vector<std::string> kinds;
        for (const auto &a : prompts.asked)
            kinds.push_back(a.kind);
        EXPECT_EQ(kinds, c.asked);
        if (c.written.empty())
            continue;
        QFile saved(QString::fromStdString(c.written));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // In good.chk the plotted entry follows the two loaded race entries and stands before the
        // other one, which makes the counts 3 and 1. The unnamed track holds the plotted entry
        // alone, so its counts are 1 and 0.
        const QByteArray race = c.written == good ? "race one\r\nrace two\r\n" : "";
        const QByteArray other = c.written == good ? "other\r\n" : "";
        const QByteArray count = c.written == good ? "3 1" : "1 0";
        EXPECT_EQ(
            saved.readAll(), count + "\r\n" + race + entry.toLatin1() + "\r\n" + other + "\r\n");
    }
}

} // namespace
} // namespace orvanel
