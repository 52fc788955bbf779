// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signal.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// A text field: bytes, an optional character limit, a caret and a selection, and the optional
// change and focus handling that the input filter installs.
class Field
{
public:
    using Hook = std::function<void(Field &)>;

    explicit Field(std::string text = {}, std::optional<std::size_t> limit = std::nullopt);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    const std::string &text() const { return m_text; }
    std::optional<std::size_t> limit() const { return m_limit; }
    std::size_t caret() const { return m_caret; }
    std::size_t selectionLength() const { return m_selectionLength; }

    // A write from code: cut to the limit, caret to the start with nothing selected, then the
    // change handling runs before the write returns (it may write again).
    void write(std::string_view text);
    // A user edit (key, paste, deletion): the text as the edit left it and the caret there.
    void userEdit(std::string_view text, std::size_t caret);
    // Sets text and caret without running the change handling (the filter's own result).
    void assign(std::string_view text, std::size_t caret);

    void setCaret(std::size_t position);
    void select(std::size_t count);
    void focus();

    void setChangeHook(Hook hook) { m_changeHook = std::move(hook); }
    void setFocusHook(Hook hook) { m_focusHook = std::move(hook); }

    Signal<> changed;

private:
    std::string cut(std::string_view text) const;
    void runChangeHook();

    std::string m_text;
    std::optional<std::size_t> m_limit;
    std::size_t m_caret = 0;
    std::size_t m_selectionLength = 0;
    Hook m_changeHook;
    Hook m_focusHook;
};

} // namespace orvanel
