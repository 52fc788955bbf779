// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/input_filter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// The filter's net effect computed in one pass, an oracle for the nested procedures the program
// runs: the same texts and carets must come out of both.
namespace orvanel::testing {

struct FilterResult
{
    std::string text;
    std::size_t caret;
};

// Nothing when the text stands; otherwise the text and caret that the innermost reset and the
// outermost caret placement leave.
inline std::optional<FilterResult> filterNetEffect(
    std::string_view text, std::string_view allowed, bool (*inRange)(std::string_view))
{
    std::size_t firstRejected = std::string_view::npos;
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (allowed.find(text[i]) != std::string_view::npos)
            kept.push_back(text[i]);
        else if (firstRejected == std::string_view::npos)
            firstRejected = i;
    }
    if (firstRejected == std::string_view::npos) {
        if (inRange(text))
            return std::nullopt;
        return FilterResult { "0", 0 };
    }
    if (!inRange(kept))
        return FilterResult { "0", std::min<std::size_t>(firstRejected, 1) };
    const std::size_t caret = std::min(firstRejected, kept.size());
    return FilterResult { std::move(kept), caret };
}

// Change handling of X1val, Y1val, Zval and Angle by the one-pass net effect.
inline void installOnePassInputHandlers(EditorState &s)
{
    auto coordinate = [](Field &field) {
        if (auto result = filterNetEffect(field.text(), coordinateCharacters, coordinateInRange))
            field.assign(result->text, result->caret);
    };
    auto angle = [](Field &field) {
        if (auto result = filterNetEffect(field.text(), angleCharacters, angleInRange))
            field.assign(result->text, result->caret);
    };
    for (Field *field : { &s.X1val, &s.Y1val, &s.Zval })
        field->setChangeHook(coordinate);
    s.Angle.setChangeHook(angle);
}

} // namespace orvanel::testing
