// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of user actions on the headless editor, checked after every action against a
// model built from the rules alone: the two lists with their selections and counters, both undo
// snapshots as "the list just before its last change by Add, Delete, Insert or Replace", the
// Undo entry, the count line, the list mode, the object type and STRPOLE's availability, and the
// files in a scratch folder. Save followed by Load must give back the count line and both lists.

#include "fake_prompts.h"
#include "files/checkpoint_file.h"
#include "fuzz_check.h"
#include "keyboard.h"
#include "ui/editor.h"
#include "ui/input_filter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvanel;
using Entries = std::vector<std::string>;

// A scratch folder for the whole run. Slots 0 to 2 are file names, slot 3 is a folder and slot 4
// never exists; every input starts with the files gone, so that no input sees another's.
class Scratch
{
public:
    // The file slots come first, so a slot number below fileSlots is also the index of its entry
    // in Model::files. The folder and the missing name lie past the end of that array and must not
    // be used to index it.
    static constexpr int fileSlots = 3;
    static constexpr int folderSlot = 3;
    static constexpr int missingSlot = 4;

    Scratch()
    {
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer,
        // and m_folder may be set only after the call.
        std::string pattern = std::filesystem::temp_directory_path() / "orvanel-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "no scratch folder");
        m_folder = pattern;
        std::filesystem::create_directory(path(folderSlot));
    }
    ~Scratch()
    {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    std::string path(int slot) const { return m_folder + "/slot" + std::to_string(slot) + ".chk"; }

    // The folder in slot 3 stays from one input to the next. A slot that was never written is no
    // error, since remove just returns false for a missing file.
    void clear() const
    {
        for (int slot = 0; slot < fileSlots; ++slot)
            std::filesystem::remove(path(slot));
    }

private:
    std::string m_folder;
};

// Plot draws its heading; nothing here looks at the drawing.
class NullSurface final : public Surface
{
public:
    void setPenWidth(int) override { }
    void line(float, float, float, float, Rgb) override { }
    void circle(float, float, float, Rgb) override { }
    Rgb systemColour(int) const override { return {}; }
};

Scratch &scratch()
{
    static Scratch folder;
    return folder;
}

// A file that cannot be opened gives nullopt and an empty file gives an empty string, so a
// comparison with expected bytes tells the two apart.
std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TypeInfo
{
    Option EditorState::*option;
    const char *label;
};

// The index in this table is what Model::type holds and what chooseOption draws as 0 to 3. A
// change of order must be carried over to the constants strpole and banner3 below.
constexpr std::array<TypeInfo, 4> types { {
    { &EditorState::optSTRpole, "BANNERS STRPOLE" },
    { &EditorState::optBanner3, "BANNER3 CHKPOLE" },
    { &EditorState::optBanner2, "BANNER2 CHKPOLE" },
    { &EditorState::optBanner1, "BANNER1 CHKPOLE" },
} };
constexpr std::size_t strpole = 0;
constexpr std::size_t banner3 = 1;

// pickField draws an index from 0 to 9, so its range must follow the size of this array. chkCount
// is among the fields although no edit changes the model's count line, so an edit that got through
// to it would fail in check.
constexpr std::array<Field EditorState::*, 10> fields { &EditorState::X1val, &EditorState::Y1val,
    &EditorState::Angle, &EditorState::Zval, &EditorState::Radius, &EditorState::X2val,
    &EditorState::Y2val, &EditorState::Zelev, &EditorState::Radian, &EditorState::chkCount };

// What the editor must hold, derived from the rules without looking at the editor.
struct Model
{
    Entries race;
    Entries other;
    // -1 means that no row is selected. Each list keeps its own selection while the other one is
    // active, and a change of mode resets neither.
    int raceSelected = -1;
    int otherSelected = -1;
    Entries raceSnapshot;
    Entries otherSnapshot;
    // One flag serves both lists, while each has its own snapshot. Undo acts on the active list:
    // after a plot in Race mode and a switch to Other, it puts back otherSnapshot and leaves the
    // race list as it is.
    bool undo = false;
    // The start text has two spaces, while chkPrnt and New write one. check compares the text
    // exactly, so the two forms are not interchangeable.
    std::string countLine = "0  0";
    bool raceMode = true;
    std::size_t type = strpole;
    bool strpoleAvailable = true;
    // The bytes expected in each file slot, or nullopt while this input has not written it. saveTo
    // and writeFile keep this in step with the disk, and loadFrom takes its expectation from here.
    std::array<std::optional<std::string>, Scratch::fileSlots> files;

