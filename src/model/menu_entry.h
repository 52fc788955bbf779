#pragma once

#include "signal.h"

namespace orvanel {

class MenuEntry
{
public:
    explicit MenuEntry(bool enabled = true)
        : m_enabled(enabled)
    { }
    MenuEntry(const MenuEntry &) = delete;
    MenuEntry &operator=(const MenuEntry &) = delete;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled)
    {
        if (enabled == m_enabled)
            return;
        m_enabled = enabled;
        changed.emit();
    }

    Signal<> changed;

private:
    bool m_enabled;
};

} // namespace orvanel
