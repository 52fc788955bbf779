// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signal.h"

namespace orvanel {

// Holds one enabled flag; setEnabled stores a differing value and then emits changed, so a slot
// that reads isEnabled gets the new state.
class MenuEntry
{
public:
    explicit MenuEntry(bool enabled = true)
        : m_enabled(enabled)
    { }
    MenuEntry(const MenuEntry &) = delete;
    MenuEntry &operator=(const MenuEntry &) = delete;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { setAndNotify(m_enabled, enabled, changed); }

    Signal<> changed;

private:
    bool m_enabled;
};

} // namespace orvanel
