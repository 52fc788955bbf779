// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_rewrite.h"

#include "core/entry_editing.h"
#include "core/gate_calculation.h"
#include "core/numbers.h"

#include <cmath>
#include <numbers>

namespace orvanel {

namespace {

// Reads an entry into its posts and its tail, changes either the posts or the elevation, and
// builds a whole new line from the pieces. The three rewrites all start at editable, which turns
// away what they cannot handle, and end at line. The tail's texts are views into the entry passed
// in, so that text must stay alive until the new line is built.
struct EditableGate
{
    GateGeometry gate;
    EntryTail tail;
};

std::optional<EditableGate> editable(std::string_view entry)
{
    auto gate = gateFromEntry(entry);
    auto tail = entryTail(entry);
    if (!gate || !tail || tail->elevation.empty())
        return std::nullopt;
    return EditableGate { *gate, *tail };
}

// Stricter than the entry parse, which also takes mapSize itself; NaN fails as well.
bool onMap(double v)
{
    return v >= 0 && v < mapSize;
}

std::string post(double v)
{
    return formatPattern(v, "000.000");
}

// The right post as Plot leaves it: rounded, then wrapped once.
std::string rightPost(double v)
{
    // Rounding comes first so that a value such as 255.9996, which becomes 256, still reaches the
    // wrap.
    return post(wrapCoordinate(roundHalfEven(v, 3)));
}

std::string line(const std::string &x1, const std::string &y1, const std::string &x2,
    const std::string &y2, std::string_view elevation, std::string_view label)
{
    return entryLine(EntryTexts { x1, y1, x2, y2, elevation, label });
}

} // namespace

std::optional<std::string> movedEntry(std::string_view entry, double dx, double dy)
{
    const auto e = editable(entry);
    if (!e || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    const MapPoint left { e->gate.left.x + dx, e->gate.left.y + dy };
    if (!onMap(left.x) || !onMap(left.y))
        return std::nullopt;
    // Posts at x 250 and 4 count as 250 and 260, so an offset of -10 gives 240 and 250 before the
    // wrap.
    const MapPoint right = unwrappedRight(e->gate.left, e->gate.right);
    return line(post(left.x), post(left.y), rightPost(right.x + dx), rightPost(right.y + dy),
        e->tail.elevation, e->tail.label);
}

std::optional<std::string> turnedEntry(std::string_view entry, int heading)
{
    const auto e = editable(entry);
    if (!e)
        return std::nullopt;
    const MapPoint left = e->gate.left;
    const MapPoint right = unwrappedRight(left, e->gate.right);
    const double radius = std::hypot(right.x - left.x, right.y - left.y);
    // The grey level 0 has no effect here, as the elevation text comes from the entry's tail.
    const GateResult result = calculateGate(heading, left.x, left.y, 0, radius);
    const GateTexts texts = formatGate(result, heading, left.x, left.y, radius);
    return line(
        texts.X1val, texts.Y1val, texts.X2val, texts.Y2val, e->tail.elevation, e->tail.label);
}

std::optional<std::string> turnedAboutEntry(std::string_view entry)
{
    const auto e = editable(entry);
    if (!e)
        return std::nullopt;
    const MapPoint oldLeft = e->gate.left;
    const MapPoint oldRight = unwrappedRight(oldLeft, e->gate.right);
    const double dx = oldRight.x - oldLeft.x;
    const double dy = oldRight.y - oldLeft.y;
    // The heading Plot gave it: the right post lies along (sin a, cos a) from the left one.
    const long heading = std::lround(std::atan2(dx, dy) * 180 / std::numbers::pi) + 180;
    const int turned = static_cast<int>(((heading % 360) + 360) % 360);
    const MapPoint left = e->gate.right;
    if (!onMap(left.x) || !onMap(left.y))
        return std::nullopt;
    const double radius = std::hypot(dx, dy);
    const GateResult result = calculateGate(turned, left.x, left.y, 0, radius);
    const GateTexts texts = formatGate(result, turned, left.x, left.y, radius);
    return line(
        texts.X1val, texts.Y1val, texts.X2val, texts.Y2val, e->tail.elevation, e->tail.label);
}

std::optional<std::string> groundedEntry(std::string_view entry, std::uint8_t grey)
{
    const auto e = editable(entry);
    if (!e)
        return std::nullopt;
    // Only the elevation of this result is used, so heading, post and radius are zeros.
    const GateResult result = calculateGate(0, 0, 0, grey, 0);
    return line(post(e->gate.left.x), post(e->gate.left.y), post(e->gate.right.x),
        post(e->gate.right.y), formatPattern(result.elevation, "00.00"), e->tail.label);
}

} // namespace orvanel
