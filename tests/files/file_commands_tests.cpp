// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_commands.h"

#include "core/plot_command.h"
#include "core/type_and_mode.h"
#include "core/undo.h"
#include "fake_prompts.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Drives the New, Save and Load commands on a real editor state, with scripted answers in place of
// dialogs and a temporary folder for the files. A test queues its answers in `prompts` before it
// calls a command; the command takes them and leaves a record of what it asked in `prompts.asked`.
// To show that a command changed nothing, a test takes an `Observed` copy before and after it and
// compares the two. The preview here just counts its calls, so tests compare its counters with
// values noted just before the command, since plotting uses the same preview.
class RecordingPreview final : public DirectionPreview
{
public:
    int erased = 0;
    int drawn = 0;
    void erasebox() override { ++erased; }
    void drawHeadingMarker(double) override { ++drawn; }
};

// Everything a refused or cancelled command must leave as it was (the dialog's file name aside).
struct Observed
{
    std::string chkCount;
    std::vector<std::string> race, other;
    // The counts are held apart from the lists because the editor stores them separately: a
    // command that empties a list but forgets its count shows up here.
    std::int16_t raceCount, otherCount;
    bool undoEnabled;
    bool raceMode;
    std::string type;
    bool strpoleEnabled;
    std::string radius, label10;
    std::vector<std::string> fields;
    std::int16_t raceUndoCount, otherUndoCount;
    std::vector<std::string> raceUndoList, otherUndoList;
    // The defaulted comparison covers every member, so a field added to the struct is checked by
    // all the "changes nothing" tests as soon as `observe` fills it.
    friend bool operator==(const Observed &, const Observed &) = default;
};

Observed observe(const EditorState &s)
{
    // The values must follow the declaration order of `Observed`. Neighbours of the same type,
    // such as the two entry lists or the two counts, can be swapped without a compile error.
    // `cdbFileName` is left out on purpose: a refused load still changes it, so tests check it
    // separately.
    return { s.chkCount.text(), s.lstRace.entries(), s.lstOther.entries(), s.RaceCount,
        s.OtherCount, s.mnuUndo.isEnabled(), s.optRace.isOn(), s.objectType.selected().caption(),
        s.optSTRpole.isEnabled(), s.Radius.text(), s.Label10.caption(),
        { s.X1val.text(), s.Y1val.text(), s.Angle.text(), s.Zval.text(), s.X2val.text(),
            s.Y2val.text(), s.Zelev.text(), s.Radian.text() },
        s.RaceUndoCount, s.OtherUndoCount, s.RaceUndoList, s.OtherUndoList };
}

class FileCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.valid());
        // Must come before a test turns an option on, since the mode and type changes that follow
        // from `turnOn` are part of what the tests rely on. GoogleTest builds a new fixture for
        // each test, so this runs once per editor state.
        installOptionHandlers(s);
    }

    // Fills the input fields and plots as a user would. The gate goes to the list of the current
    // mode, so a test turns on `optOther` first to get a non-race gate.
    void plotGate(const char *x, const char *y, const char *angle = "90")
    {
        s.X1val.write(x);
        s.Y1val.write(y);
        s.Angle.write(angle);
        s.Zval.write("128");
        plotCommand(s, preview);
    }

    // Three race gates and one non-race gate, with Undo enabled by the last plot.
    void plotTrack()
    {
        plotGate("10", "20");
        plotGate("30", "40");
        plotGate("50", "60");
        // Switching mode before the last plot leaves the editor in non-race mode with 3 race
        // entries and 1 other. New's return to race mode is then a visible change.
        s.optOther.turnOn();
        plotGate("70", "80", "45");
        ASSERT_TRUE(s.mnuUndo.isEnabled());
    }

    // Returns the bytes at the path exactly as given, not at the name Save may have completed: for
    // "track" the file is "track.chk" and the result is "(no file)". That text also keeps a
    // missing file distinct from an empty one.
    std::string saveTo(const std::string &path)
    {
        prompts.fileAnswers.push_back(path);
        saveCommand(s, prompts);
        return readBytes(path).value_or("(no file)");
    }

    EditorState s;
    FakePrompts prompts;
    RecordingPreview preview;
    TempFolder folder;
};

