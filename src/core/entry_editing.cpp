// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_editing.h"

#include "model/counter.h"
#include "type_and_mode.h"
#include "undo.h"

namespace orvanel {

namespace {

// One list with everything an edit command touches of it.
struct ListRefs
{
    // References into the EditorState, so the helpers below can take this struct by value and
    // still change the real list and counter.
    GateList &list;
    std::int16_t &count;
    void (*snapshot)(EditorState &);
};

ListRefs raceRefs(EditorState &s)
{
    return { s.lstRace, s.RaceCount, RaceUndoPrep };
}

ListRefs otherRefs(EditorState &s)
{
    return { s.lstOther, s.OtherCount, OtherUndoPrep };
}

// Does nothing when the counter can't go up, so no undo snapshot is taken for an add that doesn't
// happen.
void add(EditorState &s, ListRefs l)
{
    if (!canStepCounter(l.count, +1))
        return;
    // The snapshot comes before the counter and list change, so that it sees the state to go back
    // to.
    l.snapshot(s);
    stepCounter(l.count, +1);
    l.list.append(entryLine(s));
}

void del(EditorState &s, ListRefs l)
{
    const int k = l.list.selected();
    if (l.count > 0 && k >= 0) {
        l.snapshot(s);
        l.list.remove(k);
        stepCounter(l.count, -1);
    }
}

// Moves the last entry to the selected place; the count stays as it was. With 5 entries and k = 2,
// entry 4 is copied to index 2, giving 6 lines, and the old copy, now at index 5, is removed.
void ins(EditorState &s, ListRefs l, int lowest)
{
    const int k = l.list.selected();
    if (k >= lowest) {
        l.snapshot(s);
        std::string newest = l.list.at(l.count - 1);
        l.list.insert(k, std::move(newest));
        l.list.remove(l.count);
    }
}

void rep(EditorState &s, ListRefs l, int lowest)
{
    const int k = l.list.selected();
    if (k >= lowest && canStepCounter(l.count, -1)) {
        l.snapshot(s);
        stepCounter(l.count, -1);
        // The count is already one lower, so it is the index of the last entry.
        std::string newest = l.list.at(l.count);
        l.list.insert(k, std::move(newest));
        // The selection is read again because the insertion at k has shifted the lines.
        l.list.remove(l.list.selected());
        l.list.remove(l.count);
    }
}

void finishEdit(EditorState &s)
{
    RACEtruecheck(s);
    chkPrnt(s);
}

} // namespace

std::string entryLine(const EntryTexts &t)
{
    std::string line;
    line.reserve(64);
    line += t.X1val;
    line += ' ';
    line += t.Y1val;
    line += "  ";
    line += t.X2val;
    line += ' ';
    line += t.Y2val;
    line += "  ";
    line += t.Zelev;
    line += ' ';
    line += t.label;
    return line;
}

// The views need to last only for this call, which copies them into the line.
std::string entryLine(const EditorState &s)
{
    return entryLine(EntryTexts { s.X1val.text(), s.Y1val.text(), s.X2val.text(), s.Y2val.text(),
        s.Zelev.text(), s.Label10.caption() });
}

void AddLst(EditorState &s)
{
    if (s.optRace.isOn())
        add(s, raceRefs(s));
    if (s.optOther.isOn())
        add(s, otherRefs(s));
}

// Unlike Insert and Replace, this has no lowest index, so race entry 0 can be deleted too.
void DelLst(EditorState &s)
{
    if (s.optRace.isOn())
        del(s, raceRefs(s));
    if (s.optOther.isOn())
        del(s, otherRefs(s));
    finishEdit(s);
}

void InsLst(EditorState &s)
{
    // Race index 0 is the start pole: Insert and Replace never touch it.
    if (s.optRace.isOn())
        ins(s, raceRefs(s), 1);
    if (s.optOther.isOn())
        ins(s, otherRefs(s), 0);
    finishEdit(s);
}

void RepLst(EditorState &s)
{
    if (s.optRace.isOn())
        rep(s, raceRefs(s), 1);
    if (s.optOther.isOn())
        rep(s, otherRefs(s), 0);
    finishEdit(s);
}

} // namespace orvanel
