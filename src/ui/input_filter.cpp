// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_filter.h"

#include "core/numbers.h"

#include <cmath>

namespace orvanel {

namespace {

// Strips the characters a field may not hold and sets a value out of range to 0. The installed
// change hooks run TxtVal first, then the range check on the text that is left.
bool allowedIn(std::string_view allowed, char c)
{
    return allowed.find(c) != std::string_view::npos;
}

} // namespace

bool coordinateInRange(std::string_view text)
{
    // The limit itself is excluded: 255 passes, 256 does not.
    return !(parseNumber(text) >= 256);
}

bool angleInRange(std::string_view text)
{
    // The heading is held as a 16-bit whole number, halves rounded to even.
    const double a = roundHalfEven(parseNumber(text), 0);
    // Both ends are included: 360.5 rounds to 360 and passes, 361 does not.
    return a >= -360 && a <= 360;
}

void TxtVal(EditorState &s, Field &field, std::string_view allowed)
{
    const auto length = static_cast<std::int32_t>(field.text().size());
    s.TxtPos = 1;
    while (s.TxtPos <= length) {
        const std::string &text = field.text();
        const auto position = static_cast<std::size_t>(s.TxtPos);
        // TxtPos is shared with the nested calls that the write sets off. For "1a2b", the write of
        // "12b" runs a nested pass that removes the b and leaves TxtPos past the end, so the outer
        // loop stops too.
        if (position <= text.size() && !allowedIn(allowed, text[position - 1])) {
            const char rejected = text[position - 1];
            const std::size_t p = text.find(rejected) + 1;
            std::string kept;
            // Every occurrence goes at once: "1a2a" becomes "12", with p at 2 and the caret set to
            // 1, where the first a stood.
            for (char c : text) {
                if (c != rejected)
                    kept.push_back(c);
            }
            field.write(kept);
            field.setCaret(p - 1);
        }
        ++s.TxtPos;
    }
}

void inputval(EditorState &s, Field &field)
{
    TxtVal(s, field, coordinateCharacters);
    if (!coordinateInRange(field.text()))
        field.write("0");
}

void inputAngle(EditorState &s)
{
    TxtVal(s, s.Angle, angleCharacters);
    if (!angleInRange(s.Angle.text()))
        s.Angle.write("0");
}

void FocusMe(Field &field)
{
    field.setCaret(0);
    field.select(field.text().size());
}

void installInputHandlers(EditorState &s)
{
    for (Field *field : { &s.X1val, &s.Y1val, &s.Zval })
        field->setChangeHook([&s](Field &f) { inputval(s, f); });
    s.Angle.setChangeHook([&s](Field &) { inputAngle(s); });
    for (Field *field : { &s.X1val, &s.Y1val, &s.Zval, &s.Angle })
        field->setFocusHook(FocusMe);
}

} // namespace orvanel
