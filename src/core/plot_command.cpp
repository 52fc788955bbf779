// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_command.h"

#include "entry_editing.h"
#include "gate_calculation.h"
#include "numbers.h"
#include "type_and_mode.h"

namespace orvanel {

void plotCommand(EditorState &s, DirectionPreview &preview)
{
    const double a = parseNumber(s.Angle.text());
    const double x1 = parseNumber(s.X1val.text());
    const double y1 = parseNumber(s.Y1val.text());
    preview.erasebox();
    preview.drawHeadingMarker(a);
    const double z = parseNumber(s.Zval.text());
    const double r = parseNumber(s.Radius.text());

    const GateResult result = calculateGate(a, x1, y1, z, r);
    const GateTexts texts = formatGate(result, a, x1, y1, r);
    s.Zelev.write(texts.Zelev);
    s.Radian.write(texts.Radian);
    s.Radius.write(texts.Radius);
    s.X2val.write(texts.X2val);
    s.Y2val.write(texts.Y2val);
    // These three run the input filter inside the write, which leaves such texts as they are.
    s.X1val.write(texts.X1val);
    s.Y1val.write(texts.Y1val);
    s.Angle.write(texts.Angle);

    AddLst(s);
    RACEtruecheck(s);
    chkPrnt(s);
}

} // namespace orvanel
