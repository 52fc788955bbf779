// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

#include <string>
#include <string_view>

namespace orvanel {

// The entry line of the gate the fields hold: X1 Y1, two spaces, X2 Y2, two spaces, elevation
// and type label.
std::string entryLine(const EditorState &s);

struct EntryTexts
{
    std::string_view X1val;
    std::string_view Y1val;
    std::string_view X2val;
    std::string_view Y2val;
    std::string_view Zelev;
    std::string_view label;
};
// The same line from the texts themselves.
std::string entryLine(const EntryTexts &texts);

// Appends the gate just plotted to the list of the current mode and counts it.
void AddLst(EditorState &s);
// The popup's edit commands on the list of the current mode; each ends with the start-pole rule
// and the count line refresh.
void DelLst(EditorState &s);
void InsLst(EditorState &s);
void RepLst(EditorState &s);

} // namespace orvanel
