// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_prompts.h"
#include "recording_surface.h"
#include "ui/editor.h"

#include <string>
#include <vector>

namespace orvanel::bench {

// An editor in Race mode whose race list holds a given number of entries, the first one
// plotted for real (so the start pole is already withdrawn, as after a real first Plot).
class HeadlessFixture
{
public:
    explicit HeadlessFixture(int entries);

    Editor &editor() { return m_editor; }
    EditorState &state() { return m_editor.state(); }
    // The drawing calls pile up across iterations; dropping them keeps memory steady.
    void forgetDrawing() { m_surface.calls.clear(); }

    // Entry lines in the program's layout, distinct and of the usual length.
    static std::vector<std::string> entryLines(int count);

private:
    testing::FakePrompts m_prompts;
    testing::RecordingSurface m_surface;
    Editor m_editor;
};

} // namespace orvanel::bench
