// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gate_list.h"

namespace orvanel {

ListChange::Step ListChange::step(int kept, int listSize) const
{
    switch (kind) {
    case Kind::Selection:
    case Kind::Enabled:
        return Step::Keep;
    case Kind::Appended:
    case Kind::Inserted:
        if (index >= 0 && index <= kept && listSize == kept + 1)
            return Step::Make;
        break;
    case Kind::Removed:
        if (index >= 0 && index < kept && listSize == kept - 1)
            return Step::Drop;
        break;
    case Kind::Replaced:
        if (index >= 0 && index < kept && listSize == kept)
            return Step::Remake;
        break;
    case Kind::Reset:
        break;
    }
    return Step::ReadAll;
}

GateList::GateList(bool enabled)
    : m_enabled(enabled)
{ }

const std::string &GateList::at(int index) const
{
    static const std::string empty;
    if (index < 0 || index >= size())
        return empty;
    return m_entries[static_cast<std::size_t>(index)];
}

void GateList::append(std::string entry)
{
    m_entries.push_back(std::move(entry));
    changed.emit({ ListChange::Kind::Appended, size() - 1 });
}

void GateList::insert(int index, std::string entry)
{
    if (index < 0 || index > size())
        return;
    m_entries.insert(m_entries.begin() + index, std::move(entry));
    // The selection stays with its entry: with 2 selected, an insertion at 2 moves it to 3.
    if (m_selected >= index)
        ++m_selected;
    changed.emit({ ListChange::Kind::Inserted, index });
}

void GateList::remove(int index)
{
    if (index < 0 || index >= size())
        return;
    m_entries.erase(m_entries.begin() + index);
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    changed.emit({ ListChange::Kind::Removed, index });
}

void GateList::replace(int index, std::string entry)
{
    if (index < 0 || index >= size())
        return;
    m_entries[static_cast<std::size_t>(index)] = std::move(entry);
    if (m_selected == index)
        m_selected = -1;
    changed.emit({ ListChange::Kind::Replaced, index });
}

void GateList::clear()
{
    assign({});
}

void GateList::assign(std::vector<std::string> entries)
{
    m_entries = std::move(entries);
    m_selected = -1;
    changed.emit({ ListChange::Kind::Reset, -1 });
}

void GateList::select(int index)
{
    // -1 is accepted and clears the selection; selecting the same index again emits nothing.
    if (index < -1 || index >= size() || index == m_selected)
        return;
    m_selected = index;
    changed.emit({ ListChange::Kind::Selection, index });
}

void GateList::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    changed.emit({ ListChange::Kind::Enabled, -1 });
}

} // namespace orvanel