    // These three accessors return references chosen by raceMode at the time of the call. A
    // reference taken before a change of mode goes on naming the old list.
    Entries &list() { return raceMode ? race : other; }
    int &selected() { return raceMode ? raceSelected : otherSelected; }
    Entries &snapshot() { return raceMode ? raceSnapshot : otherSnapshot; }

    // Must follow the change to the lists, since it counts what they hold now: three race entries
    // and one other give "3 1".
    void chkPrnt() { countLine = std::to_string(race.size()) + " " + std::to_string(other.size()); }

    // Acts on the length the race list has after a change. With two or more entries, type and
    // availability stay as they were, so deleting from three to two keeps BANNER1, while going on
    // to one forces BANNER3. Load does not apply this rule, so five entries loaded into an empty
    // race list leave STRPOLE available.
    void startPoleRule()
    {
        if (!raceMode)
            return;
        if (race.empty()) {
            type = strpole;
            strpoleAvailable = true;
        } else if (race.size() == 1) {
            type = banner3;
            strpoleAvailable = false;
        }
    }

    // Race entries come before the others, and an empty line closes the file: one race entry a and
    // one other entry b give "1 1", "a", "b" and "", each ended by CR LF. The count line goes in
    // as it stands, since one taken over by Load may be spaced differently.
    std::string fileBytes() const
    {
        std::string bytes = countLine + "\r\n";
        for (const Entries *l : { &race, &other }) {
            for (const std::string &e : *l)
                bytes += e + "\r\n";
        }
        return bytes + "\r\n";
    }
};

// Drives one editor and one model through the same actions. Each action draws its parameters from
// the input, applies the rules to m_model and the call to m_editor in whichever order lets it read
// the values it needs, and ends in check, which compares the two.
class Session
{
public:
    // The members are built before this body runs, so the first check compares an untouched editor
    // with the defaults of Model.
    explicit Session(FuzzedDataProvider &input)
        : m_input(input)
    {
        scratch().clear();
        check("start");
    }

    // Answers are dropped first because an action may leave its answer unused, and the next dialog
    // would then take it. Clearing asked makes the notices counted later belong to this action
    // alone.
    void step()
    {
        m_prompts.asked.clear();
        m_prompts.confirmAnswers.clear();
        m_prompts.fileAnswers.clear();
        // Repeated cases are weights: plot and popup each take 3 of the 20 values, selectRow takes
        // 2. The value 19 falls to the default. When the input runs out, the provider returns the
        // lower bound of a range, so an action begun on the last bytes still gets valid
        // parameters.
        const int action = m_input.ConsumeIntegralInRange<int>(0, 19);
        switch (action) {
        case 0:
        case 1:
        case 2:
            return plot();
        case 3:
            return typeKey();
        case 4:
            return paste();
        case 5:
            return otherFieldEdit();
        case 6:
            return chooseOption();
        case 7:
        case 8:
            return selectRow();
        case 9:
        case 10:
        case 11:
            return popup();
        case 12:
            return newTrack();
        case 13:
            return save();
        case 14:
            return load();
        case 15:
            return writeRawFile();
        case 16:
            return writeListFile();
        case 17:
            return saveThenLoad();
        case 18:
            return undoOnly();
        default:
            return typeNumber();
        }
    }

private:
    EditorState &s() { return m_editor.state(); }
    Field &pickField() { return s().*fields[m_input.ConsumeIntegralInRange<std::size_t>(0, 9)]; }

    // About half of the characters come from the alphabet, so that numbers and near-numbers turn
    // up often; the rest can be any byte, control characters and negative char values included.
    char pickChar()
    {
        static constexpr std::string_view alphabet = "0123456789.-aE +\t&H";
        if (m_input.ConsumeBool())
            return alphabet[m_input.ConsumeIntegralInRange<std::size_t>(0, alphabet.size() - 1)];
        return m_input.ConsumeIntegral<char>();
    }

