// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor.h"

#include "core/entry_editing.h"
#include "core/plot_command.h"
#include "core/type_and_mode.h"
#include "core/undo.h"
#include "files/file_commands.h"
#include "input_filter.h"

#include <filesystem>

namespace orvanel {

// Carries out user actions on the state's fields, options and lists, and starts the file and list
// commands. The constructor installs the option and input handlers first, so they are in place
// before any action arrives. A save or load that succeeds ends in tookFile, which takes a new
// baseline and remembers the path. mayClose later compares the state with that baseline to decide
// whether to ask, and uses the path to save without a dialog.
Editor::Editor(Prompts &prompts, Surface &surface)
    : m_prompts(prompts)
    , m_preview(surface)
{
    installOptionHandlers(m_state);
    installInputHandlers(m_state);
}

bool Editor::isUserEditable(const Field &field) const
{
    const EditorState &s = m_state;
    // Compared by address, so only these fields of this editor's own state qualify, whatever text
    // they hold.
    return &field == &s.X1val || &field == &s.Y1val || &field == &s.Angle || &field == &s.Zval
        || &field == &s.Radius;
}

void Editor::editField(Field &field, std::string_view text, std::size_t caret)
{
    const Action action(*this);
    if (isUserEditable(field))
        field.userEdit(text, caret);
}

void Editor::selectText(Field &field, std::size_t start, std::size_t length)
{
    const Action action(*this);
    field.setCaret(start);
    field.select(length);
}

void Editor::focusField(Field &field)
{
    const Action action(*this);
    field.focus();
}

void Editor::chooseOption(Option &option)
{
    const Action action(*this);
    if (option.isEnabled())
        option.turnOn();
}

void Editor::selectRow(GateList &list, int row)
{
    const Action action(*this);
    if (list.isEnabled())
        list.select(row);
}

bool Editor::mayOpenPopup(const GateList &list) const
{
    return list.isEnabled();
}

void Editor::choosePopupEntry(PopupEntry entry)
{
    const Action action(*this);
    switch (entry) {
    case PopupEntry::mnuUndo:
        if (m_state.mnuUndo.isEnabled())
            undoCommand(m_state);
        break;
    case PopupEntry::mnuDel:
        DelLst(m_state);
        break;
    case PopupEntry::mnuReplace:
        RepLst(m_state);
        break;
    case PopupEntry::mnuInsert:
        InsLst(m_state);
        break;
    case PopupEntry::mnuHyphen0:
    case PopupEntry::mnuHyphen3:
    case PopupEntry::mnuCut:
    case PopupEntry::mnuPaste:
    case PopupEntry::mnuHyphen2:
        break;
    }
}

void Editor::plot()
{
    const Action action(*this);
    plotCommand(m_state, m_preview);
    m_preview.finish();
}

void Editor::newTrack()
{
    const Action action(*this);
    // A fresh track has no file yet: the close question's Save must not write it over the
    // track that was cleared.
    const bool cleared = newCommand(m_state, m_prompts, m_preview);
    m_preview.finish();
    if (cleared)
        m_trackFile.reset();
}

void Editor::save()
{
    const Action action(*this);
    if (saveCommand(m_state, m_prompts))
        tookFile(m_state.cdbFileName);
}

void Editor::load()
{
    const Action action(*this);
    if (loadCommand(m_state, m_prompts))
        tookFile(m_state.cdbFileName);
}

void Editor::loadFile(const std::string &path)
{
    const Action action(*this);
    // The dialogs browse on from the file's folder, also when it is refused.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        m_prompts.browseFrom(folder.string());
    if (loadFileCommand(m_state, m_prompts, path))
        tookFile(path);
}

void Editor::tookFile(const std::string &path)
{
    m_baseline.take(m_state);
    m_trackFile = path;
}

void Editor::dropFiles(const std::vector<std::string> &paths)
{
    const Action action(*this);
    if (paths.size() == 1) {
        loadFile(paths.front());
        return;
    }
    if (paths.empty())
        return;
    m_prompts.notice("Drop one checkpoint file at a time. None of the "
            + std::to_string(paths.size()) + " files was loaded.",
        programTitle);
}

bool Editor::mayClose()
{
    const Action action(*this);
    if (!trackChanged())
        return true;
    switch (m_prompts.askSave(unsavedChangesQuestion, programTitle)) {
    case SaveChoice::Save:
        // Where the track came from, without a dialog; a track without a file asks for one.
        if (m_trackFile) {
            if (saveFileCommand(m_state, m_prompts, *m_trackFile))
                m_baseline.take(m_state);
        } else {
            save();
        }
        return !trackChanged();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace orvanel
