#pragma once

#include "signal.h"

namespace orvanel {

// A legend line; only its border width changes.
class Line
{
public:
    explicit Line(int width)
        : m_width(width)
    { }
    Line(const Line &) = delete;
    Line &operator=(const Line &) = delete;

    int width() const { return m_width; }
    void setWidth(int width)
    {
        if (width == m_width)
            return;
        m_width = width;
        changed.emit();
    }

    Signal<> changed;

private:
    int m_width;
};

} // namespace orvanel