    // Edits of a field change nothing but that field, and nothing at all in a read-only one.
    template <typename Edit> void fieldAction(const char *name, Field &field, Edit edit)
    {
        // A copy is needed here, because field refers to the live editor and its text may change
        // during edit.
        const std::string before = field.text();
        edit();
        if (!m_editor.isUserEditable(field))
            FUZZ_CHECK(field.text() == before, "%s changed a read-only field", name);
        check(name);
    }

    void typeKey()
    {
        Field &field = pickField();
        const char key = pickChar();
        fieldAction("typeKey", field, [&] { testing::typeKey(m_editor, field, key); });
    }

    void paste()
    {
        Field &field = pickField();
        const std::string text = m_input.ConsumeRandomLengthString(10);
        fieldAction("paste", field, [&] { testing::paste(m_editor, field, text); });
    }

    // A number typed into a left-post field, so that Plot builds varied entries.
    void typeNumber()
    {
        Field &field = m_input.ConsumeBool() ? s().X1val : s().Y1val;
        const std::string text = std::to_string(m_input.ConsumeIntegralInRange<int>(0, 300));
        fieldAction("typeNumber", field, [&] {
            m_editor.focusField(field);
            testing::paste(m_editor, field, text);
        });
    }

    void otherFieldEdit()
    {
        Field &field = pickField();
        switch (m_input.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            return fieldAction("backspace", field, [&] { testing::backspace(m_editor, field); });
        case 1:
            return fieldAction(
                "deleteForward", field, [&] { testing::deleteForward(m_editor, field); });
        case 2: {
            // Start and length are drawn without regard to the text, so the selection may begin or
            // end past its last character.
            const auto start = m_input.ConsumeIntegralInRange<std::size_t>(0, 8);
            const auto length = m_input.ConsumeIntegralInRange<std::size_t>(0, 8);
            return fieldAction(
                "selectText", field, [&] { m_editor.selectText(field, start, length); });
        }
        case 3:
            return fieldAction("focusField", field, [&] { m_editor.focusField(field); });
        default: {
            const std::string text = m_input.ConsumeRandomLengthString(10);
            // The text has at most 10 characters while the caret goes up to 12, so positions
            // beyond the end are tried too.
            const auto caret = m_input.ConsumeIntegralInRange<std::size_t>(0, 12);
            return fieldAction("editField", field, [&] { m_editor.editField(field, text, caret); });
        }
        }
    }

    void chooseOption()
    {
        const int which = m_input.ConsumeIntegralInRange<int>(0, 5);
        if (which == 4) {
            // Choosing the mode that is already on changes nothing. On the way back from Other,
            // STRPOLE returns only if the race list is empty; otherwise the type used in Other
            // mode stays and STRPOLE remains unavailable.
            if (!m_model.raceMode) {
                m_model.raceMode = true;
                if (m_model.race.empty()) {
                    m_model.type = strpole;
                    m_model.strpoleAvailable = true;
                }
            }
            m_editor.chooseOption(s().optRace);
        } else if (which == 5) {
            if (m_model.raceMode) {
                m_model.raceMode = false;
                m_model.type = banner3;
                m_model.strpoleAvailable = false;
            }
            m_editor.chooseOption(s().optOther);
        } else {
            const auto type = static_cast<std::size_t>(which);
            // The editor is asked for STRPOLE even while it is unavailable, and the model then
            // keeps its type, so check shows whether the choice was ignored.
            if (type != strpole || m_model.strpoleAvailable)
                m_model.type = type;
            m_editor.chooseOption(s().*types[type].option);
        }
        check("chooseOption");
    }

