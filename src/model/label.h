#pragma once

#include "signal.h"

#include <string>

namespace orvanel {

class Label
{
public:
    explicit Label(std::string caption, bool bold = false)
        : m_caption(std::move(caption))
        , m_bold(bold)
    { }
    Label(const Label &) = delete;
    Label &operator=(const Label &) = delete;

    const std::string &caption() const { return m_caption; }
    bool isBold() const { return m_bold; }

    void setCaption(std::string caption)
    {
        if (caption == m_caption)
            return;
        m_caption = std::move(caption);
        changed.emit();
    }
    void setBold(bool bold)
    {
        if (bold == m_bold)
            return;
        m_bold = bold;
        changed.emit();
    }

    Signal<> changed;

private:
    std::string m_caption;
    bool m_bold;
};

} // namespace orvanel
