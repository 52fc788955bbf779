// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/editor.h"

#include <string>
#include <string_view>

// The edits a limited text box makes for a key, a paste, Backspace and Delete, handed to the
// editor as the toolkit hands them: the text as the edit leaves it, and the caret there.
namespace orvanel::testing {

inline void paste(Editor &editor, Field &field, std::string_view text)
{
    const std::string &current = field.text();
    const std::size_t caret = field.caret();
    const std::size_t selected = field.selectionLength();
    const std::size_t kept = current.size() - selected;
    // Like a limited text box, the inserted text is cut to the room left.
    if (field.limit()) {
        const std::size_t room = *field.limit() > kept ? *field.limit() - kept : 0;
        if (text.size() > room)
            text = text.substr(0, room);
    }
    if (text.empty() && selected == 0)
        return;
    std::string edited = current.substr(0, caret);
    edited += text;
    edited += current.substr(caret + selected);
    editor.editField(field, edited, caret + text.size());
}

inline void typeKey(Editor &editor, Field &field, char key)
{
    paste(editor, field, std::string_view(&key, 1));
}

inline void backspace(Editor &editor, Field &field)
{
    if (field.selectionLength() > 0)
        return paste(editor, field, {});
    if (field.caret() == 0)
        return;
    std::string edited = field.text();
    edited.erase(field.caret() - 1, 1);
    editor.editField(field, edited, field.caret() - 1);
}

inline void deleteForward(Editor &editor, Field &field)
{
    if (field.selectionLength() > 0)
        return paste(editor, field, {});
    if (field.caret() >= field.text().size())
        return;
    std::string edited = field.text();
    edited.erase(field.caret(), 1);
    editor.editField(field, edited, field.caret());
}

} // namespace orvanel::testing
