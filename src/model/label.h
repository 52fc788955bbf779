// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signal.h"

#include <string>

namespace orvanel {

// Holds a caption and a bold flag for a view to mirror; both setters go through setAndNotify,
// which stores a differing value before it emits changed, and does nothing when the value is the
// same.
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

    void setCaption(std::string caption) { setAndNotify(m_caption, std::move(caption), changed); }
    void setBold(bool bold) { setAndNotify(m_bold, bold, changed); }

    Signal<> changed;

private:
    std::string m_caption;
    bool m_bold;
};

} // namespace orvanel
