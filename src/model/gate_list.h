// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signal.h"

#include <string>
#include <vector>

namespace orvanel {

// What changed in a gate list, so that the window can mirror it without redrawing everything.
struct ListChange
{
    enum class Kind { Appended, Inserted, Removed, Replaced, Reset, Selection, Enabled };
    Kind kind;
    int index = -1;

    // How a copy that keeps one slot per entry follows this change, given the slots it keeps
    // and the entries the list has now: leave them, make the slot at index, drop the slot at
    // index, make the slot at index anew, or read the whole list again (a reset, or a change
    // that does not fit the copy).
    enum class Step { Keep, Make, Drop, Remake, ReadAll };
    Step step(int kept, int listSize) const;
};

// An ordered list of opaque entry lines with a selected index (-1 for none).
// Inserting at or before the selection moves it with its entry; removing the selected entry or
// clearing leaves nothing selected; appending leaves the selection alone.
class GateList
{
public:
    explicit GateList(bool enabled = true);
    GateList(const GateList &) = delete;
    GateList &operator=(const GateList &) = delete;

    const std::vector<std::string> &entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    // The text at an index; an index outside the list reads as the empty text.
    const std::string &at(int index) const;
    int selected() const { return m_selected; }
    bool isEnabled() const { return m_enabled; }

    void append(std::string entry);
    void insert(int index, std::string entry);
    void remove(int index);
    // One entry rewritten in its place, as one change; the selection is left as an insertion
    // before it and the removal of the old entry would leave it (nothing, where it was on it).
    void replace(int index, std::string entry);
    void clear();
    // Replaces every entry at once: a clear followed by appends.
    void assign(std::vector<std::string> entries);
    void select(int index);
    void setEnabled(bool enabled);

    Signal<ListChange> changed;

private:
    std::vector<std::string> m_entries;
    int m_selected = -1;
    bool m_enabled;
};

} // namespace orvanel
