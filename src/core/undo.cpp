// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo.h"

#include "type_and_mode.h"

namespace orvanel {

namespace {

void snapshot(EditorState &s, const GateList &list, std::int16_t count,
    std::vector<std::string> &slots, std::int16_t &undoCount)
{
    if (s.snapshotsHeld) {
        s.mnuUndo.setEnabled(true);
        return;
    }
    const auto n = static_cast<std::size_t>(count > 0 ? count : 0);
    if (slots.size() < n)
        slots.resize(n);
    // Assigning into the existing slots reuses their storage.
    for (std::size_t i = 0; i < n; ++i)
        slots[i] = list.at(static_cast<int>(i));
    undoCount = count;
    s.mnuUndo.setEnabled(true);
}

// The slots are copied, not moved, so their storage stays for the next snapshot.
void restore(EditorState &s, GateList &list, std::int16_t &count,
    const std::vector<std::string> &slots, std::int16_t undoCount)
{
    const auto n = static_cast<std::size_t>(undoCount > 0 ? undoCount : 0);
    list.assign(std::vector<std::string>(slots.begin(), slots.begin() + static_cast<long>(n)));
    count = undoCount;
    s.mnuUndo.setEnabled(false);
}

} // namespace

void RaceUndoPrep(EditorState &s)
{
    snapshot(s, s.lstRace, s.RaceCount, s.RaceUndoList, s.RaceUndoCount);
}

void OtherUndoPrep(EditorState &s)
{
    snapshot(s, s.lstOther, s.OtherCount, s.OtherUndoList, s.OtherUndoCount);
}

void RaceUndo(EditorState &s)
{
    restore(s, s.lstRace, s.RaceCount, s.RaceUndoList, s.RaceUndoCount);
    // Must follow the restore, because it tests RaceCount: undoing the first race entry brings the
    // count back to 0 and STRPOLE with it.
    RACEtruecheck(s);
    chkPrnt(s);
}

void OtherUndo(EditorState &s)
{
    restore(s, s.lstOther, s.OtherCount, s.OtherUndoList, s.OtherUndoCount);
    chkPrnt(s);
}

void undoCommand(EditorState &s)
{
    if (s.optRace.isOn())
        RaceUndo(s);
    if (s.optOther.isOn())
        OtherUndo(s);
}

} // namespace orvanel