    void selectRow()
    {
        const bool race = m_input.ConsumeBool();
        GateList &list = race ? s().lstRace : s().lstOther;
        // Both ends of the range are invalid: -2 lies below the "no selection" value and size is
        // one past the last row. For an empty list, -1 is the one value that counts.
        const int row = m_input.ConsumeIntegralInRange<int>(-2, list.size());
        // Rows of the inactive list are passed to the editor as well, but the model expects them
        // to have no effect.
        if (race == m_model.raceMode && row >= -1 && row < list.size())
            m_model.selected() = row;
        m_editor.selectRow(list, row);
        check("selectRow");
    }

    void plot()
    {
        // The label must be read before the plot. The first race gate is entered as BANNERS
        // STRPOLE, and the start pole rule then moves the caption on to BANNER3 CHKPOLE.
        const std::string label = s().Label10.caption();
        m_editor.plot();
        const EditorState &st = s();
        // The spacing is part of the entry: one space within a post, two after each post, and one
        // before the label. Fields of 10, 20, 18, 20 and 5 give "10 20  18 20  5 BANNERS STRPOLE".
        const std::string entry = st.X1val.text() + " " + st.Y1val.text() + "  " + st.X2val.text()
            + " " + st.Y2val.text() + "  " + st.Zelev.text() + " " + label;
        // Taken before the entry is added, so that Undo removes exactly this gate.
        m_model.snapshot() = m_model.list();
        m_model.list().push_back(entry);
        m_model.undo = true;
        m_model.startPoleRule();
        m_model.chkPrnt();
        check("plot");
    }

    void undoOnly()
    {
        popupEntry(PopupEntry::mnuUndo);
        check("mnuUndo");
    }

    void popup()
    {
        const auto entry
            = popupEntries[m_input.ConsumeIntegralInRange<std::size_t>(0, popupEntries.size() - 1)]
                  .entry;
        popupEntry(entry);
        // The name is looked up with the enum value as the index, so popupEntries must list its
        // entries in the order of PopupEntry.
        check(popupEntries[static_cast<std::size_t>(entry)].name);
    }

    void popupEntry(PopupEntry entry)
    {
        // Both references are to the editor's live lists, so active shows the result once the
        // entry has been chosen at the end. The popup must open over the active list even when
        // that is empty.
        const GateList &active = m_model.raceMode ? s().lstRace : s().lstOther;
        const GateList &inactive = m_model.raceMode ? s().lstOther : s().lstRace;
        FUZZ_CHECK(m_editor.mayOpenPopup(active) && !m_editor.mayOpenPopup(inactive),
            "the popup opens over the wrong list");

        Entries &list = m_model.list();
        int &selected = m_model.selected();
        // The old index and length are kept as values, because selected and list are references
        // that the cases below change.
        const int k = selected;
        const int n = static_cast<int>(list.size());
        // Race index 0 is the start pole, which Insert and Replace leave alone.
        const int lowest = m_model.raceMode ? 1 : 0;
        switch (entry) {
        case PopupEntry::mnuUndo:
            if (!m_model.undo)
                break;
            // The snapshot itself is left in place; it is the cleared flag that makes a second
            // Undo do nothing.
            list = m_model.snapshot();
            selected = -1;
            m_model.undo = false;
            m_model.startPoleRule();
            m_model.chkPrnt();
            break;
        case PopupEntry::mnuDel:
            // Without a selection the list and the Undo entry stay, yet the start pole rule and
            // the count line still run: Delete in a fresh editor turns "0  0" into "0 0". Unlike
            // Insert and Replace, Delete accepts race index 0.
            if (n > 0 && k >= 0) {
                m_model.snapshot() = list;
                list.erase(list.begin() + k);
                selected = -1;
                m_model.undo = true;
            }
            m_model.startPoleRule();
            m_model.chkPrnt();
            break;
        case PopupEntry::mnuInsert:
            // The newest entry moves in front of the selected one. For a, b, c, d with b selected,
            // the list becomes a, d, b, c and index 2 is selected. With d itself selected the
            // order stays and the selection goes, but a snapshot is still taken and Undo is
            // enabled.
            if (k >= lowest) {
                m_model.snapshot() = list;
                const std::string newest = list[static_cast<std::size_t>(n - 1)];
                list.insert(list.begin() + k, newest);
                list.pop_back();
                // The selection moved with its entry, unless that entry was the newest one.
                selected = k + 1 < n ? k + 1 : -1;
                m_model.undo = true;
            }
            m_model.startPoleRule();
            m_model.chkPrnt();
            break;
        case PopupEntry::mnuReplace:
            // The newest entry takes the selected place and the list gets one shorter: a, b, c, d
            // with b selected becomes a, d, c. If d is selected there is nothing to move, and it
            // is just dropped.
            if (k >= lowest) {
                m_model.snapshot() = list;
                if (k < n - 1)
                    list[static_cast<std::size_t>(k)] = list.back();
                list.pop_back();
                selected = -1;
                m_model.undo = true;
            }
            m_model.startPoleRule();
            m_model.chkPrnt();
            break;
        // These entries leave the model as it is, so check fails if choosing one changes anything
        // it compares. They are listed without a default so that a compiler can warn when a new
        // enumerator has no case.
        case PopupEntry::mnuHyphen0:
        case PopupEntry::mnuHyphen3:
        case PopupEntry::mnuCut:
        case PopupEntry::mnuPaste:
        case PopupEntry::mnuHyphen2:
            break;
        }
        m_editor.choosePopupEntry(entry);
        if (entry == PopupEntry::mnuUndo)
            FUZZ_CHECK(active.entries() == m_model.list(),
                "Undo did not restore the list as it stood before its last change");
    }