TEST_F(FileCommands, NewAnsweredYesEmptiesTheEditorAndReturnsToRaceMode)
{
    plotTrack();
    // Checks the starting point: if STRPOLE were already enabled here, the later check that New
    // enables it would prove nothing.
    ASSERT_FALSE(s.optSTRpole.isEnabled());
    const Observed before = observe(s);
    const int erasedBefore = preview.erased;

    prompts.confirmAnswers.push_back(true);
    newCommand(s, prompts, preview);

    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "confirm");
    EXPECT_EQ(prompts.asked[0].text, "Are you sure?");
    EXPECT_EQ(prompts.asked[0].title, "Clear all fields");
    const Observed after = observe(s);
    EXPECT_EQ(after.chkCount, "0 0");
    EXPECT_TRUE(after.race.empty());
    EXPECT_TRUE(after.other.empty());
    EXPECT_EQ(after.raceCount, 0);
    EXPECT_EQ(after.otherCount, 0);
    EXPECT_TRUE(after.raceMode);
    EXPECT_TRUE(s.lstRace.isEnabled());
    EXPECT_FALSE(s.lstOther.isEnabled());
    EXPECT_EQ(after.type, "STRPOLE");
    EXPECT_TRUE(after.strpoleEnabled);
    EXPECT_EQ(after.radius, "5.0");
    EXPECT_EQ(after.label10, "BANNERS STRPOLE");
    EXPECT_EQ(preview.erased, erasedBefore + 1);
    EXPECT_FALSE(after.undoEnabled);
    // Input and result fields and both snapshots stay.
    EXPECT_EQ(after.fields, before.fields);
    EXPECT_EQ(after.raceUndoCount, before.raceUndoCount);
    EXPECT_EQ(after.raceUndoList, before.raceUndoList);
    EXPECT_EQ(after.otherUndoCount, before.otherUndoCount);
    EXPECT_EQ(after.otherUndoList, before.otherUndoList);
}

TEST_F(FileCommands, NewAnsweredNoChangesNothing)
{
    plotTrack();
    const Observed before = observe(s);
    const int erasedBefore = preview.erased;

    prompts.confirmAnswers.push_back(false);
    newCommand(s, prompts, preview);

    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(observe(s), before);
    EXPECT_EQ(preview.erased, erasedBefore);
}

TEST_F(FileCommands, SaveWritesTheCountLineAsItStands)
{
    // The startup count line has two spaces, while New writes "0 0" with one. Save must copy the
    // shown text; building the line from the counts would give the same bytes in both cases and
    // fail one of these checks.
    EXPECT_EQ(saveTo(folder.file("startup.chk")), "0  0\r\n\r\n");

    plotGate("10", "20");
    plotGate("30", "40");
    s.optOther.turnOn();
    plotGate("70", "80");
    ASSERT_EQ(s.chkCount.text(), "2 1");
    // Gives the whole layout: the count line, the race entries, the non-race entries, then an
    // empty line, each ended by CR LF.
    EXPECT_EQ(saveTo(folder.file("example.chk")),
        "2 1\r\n" + s.lstRace.at(0) + "\r\n" + s.lstRace.at(1) + "\r\n" + s.lstOther.at(0)
            + "\r\n\r\n");

    prompts.confirmAnswers.push_back(true);
    newCommand(s, prompts, preview);
    EXPECT_EQ(saveTo(folder.file("new.chk")), "0 0\r\n\r\n");
}

