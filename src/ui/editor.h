// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"
#include "files/track_baseline.h"
#include "model/editor_state.h"
#include "surface_direction_preview.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The entries of the lists' popup menu, top to bottom.
enum class PopupEntry {
    mnuUndo,
    mnuHyphen0,
    mnuDel,
    mnuHyphen3,
    mnuCut,
    mnuPaste,
    mnuHyphen2,
    mnuReplace,
    mnuInsert
};

struct PopupEntryInfo
{
    PopupEntry entry;
    const char *name;
    const char *caption; // empty for a separator
};

inline constexpr std::array<PopupEntryInfo, 9> popupEntries { {
    { PopupEntry::mnuUndo, "mnuUndo", "&Undo" },
    { PopupEntry::mnuHyphen0, "mnuHyphen0", "" },
    { PopupEntry::mnuDel, "mnuDel", "&Delete" },
    { PopupEntry::mnuHyphen3, "mnuHyphen3", "" },
    { PopupEntry::mnuCut, "mnuCut", "&Cut" },
    { PopupEntry::mnuPaste, "mnuPaste", "&Paste" },
    { PopupEntry::mnuHyphen2, "mnuHyphen2", "" },
    { PopupEntry::mnuReplace, "mnuReplace", "&Replace" },
    { PopupEntry::mnuInsert, "mnuInsert", "&Insert" },
} };

// The window's logic without the window: owns the state, wires every handler, and offers every
// user action. Tests and the Qt window drive the program only through it.
class Editor
{
public:
    Editor(Prompts &prompts, Surface &surface);
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    EditorState &state() { return m_state; }
    const EditorState &state() const { return m_state; }
    // The compass square, for what its marker shows.
    const SurfaceDirectionPreview &preview() const { return m_preview; }

    // An edit the toolkit has already made to a field: the new text and caret. Read-only fields
    // ignore it.
    void editField(Field &field, std::string_view text, std::size_t caret);
    // A caret or selection the user makes inside a field; no handling runs.
    void selectText(Field &field, std::size_t start, std::size_t length);
    void focusField(Field &field);

    // An option the user chooses; a disabled option cannot be chosen.
    void chooseOption(Option &option);
    // A row the user selects; a disabled list takes no mouse input.
    void selectRow(GateList &list, int row);
    // A right press over a list: whether the popup may open there (the window opens it).
    bool mayOpenPopup(const GateList &list) const;
    void choosePopupEntry(PopupEntry entry);

    void plot();
    void newTrack();
    void save();
    void load();
    // A file named on the command line or dropped on the window: loaded as LOAD loads the
    // dialog's file.
    void loadFile(const std::string &path);
    // Files dropped on the window: one is loaded as LOAD does; several are refused with a
    // message, and none is loaded.
    void dropFiles(const std::vector<std::string> &paths);

    // Whether the count line or a list differs from the last save or load, or from the start.
    bool trackChanged() const { return m_baseline.differs(m_state); }
    // The window is asked to close: true when it may. A changed track asks whether to save it
    // first, to its file without a dialog, or through the Save dialog when it has none; a Save
    // that is cancelled or fails keeps the window.
    bool mayClose();
    // The file the track was last saved to or loaded from (through a dialog, named or dropped);
    // none at the start and after New.
    const std::optional<std::string> &trackFile() const { return m_trackFile; }

    bool isUserEditable(const Field &field) const;

    // One user action, from its first change to its last: a view that follows several parts of
    // the state (as the map does) tells of them once, when the outermost action ends. Every
    // action of the editor is one; the map editor's actions are too.
    class Action
    {
    public:
        explicit Action(Editor &editor)
            : m_editor(editor)
        {
            ++m_editor.m_actionDepth;
        }
        ~Action()
        {
            if (--m_editor.m_actionDepth == 0)
                m_editor.actionEnded.emit();
        }
        Action(const Action &) = delete;
        Action &operator=(const Action &) = delete;

    private:
        Editor &m_editor;
    };
    bool inAction() const { return m_actionDepth > 0; }
    // After the outermost action has ended.
    Signal<> actionEnded;

private:
    void tookFile(const std::string &path);

    EditorState m_state;
    Prompts &m_prompts;
    SurfaceDirectionPreview m_preview;
    TrackBaseline m_baseline { m_state };
    std::optional<std::string> m_trackFile;
    int m_actionDepth = 0;
};

} // namespace orvanel