    void newTrack()
    {
        // The answer No is tried too, and must leave the lists, the mode and the Undo entry as
        // they were.
        const bool yes = m_input.ConsumeBool();
        m_prompts.confirmAnswers.push_back(yes);
        if (yes) {
            m_model.race.clear();
            m_model.other.clear();
            m_model.raceSelected = m_model.otherSelected = -1;
            m_model.countLine = "0 0";
            m_model.raceMode = true;
            m_model.type = strpole;
            m_model.strpoleAvailable = true;
            // The snapshots outlive New and only the flag goes off. Since the flag is shared, a
            // later plot in Race mode enables Undo for the Other list too, with whatever snapshot
            // that list had.
            m_model.undo = false;
        }
        m_editor.newTrack();
        check("newTrack");
    }

    // Returns whether the file was written. Slots 0 to 3, or -1 for a cancelled dialog.
    bool saveTo(int slot)
    {
        // A total of 199 entries is saved and 200 is refused. The limit outranks the dialog: a
        // notice is expected even when the answer would have been to cancel.
        const bool tooMany = m_model.race.size() + m_model.other.size() > 199;
        m_prompts.fileAnswers.push_back(slot < 0 ? std::string() : scratch().path(slot));
        m_editor.save();
        bool written = false;
        if (tooMany || slot == Scratch::folderSlot) {
            FUZZ_CHECK(m_prompts.notices().size() == 1, "a refused save said nothing");
        } else if (slot >= 0) {
            const std::string bytes = m_model.fileBytes();
            FUZZ_CHECK(readFile(scratch().path(slot)) == bytes, "the saved file differs");
            m_model.files[static_cast<std::size_t>(slot)] = bytes;
            // A written file turns Undo off; a refused or cancelled save leaves it as it was.
            m_model.undo = false;
            written = true;
        }
        check("save");
        return written;
    }

    void save() { saveTo(m_input.ConsumeIntegralInRange<int>(-1, Scratch::folderSlot)); }

    void loadFrom(int slot)
    {
        m_prompts.fileAnswers.push_back(slot < 0 ? std::string() : scratch().path(slot));
        // Stays nullopt for a cancelled dialog, the folder, the missing name and a file slot not
        // written yet. Apart from the cancelled dialog, each of these must bring exactly one
        // notice.
        std::optional<std::string> bytes;
        if (slot >= 0 && slot < Scratch::fileSlots)
            bytes = m_model.files[static_cast<std::size_t>(slot)];
        m_editor.load();
        if (slot < 0) {
            FUZZ_CHECK(m_prompts.notices().empty(), "a cancelled load said something");
        } else if (!bytes) {
            FUZZ_CHECK(m_prompts.notices().size() == 1, "a load of no file said nothing");
        } else {
            // The reader has a target of its own; here it only says what Load must take over.
            ReadOutcome outcome = chkRead(*bytes);
            if (auto *content = std::get_if<CheckpointContent>(&outcome)) {
                FUZZ_CHECK(m_prompts.notices().empty(), "an accepted load said something");
                // The count line is taken over as the file spells it, not rebuilt from the lists.
                // The mode, the object type and the availability of STRPOLE are left alone, so a
                // load in Other mode stays there.
                m_model.countLine = content->countLine;
                m_model.race = content->race;
                m_model.other = content->other;
                m_model.raceSelected = m_model.otherSelected = -1;
                m_model.undo = false;
            } else {
                FUZZ_CHECK(m_prompts.notices().size() == 1
                        && m_prompts.notices()[0].text == "Invalid Filetype",
                    "a refused load did not say \"Invalid Filetype\"");
            }
        }
        check("load");
    }

