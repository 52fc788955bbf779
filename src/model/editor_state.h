// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field.h"
#include "gate_list.h"
#include "label.h"
#include "line.h"
#include "menu_entry.h"
#include "option.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanel {

// Everything the editor knows, with the values the window shows when it opens. The names are
// the window's control and variable names.
struct EditorState
{
    EditorState() = default;
    EditorState(const EditorState &) = delete;
    EditorState &operator=(const EditorState &) = delete;

    // Input fields (filtered, see the input filter) and the radius.
    Field X1val { "0", 7 };
    Field Y1val { "0", 7 };
    Field Angle { "0", 4 };
    Field Zval { "0", 3 };
    Field Radius { "5.0", 4 };
    // Results, read-only for the user.
    Field X2val;
    Field Y2val;
    Field Zelev;
    Field Radian;
    // The count line; two spaces until the first refresh.
    Field chkCount { "0  0" };

    Option optBanner1 { "BANNER1" };
    Option optBanner2 { "BANNER2" };
    Option optBanner3 { "BANNER3" };
    Option optSTRpole { "STRPOLE", true, true };
    OptionGroup objectType { &optBanner1, &optBanner2, &optBanner3, &optSTRpole };

    Option optRace { "Race", true, true };
    Option optOther { "Other" };
    OptionGroup listMode { &optRace, &optOther };

    GateList lstRace { true };
    GateList lstOther { false };

    Label Label10 { "BANNERS STRPOLE" };
    Label Label15 { "Race Gates", true };
    Label Label16 { "Non-Race Gates", false };
    Line Line1 { 2 };
    Line Line2 { 2 };
    Line Line3 { 1 };
    Line Line4 { 1 };

    MenuEntry mnuUndo { false }; // its caption is the popup's

    // The file name that the file dialog shows and returns; kept between uses.
    std::string cdbFileName;

    std::int16_t RaceCount = 0;
    std::int16_t OtherCount = 0;

    // One-step undo of each list. The 101 slots are a floor: a longer list grows its snapshot.
    static constexpr std::size_t undoSlots = 101;
    std::int16_t RaceUndoCount = 0;
    std::vector<std::string> RaceUndoList = std::vector<std::string>(undoSlots);
    std::int16_t OtherUndoCount = 0;
    std::vector<std::string> OtherUndoList = std::vector<std::string>(undoSlots);
    // While set, a change keeps the snapshots as they are: a run of Plots that one Undo takes
    // back whole has taken its one snapshot before its first gate.
    bool snapshotsHeld = false;

    // Scan position of the input filter, shared by every (nested) run.
    std::int32_t TxtPos = 0;
};

// Rewrites the count line from the counters: race count, one space, non-race count.
void chkPrnt(EditorState &state);

} // namespace orvanel