TEST_F(FileCommands, SaveProposesMap1EveryTimeAndKeepsTheChosenName)
{
    const std::string first = folder.file("first.chk");
    saveTo(first);
    EXPECT_EQ(s.cdbFileName, first);
    saveTo(folder.file("second.chk"));

    std::vector<std::string> proposed;
    for (const auto &asked : prompts.asked) {
        EXPECT_EQ(asked.kind, "save");
        EXPECT_EQ(asked.text, "Checkpoint File (*.chk)");
        // For a file dialog the recorded `title` is the file name it starts with; for a notice or
        // a question it is the window title.
        proposed.push_back(asked.title);
    }
    // The second dialog proposes Map1.chk again although `cdbFileName` already holds the first
    // choice. Load differs: its dialog starts at `cdbFileName`.
    EXPECT_EQ(proposed, (std::vector<std::string> { "Map1.chk", "Map1.chk" }));
    EXPECT_EQ(s.cdbFileName, folder.file("second.chk"));
}

TEST_F(FileCommands, SaveAddsTheExtensionToANameWithoutOne)
{
    // A dot in a folder name must not count as an extension. Looking for a dot in the whole path
    // would leave "dotted.folder/track" without ".chk".
    std::filesystem::create_directory(folder.file("dotted.folder"));
    const struct
    {
        const char *typed;
        const char *saved;
    } cases[] = {
        { "track", "track.chk" },
        { "track.chk", "track.chk" },
        { "upper.CHK", "upper.CHK" },
        { "my.track", "my.track" },
        { "dotted.folder/track", "dotted.folder/track.chk" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.fileAnswers.push_back(folder.file(c.typed));
        saveCommand(s, prompts);
        EXPECT_EQ(s.cdbFileName, folder.file(c.saved));
        EXPECT_EQ(readBytes(folder.file(c.saved)), "0  0\r\n\r\n");
    }
    // The completed name replaces the typed one, so no second file may appear under the bare name.
    EXPECT_FALSE(std::filesystem::exists(folder.file("track")));
}

TEST_F(FileCommands, SaveCancelledKeepsAnEnabledUndo)
{
    plotTrack();
    const Observed before = observe(s);

    // No answer is queued, which the fake prompts treat as a cancelled dialog.
    saveCommand(s, prompts);

    EXPECT_EQ(observe(s), before);
    EXPECT_TRUE(s.mnuUndo.isEnabled());
    EXPECT_TRUE(folder.names().empty());
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(FileCommands, SaveDisablesUndoOnlyWhenTheFileIsWritten)
{
    plotTrack();
    const Observed before = observe(s);
    // The parent folder does not exist, so the write fails with ENOENT after the dialog has been
    // answered. Undo has to survive that, because the track is still unsaved.
    const std::string missing = folder.file("missing/track.chk");

    EXPECT_EQ(saveTo(missing), "(no file)");
    const auto notices = prompts.notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].text.find(missing), std::string::npos) << notices[0].text;
    EXPECT_NE(notices[0].text.find(std::strerror(ENOENT)), std::string::npos) << notices[0].text;
    EXPECT_EQ(notices[0].title, "Orvanel");
    EXPECT_EQ(observe(s), before);
    EXPECT_TRUE(folder.names().empty());

    EXPECT_NE(saveTo(folder.file("track.chk")), "(no file)");
    EXPECT_FALSE(s.mnuUndo.isEnabled());
}

TEST_F(FileCommands, SaveRefusesMoreThan199Entries)
{
    // 150 + 50 = 200 entries, one above the limit. Lists and counts are set directly, so both must
    // be changed together and `chkPrnt` called afterwards to bring the count line up to date.
    s.lstRace.assign(std::vector<std::string>(150, "race"));
    s.lstOther.assign(std::vector<std::string>(50, "other"));
    s.RaceCount = 150;
    s.OtherCount = 50;
    chkPrnt(s);
    s.mnuUndo.setEnabled(true);
    const Observed before = observe(s);

    // This answer should stay unused: the refusal comes before the dialog, so the one recorded
    // prompt is the notice.
    prompts.fileAnswers.push_back(folder.file("full.chk"));
    saveCommand(s, prompts);

    ASSERT_EQ(prompts.asked.size(), 1u) << "no file dialog before the refusal";
    EXPECT_EQ(prompts.asked[0].kind, "notice");
    EXPECT_NE(prompts.asked[0].text.find("at most 199 gates"), std::string::npos);
    EXPECT_EQ(prompts.asked[0].title, "Orvanel");
    EXPECT_EQ(observe(s), before);
    EXPECT_TRUE(folder.names().empty());

    // One fewer fits: 199 entries and 201 lines.
    s.lstOther.remove(49);
    s.OtherCount = 49;
    chkPrnt(s);
    // Drops the first refusal's notice, which `notices()` would otherwise still report, and the
    // answer left in the queue.
    prompts.asked.clear();
    prompts.fileAnswers.clear();
    const std::string bytes = saveTo(folder.file("full.chk"));
    EXPECT_TRUE(prompts.notices().empty());
    // 199 entry lines plus the count line and the closing empty line make 201.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 201);
    EXPECT_FALSE(s.mnuUndo.isEnabled());
}

