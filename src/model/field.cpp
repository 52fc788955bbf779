// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field.h"

#include <algorithm>

namespace orvanel {

// Holds a text with its caret and selection, both kept inside the text. After construction each
// new text passes through assign(), which cuts it, clamps the caret and notifies; write() and
// userEdit() then run the change hook, while a hook that calls assign() itself does not start
// another run.
Field::Field(std::string text, std::optional<std::size_t> limit)
    : m_text(std::move(text))
    , m_limit(limit)
{
    m_text = cut(m_text);
}

std::string Field::cut(std::string_view text) const
{
    if (m_limit && text.size() > *m_limit)
        text = text.substr(0, *m_limit);
    return std::string(text);
}

void Field::runChangeHook()
{
    if (m_changeHook)
        m_changeHook(*this);
}

void Field::write(std::string_view text)
{
    assign(text, 0);
    runChangeHook();
}

void Field::userEdit(std::string_view text, std::size_t caret)
{
    assign(text, caret);
    runChangeHook();
}

void Field::assign(std::string_view text, std::size_t caret)
{
    m_text = cut(text);
    m_caret = std::min(caret, m_text.size());
    m_selectionLength = 0;
    changed.emit();
}

void Field::setCaret(std::size_t position)
{
    m_caret = std::min(position, m_text.size());
    m_selectionLength = 0;
    changed.emit();
}

void Field::select(std::size_t count)
{
    // The caret is at most the text's size, so the subtraction cannot wrap: with 7 bytes and the
    // caret at 5, a count of 10 selects 2.
    m_selectionLength = std::min(count, m_text.size() - m_caret);
    changed.emit();
}

void Field::focus()
{
    if (m_focusHook)
        m_focusHook(*this);
}

} // namespace orvanel
