// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_baseline.h"

namespace orvanel {

// Copies the count line and both lists out of the editor state, then compares a later state with
// those copies by value, entry order included.
void TrackBaseline::take(const EditorState &s)
{
    m_countLine = s.chkCount.text();
    m_race = s.lstRace.entries();
    m_other = s.lstOther.entries();
}

bool TrackBaseline::differs(const EditorState &s) const
{
    return s.chkCount.text() != m_countLine || s.lstRace.entries() != m_race
        || s.lstOther.entries() != m_other;
}

} // namespace orvanel