    void load() { loadFrom(m_input.ConsumeIntegralInRange<int>(-1, Scratch::missingSlot)); }

    void writeFile(int slot, const std::string &bytes)
    {
        std::ofstream out(scratch().path(slot), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the stream, so the bytes are on disk before a later action loads them.
        out.close();
        m_model.files[static_cast<std::size_t>(slot)] = bytes;
    }

    void writeRawFile()
    {
        const int slot = m_input.ConsumeIntegralInRange<int>(0, Scratch::fileSlots - 1);
        writeFile(slot, m_input.ConsumeRandomLengthString(400));
    }

    // A well-formed file with many entries, so that loads reach the long lists quickly.
    void writeListFile()
    {
        const int slot = m_input.ConsumeIntegralInRange<int>(0, Scratch::fileSlots - 1);
        // Up to 260 entries can be announced, which is past the 199 that Save accepts, so loaded
        // lists reach its refusal as well.
        const int race = m_input.ConsumeIntegralInRange<int>(0, 130);
        const int other = m_input.ConsumeIntegralInRange<int>(0, 130);
        std::string bytes = std::to_string(race) + " " + std::to_string(other) + "\r\n";
        // The number of lines is drawn separately from the counts, so the file may fall short of
        // them or run over by up to two. Counts of 2 and 1 come with 0 to 5 entry lines.
        const int written = m_input.ConsumeIntegralInRange<int>(0, race + other + 2);
        for (int i = 0; i < written; ++i)
            bytes += "entry " + std::to_string(i) + "\r\n";
        writeFile(slot, bytes);
    }

    void saveThenLoad()
    {
        const int slot = m_input.ConsumeIntegralInRange<int>(0, Scratch::fileSlots - 1);
        // Copies from the editor rather than the model, so the round trip is judged on its own.
        // They must be taken before the save and the load.
        const std::string countLine = s().chkCount.text();
        const Entries race = s().lstRace.entries();
        const Entries other = s().lstOther.entries();
        if (!saveTo(slot))
            return;
        // Forgets what the save asked, because loadFrom goes on to count the notices of the load.
        m_prompts.asked.clear();
        loadFrom(slot);
        FUZZ_CHECK(s().chkCount.text() == countLine && s().lstRace.entries() == race
                && s().lstOther.entries() == other,
            "Save then Load changed the count line or the lists");
    }

    // Compares the state with the model and then tests rules that hold without it, such as one
    // option on per group. The argument is the name of the action, used in the messages.
    void check(const char *after)
    {
        const EditorState &st = s();
        FUZZ_CHECK(st.lstRace.entries() == m_model.race, "after %s: race list differs", after);
        FUZZ_CHECK(
            st.lstOther.entries() == m_model.other, "after %s: non-race list differs", after);
        FUZZ_CHECK(st.lstRace.selected() == m_model.raceSelected
                && st.lstOther.selected() == m_model.otherSelected,
            "after %s: selections %d %d, expected %d %d", after, st.lstRace.selected(),
            st.lstOther.selected(), m_model.raceSelected, m_model.otherSelected);
        FUZZ_CHECK(st.RaceCount == st.lstRace.size() && st.OtherCount == st.lstOther.size(),
            "after %s: counters %d %d, lists %d %d", after, st.RaceCount, st.OtherCount,
            st.lstRace.size(), st.lstOther.size());
        FUZZ_CHECK(st.mnuUndo.isEnabled() == m_model.undo, "after %s: Undo entry %d", after,
            st.mnuUndo.isEnabled());
        FUZZ_CHECK(st.chkCount.text() == m_model.countLine,
            "after %s: count line \"%s\", expected \"%s\"", after, st.chkCount.text().c_str(),
            m_model.countLine.c_str());
        // This also covers count lines that came from a file: the spacing may vary, but the text
        // must still read as the two counters.
        const auto counts = chkSplit(st.chkCount.text());
        FUZZ_CHECK(counts && counts->race == st.RaceCount && counts->other == st.OtherCount,
            "after %s: count line \"%s\" does not read as the counters", after,
            st.chkCount.text().c_str());

        // The snapshots never claim more entries than their storage holds.
        FUZZ_CHECK(st.RaceUndoCount >= 0
                && static_cast<std::size_t>(st.RaceUndoCount) <= st.RaceUndoList.size()
                && st.OtherUndoCount >= 0
                && static_cast<std::size_t>(st.OtherUndoCount) <= st.OtherUndoList.size(),
            "after %s: snapshot counts beyond their storage", after);

        for (const OptionGroup *group : { &st.objectType, &st.listMode }) {
            int on = 0;
            for (const Option *o : group->options())
                on += o->isOn() ? 1 : 0;
            FUZZ_CHECK(on == 1, "after %s: %d options on in a group", after, on);
        }
        FUZZ_CHECK(st.optRace.isOn() == m_model.raceMode, "after %s: mode differs", after);
        FUZZ_CHECK(st.lstRace.isEnabled() == m_model.raceMode
                && st.lstOther.isEnabled() == !m_model.raceMode,
            "after %s: the inactive list takes input", after);
        FUZZ_CHECK(st.optRace.isOn() || !st.optSTRpole.isEnabled(),
            "after %s: STRPOLE available in Other mode", after);
        FUZZ_CHECK(st.optSTRpole.isEnabled() || !st.optSTRpole.isOn(),
            "after %s: STRPOLE selected while unavailable", after);
        FUZZ_CHECK(st.optSTRpole.isEnabled() == m_model.strpoleAvailable,
            "after %s: STRPOLE availability differs", after);
        const TypeInfo &type = types[m_model.type];
        FUZZ_CHECK((st.*type.option).isOn(), "after %s: expected type %s", after, type.label);
        FUZZ_CHECK(st.Label10.caption() == type.label, "after %s: label \"%s\" for type %s", after,
            st.Label10.caption().c_str(), type.label);
        // Bold is expected on the current type alone. The test compares addresses within types, so
        // t has to stay a reference; a copy would match nothing.
        for (const TypeInfo &t : types)
            FUZZ_CHECK(
                (st.*t.option).isBold() == (&t == &type), "after %s: bold on %s", after, t.label);

        for (const Field *field : { &st.X1val, &st.Y1val, &st.Zval })
            FUZZ_CHECK(field->text().find_first_not_of(coordinateCharacters) == std::string::npos
                    && coordinateInRange(field->text()),
                "after %s: a left-post or grey-level field holds \"%s\"", after,
                field->text().c_str());
        FUZZ_CHECK(st.Angle.text().find_first_not_of(angleCharacters) == std::string::npos
                && angleInRange(st.Angle.text()),
            "after %s: Angle holds \"%s\"", after, st.Angle.text().c_str());
    }

    FuzzedDataProvider &m_input;
    // The prompts and the surface must be declared before m_editor, which is built from them.
    // Members are initialised in order of declaration and destroyed in reverse.
    testing::FakePrompts m_prompts;
    NullSurface m_surface;
    Editor m_editor { m_prompts, m_surface };
    Model m_model;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Each input gets its own editor and model. The session keeps a reference to input, which
    // therefore has to be declared first and outlive it.
    Session session(input);
    // A long run of actions is as good as many short ones; the bound keeps each input quick.
    for (int i = 0; i < 2000 && input.remaining_bytes() > 0; ++i)
        session.step();
    return 0;
}
