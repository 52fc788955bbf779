// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signal.h"

#include <functional>
#include <string>

namespace orvanel {

class OptionGroup;

// One option button of a group: on or off, enabled, bold, with its click handling.
class Option
{
public:
    explicit Option(std::string caption, bool on = false, bool bold = false);
    Option(const Option &) = delete;
    Option &operator=(const Option &) = delete;

    const std::string &caption() const { return m_caption; }
    bool isOn() const { return m_on; }
    bool isEnabled() const { return m_enabled; }
    bool isBold() const { return m_bold; }

    // Turns this option on and the others of its group off; when it was off, its click handling
    // runs before the call returns.
    void turnOn();
    void setEnabled(bool enabled);
    void setBold(bool bold);
    void setClickHook(std::function<void()> hook) { m_clickHook = std::move(hook); }

    Signal<> changed;

private:
    friend class OptionGroup;
    void setOn(bool on);

    std::string m_caption;
    bool m_on;
    bool m_enabled = true;
    bool m_bold;
    OptionGroup *m_group = nullptr;
    std::function<void()> m_clickHook;
};

// Exactly one option of a group is on at any time.
class OptionGroup
{
public:
    OptionGroup(std::initializer_list<Option *> options);
    OptionGroup(const OptionGroup &) = delete;
    OptionGroup &operator=(const OptionGroup &) = delete;

    const std::vector<Option *> &options() const { return m_options; }
    Option &selected() const;

private:
    friend class Option;
    std::vector<Option *> m_options;
};

} // namespace orvanel
