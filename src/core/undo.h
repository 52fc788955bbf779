// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

namespace orvanel {

// Snapshot of a list, taken before each change of it; enables Undo.
void RaceUndoPrep(EditorState &s);
void OtherUndoPrep(EditorState &s);
// While it lives, the changes of the lists keep the snapshots as they stand (Undo stays
// enabled as they enable it): the changes after a run's first one are undone with it.
class SnapshotHold
{
public:
    explicit SnapshotHold(EditorState &s)
        : m_state(s)
        , m_was(s.snapshotsHeld)
    {
        s.snapshotsHeld = true;
    }
    ~SnapshotHold() { m_state.snapshotsHeld = m_was; }
    SnapshotHold(const SnapshotHold &) = delete;
    SnapshotHold &operator=(const SnapshotHold &) = delete;

private:
    EditorState &m_state;
    bool m_was;
};

// Puts the list back as its snapshot holds it; disables Undo.
void RaceUndo(EditorState &s);
void OtherUndo(EditorState &s);
// The "&Undo" entry chosen: restores the list of the current mode.
void undoCommand(EditorState &s);

} // namespace orvanel
