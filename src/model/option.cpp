// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "option.h"

#include <algorithm>
#include <cassert>

namespace orvanel {

// Keeps option buttons exclusive: turnOn switches the other members of the group off through
// setOn, then itself on, and runs the click hook last. The group pointer is null until an
// OptionGroup takes the option in; an option without a group just turns on.
Option::Option(std::string caption, bool on, bool bold)
    : m_caption(std::move(caption))
    , m_on(on)
    , m_bold(bold)
{ }

void Option::setOn(bool on)
{
    setAndNotify(m_on, on, changed);
}

void Option::turnOn()
{
    if (m_on)
        return;
    if (m_group) {
        for (Option *other : m_group->m_options) {
            if (other != this)
                other->setOn(false);
        }
    }
    setOn(true);
    if (m_clickHook)
        m_clickHook();
}

void Option::setEnabled(bool enabled)
{
    setAndNotify(m_enabled, enabled, changed);
}

void Option::setBold(bool bold)
{
    setAndNotify(m_bold, bold, changed);
}

OptionGroup::OptionGroup(std::initializer_list<Option *> options)
    : m_options(options)
{
    // Both directions are plain pointers: the group owns no option, and turnOn reaches the others
    // through m_group.
    for (Option *option : m_options)
        option->m_group = this;
    assert(std::count_if(m_options.begin(), m_options.end(), [](Option *o) { return o->isOn(); })
        == 1);
}

Option &OptionGroup::selected() const
{
    auto it = std::find_if(m_options.begin(), m_options.end(), [](Option *o) { return o->isOn(); });
    return **it;
}

} // namespace orvanel
