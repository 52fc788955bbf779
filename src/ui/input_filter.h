// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

#include <string_view>

namespace orvanel {

inline constexpr std::string_view coordinateCharacters = "0123456789.";
inline constexpr std::string_view angleCharacters = "0123456789-";

// TxtVal removes one distinct rejected character per level, the write re-entering the field's
// change handling; inputval and inputAngle add the range check.
void TxtVal(EditorState &s, Field &field, std::string_view allowed);
void inputval(EditorState &s, Field &field);
void inputAngle(EditorState &s);
void FocusMe(Field &field);

bool coordinateInRange(std::string_view text);
bool angleInRange(std::string_view text);

// Change and focus handling of X1val, Y1val, Zval and Angle: the procedures above.
void installInputHandlers(EditorState &s);

} // namespace orvanel
