// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace orvanel {
namespace {

using WindowFiles = testing::WindowTest;
using Rows = std::vector<QString>;

// The tests compare these with preview pixels for exact equality, so a marker drawn with blended
// edges would not match at the sampled point.
const QColor markerRed(192, 0, 0);
const QColor background(212, 208, 200);

// A file that cannot be opened gives the same empty array as an empty one, so a save that wrote
// nothing fails in the caller's comparison of bytes. The file is opened without QIODevice::Text,
// which keeps "\r\n" as two bytes on all platforms.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(WindowFiles, NewAnsweredNoChangesNothing)
{
    const QString entry = plotAt(3);
    // The answer has to be in place before the click, because mouseClick runs the button's handler
    // before it returns.
    prompts.confirmAnswers = { false };
    QTest::mouseClick(find<QPushButton>("cmdNew"), Qt::LeftButton);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "confirm");
    EXPECT_EQ(prompts.asked[0].text, "Are you sure?");
    EXPECT_EQ(prompts.asked[0].title, "Clear all fields");
    EXPECT_EQ(rows(list("lstRace")), Rows { entry });
    EXPECT_EQ(field("chkCount")->text(), "1 0");
    EXPECT_TRUE(find<QAction>("mnuUndo")->isEnabled());
}

TEST_F(WindowFiles, NewInOtherModeStartsAFreshRaceTrack)
{
    plotAt(3);
    QTest::mouseClick(option("optOther"), Qt::LeftButton);
    plotAt(4);
    // Proves that a marker was there. Without this check, the background test at the end would
    // also pass if nothing had been drawn at that point.
    ASSERT_EQ(pixel(484, 104), markerRed) << "the marker of heading 0";

    prompts.confirmAnswers = { true };
    QTest::mouseClick(find<QPushButton>("cmdNew"), Qt::LeftButton);
    EXPECT_EQ(list("lstRace")->count(), 0);
    EXPECT_EQ(list("lstOther")->count(), 0);
    EXPECT_EQ(field("chkCount")->text(), "0 0");
    EXPECT_TRUE(option("optRace")->isChecked());
    EXPECT_TRUE(list("lstRace")->isEnabled());
    EXPECT_FALSE(list("lstOther")->isEnabled());
    EXPECT_TRUE(option("optSTRpole")->isEnabled());
    EXPECT_TRUE(option("optSTRpole")->isChecked());
    EXPECT_EQ(field("Radius")->text(), "5.0");
    EXPECT_FALSE(find<QAction>("mnuUndo")->isEnabled());
    // "004.000" is left from the second plot, plotAt(4), so New clears the lists but not the
    // coordinates typed last.
    EXPECT_EQ(field("X1val")->text(), "004.000") << "the inputs keep their texts";
    EXPECT_EQ(pixel(484, 104), background) << "the preview square is cleared";
}

TEST_F(WindowFiles, SaveWritesTheTrackAndLoadReadsItBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("track.chk");
    const QString first = plotAt(10);
    const QString second = plotAt(20);

    prompts.fileAnswers = { path.toStdString() };
    QTest::mouseClick(find<QPushButton>("cmdSave"), Qt::LeftButton);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "save");
    EXPECT_EQ(prompts.asked[0].text, "Checkpoint File (*.chk)");
    EXPECT_EQ(prompts.asked[0].title, "Map1.chk");
    // The file is the count line, one line for each entry in plotting order, and an empty line at
    // the end, all ended by "\r\n".
    EXPECT_EQ(readAll(path), ("2 0\r\n" + first + "\r\n" + second + "\r\n\r\n").toLatin1());
    EXPECT_FALSE(find<QAction>("mnuUndo")->isEnabled());

    // The list is emptied between saving and loading, so the rows found later can only have come
    // from the file.
    prompts.confirmAnswers = { true };
    QTest::mouseClick(find<QPushButton>("cmdNew"), Qt::LeftButton);
    ASSERT_EQ(list("lstRace")->count(), 0);

    prompts.fileAnswers = { path.toStdString() };
    QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
    // The prompts so far are the save dialog, New's question and the open dialog, in that order,
    // which is why the open dialog is at index 2. Loading into the emptied list asks nothing more.
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(prompts.asked[2].kind, "open");
    EXPECT_EQ(prompts.asked[2].title, path.toStdString()) << "the dialog starts at the last name";
    EXPECT_EQ(rows(list("lstRace")), (Rows { first, second }));
    EXPECT_EQ(field("chkCount")->text(), "2 0");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(WindowFiles, LoadShowsEveryByteOfTheFileAndSavesItBackUnchanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString in = folder.filePath("in.chk");
    const QString out = folder.filePath("out.chk");
    // Latin-1 letters in an entry: one character per byte on the screen and in the file.
    const QByteArray bytes
        = "1  0\r\n001.000 002.000  003.000 004.000  05.00 B\xc4NNER \xff\r\n\r\n";
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes to disk before the window opens the same path.
    file.close();

    // The answers are used up in order: the load takes the first path and the save takes the
    // second.
    prompts.fileAnswers = { in.toStdString(), out.toStdString() };
    QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
    // This must stop the test on failure, since item(0) is null for an empty list and the next
    // line dereferences it.
    ASSERT_EQ(list("lstRace")->count(), 1);
    EXPECT_EQ(list("lstRace")->item(0)->text(),
        QString::fromLatin1("001.000 002.000  003.000 004.000  05.00 B\xc4NNER \xff"));
    EXPECT_EQ(field("chkCount")->text(), "1  0") << "shown as the file has it";
    QTest::mouseClick(find<QPushButton>("cmdSave"), Qt::LeftButton);
    // The two spaces in "1  0" come back too, so the count line is not rebuilt from parsed numbers
    // when nothing was edited.
    EXPECT_EQ(readAll(out), bytes);
}

TEST_F(WindowFiles, LoadRefusesAFileOfAnotherType)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The name has the expected ending, so the refusal has to come from the content.
    const QString path = folder.filePath("other.chk");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345678\r\nsomething else\r\n");
    file.close();
    // Gives the refused load something to lose: the entry, its count and the undo step must all
    // survive.
    const QString entry = plotAt(5);

    prompts.fileAnswers = { path.toStdString() };
    QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
    const auto notices = prompts.notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Invalid Filetype");
    EXPECT_EQ(rows(list("lstRace")), Rows { entry });
    EXPECT_EQ(field("chkCount")->text(), "1 0");
    EXPECT_TRUE(find<QAction>("mnuUndo")->isEnabled());
}

TEST_F(WindowFiles, CancelledDialogsChangeNothing)
{
    const QString entry = plotAt(5);
    // No file answers are queued here, and the fake prompts treat that as cancelling both dialogs.
    QTest::mouseClick(find<QPushButton>("cmdSave"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("cmdLoad"), Qt::LeftButton);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(rows(list("lstRace")), Rows { entry });
    EXPECT_TRUE(find<QAction>("mnuUndo")->isEnabled());
}

} // namespace
} // namespace orvanel
