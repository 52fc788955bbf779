// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "files/file_commands.h"
#include "recording_surface.h"
#include "temp_folder.h"
#include "ui/editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::readBytes;
using testing::RecordingSurface;
using testing::TempFolder;
using testing::writeBytes;

class CloseGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.valid());
        restart();
    }

    // A fresh editor, as the program starts.
    void restart()
    {
        editor.reset();
        prompts = FakePrompts {};
        editor = std::make_unique<Editor>(prompts, surface);
    }

    EditorState &s() { return editor->state(); }

    void plotAt(const char *x)
    {
        editor->editField(s().X1val, x, 0);
        editor->plot();
    }

    void saveTo(const std::string &path)
    {
        prompts.fileAnswers.push_back(path);
        editor->save();
    }

    void loadFrom(const std::string &path)
    {
        prompts.fileAnswers.push_back(path);
        editor->load();
    }

    void newAnswered(bool yes)
    {
        prompts.confirmAnswers.push_back(yes);
        editor->newTrack();
    }

    std::vector<std::string> askedKinds() const
    {
        std::vector<std::string> kinds;
        for (const auto &a : prompts.asked)
            kinds.push_back(a.kind);
        return kinds;
    }

    TempFolder folder;
    FakePrompts prompts;
    RecordingSurface surface;
    std::unique_ptr<Editor> editor;
};

