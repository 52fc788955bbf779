// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_commands.h"

#include "checkpoint_file.h"
#include "checkpoint_storage.h"
#include "core/type_and_mode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvanel {

namespace {

// The count, not the list's own length, sets how many entries are taken, so the list must hold at
// least that many. A count of 0 or less gives an empty vector.
std::vector<std::string> firstEntries(const GateList &list, std::int16_t count)
{
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(list.at(i));
    return entries;
}

// A name typed without an extension gets the checkpoint extension, as the dialog's own default
// suffix would add it.
std::string withExtension(std::string path)
{
    const std::filesystem::path name(path);
    // "track" becomes "track.chk" and "track.txt" stays. Only the last path component counts, so
    // "a.b/track" still gets the extension, while a path ending in a slash is left alone.
    if (name.has_filename() && !name.has_extension())
        path += ".chk";
    return path;
}

} // namespace

bool newCommand(EditorState &s, Prompts &prompts, DirectionPreview &preview)
{
    if (!prompts.confirm("Are you sure?", "Clear all fields"))
        return false;
    // Count line, lists and counters are cleared together, and before the race option is turned
    // on, because its click handler tests RaceCount.
    s.chkCount.write("0 0");
    s.lstRace.clear();
    s.lstOther.clear();
    s.RaceCount = 0;
    s.OtherCount = 0;
    s.optRace.turnOn();
    RACEtrue(s);
    STRPOLEtrue(s);
    preview.erasebox();
    // The undo slots still hold entries from before the clearing; disabling the entry keeps them
    // from being offered.
    s.mnuUndo.setEnabled(false);
    return true;
}

namespace {

// The count line is taken as its text stands, not built from the counters. The two must agree,
// because a reader splits the entry lines between the lists by that line alone.
CheckpointContent trackContent(const EditorState &s)
{
    return { s.chkCount.text(), firstEntries(s.lstRace, s.RaceCount),
        firstEntries(s.lstOther, s.OtherCount) };
}

// A track with more gates than a file holds is refused with a message before anything is asked.
bool fitsAFile(const CheckpointContent &content, Prompts &prompts)
{
    // Both lists share the limit: 120 race and 80 other gates make 200 and are refused, although
    // the reader accepts 200.
    const std::size_t gates = content.race.size() + content.other.size();
    if (gates <= static_cast<std::size_t>(maxWrittenEntries))
        return true;
    prompts.notice("A checkpoint file holds at most " + std::to_string(maxWrittenEntries)
            + " gates. This track has " + std::to_string(gates) + ", so it was not saved.",
        programTitle);
    return false;
}

bool writeTrack(
    EditorState &s, Prompts &prompts, const CheckpointContent &content, const std::string &path)
{
    // A returned string is the failure message, and no value means success. On failure Undo stays
    // as it was.
    if (const auto failure = saveCheckpointFile(path, chkWrite(content))) {
        prompts.notice(*failure, programTitle);
        return false;
    }
    s.mnuUndo.setEnabled(false);
    return true;
}

} // namespace

bool saveCommand(EditorState &s, Prompts &prompts)
{
    // The lines are taken before the dialog opens.
    const CheckpointContent content = trackContent(s);
    if (!fitsAFile(content, prompts))
        return false;

    // Each save starts from the proposed name, not from the file last opened or saved, and
    // cancelling leaves that name in place.
    s.cdbFileName = proposedFileName;
    const std::string chosen = prompts.saveFileName(checkpointFilter, s.cdbFileName);
    if (chosen.empty())
        return false;
    s.cdbFileName = withExtension(chosen);
    return writeTrack(s, prompts, content, s.cdbFileName);
}

bool saveFileCommand(EditorState &s, Prompts &prompts, const std::string &path)
{
    const CheckpointContent content = trackContent(s);
    // The path is used exactly as given, with no extension added and cdbFileName unchanged. When
    // the track does not fit, nothing is written.
    return fitsAFile(content, prompts) && writeTrack(s, prompts, content, path);
}

bool loadCommand(EditorState &s, Prompts &prompts)
{
    const std::string chosen = prompts.openFileName(checkpointFilter, s.cdbFileName);
    if (chosen.empty())
        return false;
    return loadFileCommand(s, prompts, chosen);
}

bool loadFileCommand(EditorState &s, Prompts &prompts, const std::string &path)
{
    // Set before the read, so even after a failed load the next open dialog is given this path.
    s.cdbFileName = path;

    ReadOutcome outcome = loadCheckpointFile(path);
    // Both failures return before any list, counter or count line is touched, so the current track
    // survives a bad file.
    if (std::holds_alternative<InvalidFiletype>(outcome)) {
        prompts.notice("Invalid Filetype", programTitle);
        return false;
    }
    if (const auto *failed = std::get_if<ReadFailed>(&outcome)) {
        prompts.notice(failed->reason, programTitle);
        return false;
    }

    auto &content = std::get<CheckpointContent>(outcome);
    s.chkCount.write(content.countLine);
    // The sizes are taken before the vectors are moved away. They equal the numbers in the count
    // line, since chkRead sizes each list by it, and its limit of 200 entries keeps them within 16
    // bits.
    s.RaceCount = static_cast<std::int16_t>(content.race.size());
    s.OtherCount = static_cast<std::int16_t>(content.other.size());
    s.lstRace.assign(std::move(content.race));
    s.lstOther.assign(std::move(content.other));
    // The snapshots belong to the track that was just replaced.
    s.mnuUndo.setEnabled(false);
    return true;
}

} // namespace orvanel