TEST_F(FileCommands, LoadRightAfterSaveStartsAtTheSavesFileName)
{
    // The name is typed without an extension, so the Load dialog shows whether Save stored the
    // completed name or the typed one.
    saveTo(folder.file("track"));
    loadCommand(s, prompts);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].kind, "open");
    EXPECT_EQ(prompts.asked[1].text, "Checkpoint File (*.chk)");
    EXPECT_EQ(prompts.asked[1].title, folder.file("track.chk"));
}

TEST_F(FileCommands, LoadTakesTheFileAsItIsAndLeavesModeAndTypeAlone)
{
    plotGate("10", "20");
    // Picks a type other than the one New resets to, so that a load which reset the type would be
    // noticed.
    s.optBanner1.turnOn();
    ASSERT_FALSE(s.optSTRpole.isEnabled());
    ASSERT_TRUE(s.mnuUndo.isEnabled());
    const Observed before = observe(s);
    const int erasedBefore = preview.erased;
    const int drawnBefore = preview.drawn;

    const std::string path = folder.file("other.chk");
    // The count line asks for 0 race and 2 other entries, so the first two lines go to the
    // non-race list and "surplus" is dropped. The two spaces show that the line is kept as text,
    // not rewritten from the parsed counts.
    writeBytes(path, "0  2\r\nfirst other\r\nsecond other\r\nsurplus\r\n\r\n");
    prompts.fileAnswers.push_back(path);
    loadCommand(s, prompts);

    EXPECT_TRUE(prompts.notices().empty());
    const Observed after = observe(s);
    EXPECT_EQ(after.chkCount, "0  2") << "shown as the file has it";
    EXPECT_TRUE(after.race.empty());
    EXPECT_EQ(after.other, (std::vector<std::string> { "first other", "second other" }));
    EXPECT_EQ(after.raceCount, 0);
    EXPECT_EQ(after.otherCount, 2);
    EXPECT_FALSE(after.undoEnabled);
    EXPECT_EQ(s.cdbFileName, path);
    // Mode, type, fields, snapshots and preview are not Load's.
    EXPECT_TRUE(after.raceMode);
    EXPECT_EQ(after.type, "BANNER1");
    EXPECT_FALSE(after.strpoleEnabled);
    EXPECT_EQ(after.radius, before.radius);
    EXPECT_EQ(after.label10, before.label10);
    EXPECT_EQ(after.fields, before.fields);
    EXPECT_EQ(after.raceUndoList, before.raceUndoList);
    EXPECT_EQ(after.otherUndoList, before.otherUndoList);
    EXPECT_EQ(preview.erased, erasedBefore);
    EXPECT_EQ(preview.drawn, drawnBefore);
}

