// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    void setWidth(int width) { setAndNotify(m_width, width, changed); }

    Signal<> changed;

private:
    int m_width;
};

} // namespace orvanel
