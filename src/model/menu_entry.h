#pragma once

#include "signal.h"

#include <string>

namespace orvanel {

class MenuEntry
{
public:
    explicit MenuEntry(std::string caption, bool enabled = true)
        : m_caption(std::move(caption))
        , m_enabled(enabled)
    { }
    MenuEntry(const MenuEntry &) = delete;
    MenuEntry &operator=(const MenuEntry &) = delete;

    const std::string &caption() const { return m_caption; }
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
    std::string m_caption;
    bool m_enabled;
};

} // namespace orvanel
