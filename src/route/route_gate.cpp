// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_gate.h"

namespace orvanel {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

RouteGate RouteGate::fromEntry(std::string_view entry)
{
    RouteGate gate { gateFromEntry(entry), elevationFromEntry(entry), false };
    // An entry the map cannot draw still says by its label what it was meant to be.
    gate.startPole = gate.geometry ? gate.geometry->startPole : trimmed(entry).ends_with("STRPOLE");
    return gate;
}

} // namespace orvanel
