// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/editor_state.h"

#include <string>
#include <vector>

namespace orvanel {

// What the track was when it was last saved or loaded, or at start-up: the count line and both
// lists. The track has changed when any of them differs, whatever edits, undos or New led
// there, so an edit that is undone, or a list plotted and deleted back, is no change.
class TrackBaseline
{
public:
    explicit TrackBaseline(const EditorState &s) { take(s); }

    // After a Save that wrote the file or a Load that took one.
    void take(const EditorState &s);
    bool differs(const EditorState &s) const;

private:
    std::string m_countLine;
    std::vector<std::string> m_race;
    std::vector<std::string> m_other;
};

} // namespace orvanel