TEST_F(FileCommands, LoadRefusedChangesNothing)
{
    plotTrack();
    std::filesystem::create_directory(folder.file("sub"));
    // "0 0" and five spaces make 8 characters; the counts themselves are valid, so the length
    // alone causes the refusal.
    writeBytes(folder.file("long.chk"), "0 0     \r\n\r\n");
    writeBytes(folder.file("empty.chk"), "");
    // 200 + 1 = 201 entries, one over the limit for loading. The count line is enough for the
    // refusal, as the file holds no entries.
    writeBytes(folder.file("wide.chk"), "200 1\r\n");
    writeBytes(folder.file("long entry.chk"), "0 1\r\n" + std::string(4097, '-') + "\r\n\r\n");
    const Observed before = observe(s);

    const struct
    {
        const char *name;
        std::string path;
        std::string message; // the exact notice, or the reason it must name
    } cases[] = {
        { "first line of 8 characters", folder.file("long.chk"), "Invalid Filetype" },
        { "empty file", folder.file("empty.chk"), "Invalid Filetype" },
        { "more than 200 entries", folder.file("wide.chk"), "Invalid Filetype" },
        { "entry line of 4097 bytes", folder.file("long entry.chk"), "Invalid Filetype" },
        { "missing file", folder.file("missing.chk"), std::strerror(ENOENT) },
        { "folder", folder.file("sub"), std::strerror(EISDIR) },
        { "device", "/dev/zero", "Not a regular file" },
    };
    // Both ways into Load must refuse alike. From the dialog two prompts are recorded, the open
    // dialog and the notice; with a given name there is just the notice.
    for (const bool named : { false, true }) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (named ? ", named" : ", from the dialog"));
            prompts.asked.clear();
            if (named) {
                EXPECT_FALSE(loadFileCommand(s, prompts, c.path));
            } else {
                prompts.fileAnswers.push_back(c.path);
                EXPECT_FALSE(loadCommand(s, prompts));
            }

            const auto notices = prompts.notices();
            EXPECT_EQ(prompts.asked.size(), named ? 1u : 2u);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].title, "Orvanel");
            // A bad format gives this fixed text alone, whereas a file that cannot be read gives a
            // notice with both the path and the system's reason.
            if (c.message == "Invalid Filetype") {
                EXPECT_EQ(notices[0].text, c.message);
            } else {
                EXPECT_NE(notices[0].text.find(c.path), std::string::npos) << notices[0].text;
                EXPECT_NE(notices[0].text.find(c.message), std::string::npos) << notices[0].text;
            }
            EXPECT_EQ(observe(s), before);
            // The chosen name is kept even when the load is refused, so the next dialog starts at
            // that file.
            EXPECT_EQ(s.cdbFileName, c.path);
        }
    }
}

TEST_F(FileCommands, LoadOfANamedFileAsksNothingAndStartsTheNextDialogThere)
{
    plotTrack();
    const std::string path = folder.file("named.chk");
    writeBytes(path, "1 1\r\nrace\r\nother\r\n\r\n");
    EXPECT_TRUE(loadFileCommand(s, prompts, path));
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(s.chkCount.text(), "1 1");
    EXPECT_EQ(s.lstRace.entries(), std::vector<std::string> { "race" });
    EXPECT_EQ(s.lstOther.entries(), std::vector<std::string> { "other" });
    EXPECT_EQ(s.RaceCount, 1);
    EXPECT_EQ(s.OtherCount, 1);
    EXPECT_FALSE(s.mnuUndo.isEnabled());

    // With no answer queued this dialog is cancelled, hence false; it is opened just to see where
    // it starts.
    EXPECT_FALSE(loadCommand(s, prompts));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    EXPECT_EQ(prompts.asked[0].title, path);
}

TEST_F(FileCommands, LoadCancelledChangesNothing)
{
    plotTrack();
    // Set by hand to tell a kept name from an empty one after the cancel.
    s.cdbFileName = folder.file("earlier.chk");
    const Observed before = observe(s);

    loadCommand(s, prompts);

    EXPECT_EQ(observe(s), before);
    EXPECT_EQ(s.cdbFileName, folder.file("earlier.chk"));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, folder.file("earlier.chk"));
}

