// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_fixture.h"

#include "core/numbers.h"
#include "model/editor_state.h"

namespace orvanel::bench {

// Fills the fields a plot reads, plots once for real, then swaps in generated lines to reach the
// requested length without plotting each one. With zero entries it stops after the fields, leaving
// the first plot to the caller.
HeadlessFixture::HeadlessFixture(int entries)
    : m_editor(m_prompts, m_surface)
{
    EditorState &s = state();
    s.X1val.write("10");
    s.Y1val.write("20");
    s.Angle.write("90");
    s.Zval.write("100");
    if (entries == 0)
        return;
    m_editor.plot();
    std::vector<std::string> lines = entryLines(entries);
    // The assignment below replaces the whole list, so the line really plotted is carried over as
    // row 0.
    lines.front() = s.lstRace.at(0);
    s.lstRace.assign(std::move(lines));
    // Set by hand because the lines bypass plot(); the count must fit 16 bits, at most 32767.
    s.RaceCount = static_cast<std::int16_t>(entries);
    chkPrnt(s);
    forgetDrawing();
}

std::vector<std::string> HeadlessFixture::entryLines(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = (i * 37) % 256 + 0.125;
        const double y = (i * 91) % 256 + 0.5;
        std::string line = formatPattern(x, "000.000");
        line += ' ';
        line += formatPattern(y, "000.000");
        line += "  ";
        // The second point is not wrapped: i = 83 gives x = 255.125 and here 258.661.
        line += formatPattern(x + 3.536, "000.000");
        line += ' ';
        line += formatPattern(y + 3.536, "000.000");
        line += "  ";
        line += formatPattern((i % 256) / 16.0, "00.00");
        line += " BANNER3 CHKPOLE";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace orvanel::bench