// The track has changed when the count line or a list differs from the last successful save
// or load, or from the start; how it got there does not matter.
TEST_F(CloseGuard, TrackChangesAgainstTheLastSaveOrLoadOrTheStart)
{
    const std::string saved = folder.file("saved.chk");
    const std::string two = folder.file("two.chk");
    writeBytes(two, "2 0\r\na\r\nb\r\n\r\n");
    writeBytes(folder.file("refused.chk"), "too long for a count line\r\n");
    const auto undo = [this] { editor->choosePopupEntry(PopupEntry::mnuUndo); };
    struct Case
    {
        const char *name;
        std::function<void()> actions;
        bool changed;
    } cases[] = {
        { "start", [] {}, false },
        { "field edits only", [&] { editor->editField(s().Angle, "90", 2); }, false },
        { "one plot", [&] { plotAt("1"); }, true },
        // Undo empties the list, but the count line is re-formed as "0 0", not "0  0".
        { "plot undone", [&] { plotAt("1"), undo(); }, true },
        { "plot saved", [&] { plotAt("1"), saveTo(saved); }, false },
        { "saved, then plotted", [&] { plotAt("1"), saveTo(saved), plotAt("2"); }, true },
        { "saved, plotted, undone", [&] { plotAt("1"), saveTo(saved), plotAt("2"), undo(); },
            false },
        { "save cancelled", [&] { plotAt("1"), editor->save(); }, true },
        { "save failed", [&] { plotAt("1"), saveTo(folder.file("none/x.chk")); }, true },
        { "loaded", [&] { plotAt("1"), loadFrom(two); }, false },
        { "named file loaded", [&] { plotAt("1"), editor->loadFile(two); }, false },
        { "load refused", [&] { plotAt("1"), loadFrom(folder.file("refused.chk")); }, true },
        { "named file missing", [&] { editor->loadFile(folder.file("missing.chk")); }, false },
        { "loaded, then New", [&] { loadFrom(two), newAnswered(true); }, true },
        // New writes "0 0", which differs from the start's "0  0".
        { "New at the start", [&] { newAnswered(true); }, true },
        { "New answered No", [&] { plotAt("1"), saveTo(saved), newAnswered(false); }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.actions();
        EXPECT_EQ(editor->trackChanged(), c.changed);
    }
}

TEST_F(CloseGuard, AsksAboutAChangedTrackAndClosesOnlyWhenItIsSavedOrDiscarded)
{
    const std::string target = folder.file("track.chk");
    struct Case
    {
        const char *name;
        bool change;
        std::vector<SaveChoice> answers;
        std::vector<std::string> files; // the save dialog's answers
        bool closes;
        std::vector<std::string> asked;
    } cases[] = {
        { "no change", false, {}, {}, true, {} },
        { "Save", true, { SaveChoice::Save }, { target }, true, { "askSave", "save" } },
        { "Save, dialog cancelled", true, { SaveChoice::Save }, { "" }, false,
            { "askSave", "save" } },
        { "Save that fails", true, { SaveChoice::Save }, { folder.file("none/track.chk") }, false,
            { "askSave", "save", "notice" } },
        { "Discard", true, { SaveChoice::Discard }, {}, true, { "askSave" } },
        { "Cancel", true, { SaveChoice::Cancel }, {}, false, { "askSave" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(target);
        restart();
        if (c.change)
            plotAt("7");
        const auto entries = s().lstRace.entries();
        prompts.saveAnswers.assign(c.answers.begin(), c.answers.end());
        prompts.fileAnswers.assign(c.files.begin(), c.files.end());

        EXPECT_EQ(editor->mayClose(), c.closes);
        EXPECT_EQ(askedKinds(), c.asked);
        if (!c.asked.empty()) {
            EXPECT_EQ(prompts.asked[0].text,
                "The track has changes that are not saved. Save them before closing?");
            EXPECT_EQ(prompts.asked[0].title, "Orvanel");
        }
        // Nothing in the track itself changes on the way.
        EXPECT_EQ(s().lstRace.entries(), entries);
        const bool written = c.name == std::string("Save");
        EXPECT_EQ(readBytes(target).has_value(), written);
        if (written) {
            EXPECT_EQ(*readBytes(target), "1 0\r\n" + entries.at(0) + "\r\n\r\n");
            // Saved, the track closes without a question.
            prompts.asked.clear();
            EXPECT_TRUE(editor->mayClose());
            EXPECT_TRUE(prompts.asked.empty());
        }
    }
}

// Save in the close question writes the track to the file it was last saved to or loaded from,
// without a dialog; a track without a file gets the Save dialog as SAVE opens it.
TEST_F(CloseGuard, SaveOnClosingWritesToTheTracksOwnFile)
{
    const std::string oval = folder.file("oval.chk");
    const std::string other = folder.file("other.chk");
    const std::string copy = folder.file("copy.chk");
    const std::string ovalBytes = "1 0\r\noval gate\r\n\r\n";
    struct Case
    {
        const char *name;
        std::function<void()> actions; // before the change
        std::vector<std::string> files; // the save dialog's answers at closing
        std::vector<std::string> asked; // at closing
        std::string written; // the file that holds the changed track afterwards, or none
    } cases[] = {
        { "loaded through the dialog", [&] { loadFrom(oval); }, {}, { "askSave" }, oval },
        { "named or dropped", [&] { editor->loadFile(oval); }, {}, { "askSave" }, oval },
        { "saved through the dialog", [&] { plotAt("3"), saveTo(copy); }, {}, { "askSave" }, copy },
        // A refused load leaves the track and its file as they were.
        { "loaded, then a refused load", [&] { loadFrom(oval), loadFrom(folder.file("bad.chk")); },
            {}, { "askSave" }, oval },
        { "the last of two loads", [&] { loadFrom(oval), editor->loadFile(other); }, {},
            { "askSave" }, other },
        { "no file yet", [] {}, { copy }, { "askSave", "save" }, copy },
        // A cleared track is a new one: Save asks where, and the old file stays.
        { "loaded, then New", [&] { loadFrom(oval), newAnswered(true); }, { copy },
            { "askSave", "save" }, copy },
        { "loaded, then New answered No", [&] { loadFrom(oval), newAnswered(false); }, {},
            { "askSave" }, oval },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(oval, ovalBytes);
        writeBytes(other, "0 1\r\nother gate\r\n\r\n");
        writeBytes(folder.file("bad.chk"), "ABCDEFGH\r\n");
        std::filesystem::remove(copy);
        restart();
        c.actions();
        plotAt("9");
        const std::string count = s().chkCount.text();
        const auto race = s().lstRace.entries();
        prompts.asked.clear();
        prompts.saveAnswers = { SaveChoice::Save };
        prompts.fileAnswers.assign(c.files.begin(), c.files.end());

        EXPECT_TRUE(editor->mayClose());
        EXPECT_EQ(askedKinds(), c.asked);
        std::string want = count + "\r\n";
        for (const auto &entry : race)
            want += entry + "\r\n";
        for (const auto &entry : s().lstOther.entries())
            want += entry + "\r\n";
        EXPECT_EQ(readBytes(c.written), want + "\r\n");
        if (c.written != oval) {
            EXPECT_EQ(readBytes(oval), ovalBytes) << "the track's old file stays as it was";
        }
        EXPECT_FALSE(editor->trackChanged());
        EXPECT_FALSE(s().mnuUndo.isEnabled());
    }
}

TEST_F(CloseGuard, SaveOnClosingThatFailsKeepsTheWindowAndTheDialogsName)
{
    const std::string sub = folder.file("sub");
    std::filesystem::create_directory(sub);
    const std::string track = sub + "/track.chk";
    writeBytes(track, "0 0\r\n\r\n");
    loadFrom(track);
    plotAt("4");
    // The folder goes, so the file cannot be written again.
    std::filesystem::remove_all(sub);
    prompts.asked.clear();
    prompts.saveAnswers = { SaveChoice::Save };

    EXPECT_FALSE(editor->mayClose());
    EXPECT_EQ(askedKinds(), (std::vector<std::string> { "askSave", "notice" }));
    EXPECT_NE(prompts.asked[1].text.find(track), std::string::npos) << prompts.asked[1].text;
    EXPECT_TRUE(editor->trackChanged());
    EXPECT_EQ(editor->trackFile(), track);
    EXPECT_EQ(s().cdbFileName, track);
}

// A file named on the command line or dropped: the next file dialog starts in its folder.
TEST_F(CloseGuard, NamedFileSendsTheNextDialogToItsFolder)
{
    for (const char *name : { "good.chk", "missing.chk" }) {
        SCOPED_TRACE(name);
        restart();
        writeBytes(folder.file("good.chk"), "0 0\r\n\r\n");
        editor->loadFile(folder.file(name));
        EXPECT_EQ(prompts.browsedFrom, std::vector<std::string> { folder.path() });
    }
    restart();
    editor->loadFile("relative.chk");
    EXPECT_TRUE(prompts.browsedFrom.empty()) << "a bare name keeps the dialog's own folder";
}

} // namespace
} // namespace orvanel