TEST_F(FileCommands, SaveNewLoadGivesTheTrackBack)
{
    plotTrack();
    const Observed saved = observe(s);
    const std::string path = folder.file("track.chk");
    const std::string bytes = saveTo(path);

    prompts.confirmAnswers.push_back(true);
    // Empties the editor between save and load, so the entries checked below can have come from
    // the file alone.
    newCommand(s, prompts, preview);
    prompts.fileAnswers.push_back(path);
    loadCommand(s, prompts);

    EXPECT_EQ(s.chkCount.text(), saved.chkCount);
    EXPECT_EQ(s.lstRace.entries(), saved.race);
    EXPECT_EQ(s.lstOther.entries(), saved.other);
    EXPECT_EQ(s.RaceCount, 3);
    EXPECT_EQ(s.OtherCount, 1);
    EXPECT_EQ(saveTo(folder.file("again.chk")), bytes);
}

TEST_F(FileCommands, BytesOfALoadedFileAreSavedBackUnchanged)
{
    // Two race entries and one other, with bytes that are not valid UTF-8, a tab, outer and double
    // spaces and a control byte. Any decoding, trimming or clean-up on the way through the lists
    // would change the saved copy.
    const std::string bytes = "2 1\r\ncaf\xE9 \xFF\x80\r\n\t odd  spacing \r\n\xA0\x01\r\n\r\n";
    const std::string path = folder.file("latin1.chk");
    writeBytes(path, bytes);
    prompts.fileAnswers.push_back(path);
    loadCommand(s, prompts);
    ASSERT_EQ(s.lstRace.at(0), "caf\xE9 \xFF\x80");
    EXPECT_EQ(saveTo(folder.file("copy.chk")), bytes);
}

// A file saved by an editor that puts a byte-order mark first loads as it would without it, and
// Save writes it back without the mark: no gate is lost.
TEST_F(FileCommands, AByteOrderMarkIsSkippedOnLoadAndNeverSaved)
{
    const std::string raceA = "100.000 100.000  105.000 100.000  12.50 BANNERS STRPOLE";
    const std::string raceB = "110.000 100.000  113.000 100.000  12.50 BANNER1 CHKPOLE";
    const std::string otherA = "050.000 050.000  055.000 050.000  00.00 BANNER3 CHKPOLE";
    const std::string bytes = "2 1\r\n" + raceA + "\r\n" + raceB + "\r\n" + otherA + "\r\n\r\n";
    const std::string path = folder.file("marked.chk");
    // The mark stays in a literal of its own: a hex escape takes every hex digit that follows, so
    // "\xBF2" would swallow the "2" of the count line.
    writeBytes(path, "\xEF\xBB\xBF" + bytes);
    prompts.fileAnswers.push_back(path);
    ASSERT_TRUE(loadCommand(s, prompts));
    EXPECT_EQ(s.chkCount.text(), "2 1");
    EXPECT_EQ(s.RaceCount, 2);
    EXPECT_EQ(s.OtherCount, 1);
    EXPECT_EQ(s.lstRace.entries(), (std::vector<std::string> { raceA, raceB }));
    EXPECT_EQ(s.lstOther.entries(), std::vector<std::string> { otherA });
    EXPECT_EQ(saveTo(folder.file("saved.chk")), bytes);
}

TEST_F(FileCommands, UndoAfterNewGivesBackTheEarlierRaceEntries)
{
    plotGate("10", "20");
    plotGate("30", "40");
    const std::vector<std::string> firstTwo = s.lstRace.entries();
    // This plot's snapshot holds the first two gates, and it is the one the undo at the end must
    // bring back.
    plotGate("50", "60");

    prompts.confirmAnswers.push_back(true);
    newCommand(s, prompts, preview);
    // Plotting in non-race mode must leave the race snapshot alone. Had it stored the race list,
    // which New has just emptied, the undo would give back nothing.
    s.optOther.turnOn();
    plotGate("70", "80");
    s.optRace.turnOn();
    undoCommand(s);

    EXPECT_EQ(s.lstRace.entries(), firstTwo);
    EXPECT_EQ(s.RaceCount, 2);
    // The two race gates return beside the one non-race gate plotted after New, so undo touches
    // just the list of the current mode.
    EXPECT_EQ(s.chkCount.text(), "2 1");
}

} // namespace
} // namespace orvanel
