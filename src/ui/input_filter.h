#pragma once

#include "model/editor_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view coordinateCharacters = "0123456789.";
inline constexpr std::string_view angleCharacters = "0123456789-";

// The filter as the procedures run it: TxtVal removes one distinct rejected character per
// level, the write re-entering the field's change handling; inputval and inputAngle add the
// range check.
void TxtVal(EditorState &s, Field &field, std::string_view allowed);
void inputval(EditorState &s, Field &field);
void inputAngle(EditorState &s);
void FocusMe(Field &field);

bool coordinateInRange(std::string_view text);
bool angleInRange(std::string_view text);

struct FilterResult
{
    std::string text;
    std::size_t caret;
};

// The net effect of the nested procedures in one pass: nothing when the text stands, otherwise
// the text and caret that the innermost reset and the outermost caret placement leave.
std::optional<FilterResult> filterNetEffect(
    std::string_view text, std::string_view allowed, bool (*inRange)(std::string_view));

// Change and focus handling of X1val, Y1val, Zval and Angle. The one-pass form is the
// program's; the literal form is kept to check it against.
void installInputHandlers(EditorState &s);
void installLiteralInputHandlers(EditorState &s);

} // namespace orvanel
