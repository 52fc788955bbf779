// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gate_geometry.h"

#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvanel {

namespace {

bool isSeparator(char c)
{
    // The parse's blanks, and a carriage return that a file's line end may leave behind.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits off the next blank-separated piece of the text.
std::string_view nextPiece(std::string_view &rest)
{
    std::size_t start = 0;
    while (start < rest.size() && isSeparator(rest[start]))
        ++start;
    std::size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end]))
        ++end;
    const std::string_view piece = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return piece;
}

std::optional<double> coordinate(std::string_view piece)
{
    if (!startsWithNumber(piece))
        return std::nullopt;
    const double v = parseNumber(piece);
    // Also false for NaN and for the infinity of a huge number.
    if (!(v >= 0 && v <= mapSize))
        return std::nullopt;
    return v;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSeparator(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSeparator(text.back()))
        text.remove_suffix(1);
    return text;
}

double unwrapped(double left, double right)
{
    const double half = mapSize / 2;
    if (right - left > half)
        return right - mapSize;
    if (left - right > half)
        return right + mapSize;
    return right;
}

} // namespace

MapPoint unwrappedRight(MapPoint left, MapPoint right)
{
    return { unwrapped(left.x, right.x), unwrapped(left.y, right.y) };
}

std::optional<EntryTail> entryTail(std::string_view entry)
{
    std::string_view rest = entry;
    for (int i = 0; i < 4; ++i) {
        if (!coordinate(nextPiece(rest)))
            return std::nullopt;
    }
    EntryTail tail;
    std::string_view afterElevation = rest;
    if (const std::string_view piece = nextPiece(afterElevation); startsWithNumber(piece)) {
        tail.elevation = piece;
        rest = afterElevation;
    }
    while (!rest.empty() && isSeparator(rest.front()))
        rest.remove_prefix(1);
    tail.label = rest;
    return tail;
}

GateGeometry gateFromPosts(MapPoint left, MapPoint right, bool startPole)
{
    GateGeometry gate { left, right, right, false, startPole };
    const MapPoint target { unwrapped(left.x, right.x), unwrapped(left.y, right.y) };
    if (target == right)
        return gate;
    gate.wrapped = true;
    // The share of the way from the left post to the unwrapped post that stays on the map.
    double t = 1;
    const auto cut = [&t](double from, double to) {
        if (to > mapSize)
            t = std::min(t, (mapSize - from) / (to - from));
        else if (to < 0)
            t = std::min(t, from / (from - to));
    };
    cut(left.x, target.x);
    cut(left.y, target.y);
    // Clamped: the cut's rounding may leave the end a hair beyond the edge.
    const auto along
        = [t](double from, double to) { return std::clamp(from + t * (to - from), 0.0, mapSize); };
    gate.lineEnd = { along(left.x, target.x), along(left.y, target.y) };
    return gate;
}

std::optional<double> elevationFromEntry(std::string_view entry)
{
    std::string_view rest = entry;
    for (int i = 0; i < 4; ++i) {
        if (!coordinate(nextPiece(rest)))
            return std::nullopt;
    }
    const std::string_view piece = nextPiece(rest);
    if (!startsWithNumber(piece))
        return std::nullopt;
    return parseNumber(piece);
}

std::optional<GateGeometry> gateFromEntry(std::string_view entry)
{
    std::string_view rest = entry;
    std::array<double, 4> posts {};
    for (double &post : posts) {
        const std::optional<double> v = coordinate(nextPiece(rest));
        if (!v)
            return std::nullopt;
        post = *v;
    }
    // The elevation is not drawn; a piece that is no number already belongs to the label.
    std::string_view afterElevation = rest;
    if (startsWithNumber(nextPiece(afterElevation)))
        rest = afterElevation;
    const std::string_view label = trimmed(rest);
    const bool startPole = label.ends_with("STRPOLE");
    return gateFromPosts({ posts[0], posts[1] }, { posts[2], posts[3] }, startPole);
}

} // namespace orvanel
