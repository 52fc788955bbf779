// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "next_gate.h"

#include "core/entry_editing.h"
#include "core/gate_calculation.h"
#include "core/numbers.h"

#include <cmath>

namespace orvanel {

namespace {

// Previews a gate by passing the entered texts through the calculation, the display formatting and
// the entry reader in turn. The geometry comes from the formatted entry and not from the
// calculated result, so whatever the formatting does to the numbers shows in it.
std::optional<double> usable(std::string_view text)
{
    if (!startsWithNumber(text))
        return std::nullopt;
    const double v = parseNumber(text);
    // Keeps infinities and NaN out of the calculation.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<GateGeometry> nextGate(const NextGateTexts &texts)
{
    // Only a wholly empty angle skips usable().
    const std::optional<double> a = texts.Angle.empty() ? 0.0 : usable(texts.Angle);
    const std::optional<double> x1 = usable(texts.X1val);
    const std::optional<double> y1 = usable(texts.Y1val);
    const std::optional<double> r = usable(texts.Radius);
    if (!a || !x1 || !y1 || !r)
        return std::nullopt;
    const GateResult result = calculateGate(*a, *x1, *y1, 0, *r);
    const GateTexts shown = formatGate(result, *a, *x1, *y1, *r);
    return gateFromEntry(entryLine(EntryTexts {
        shown.X1val, shown.Y1val, shown.X2val, shown.Y2val, shown.Zelev, texts.label }));
}

} // namespace orvanel
