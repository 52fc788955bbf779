// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "height_map.h"

#include <optional>
#include <string>

namespace orvanel {

// Where a gate stands: its two posts in map coordinates and its elevation, the entry's
// elevation column (grey level / 16).
struct GatePosts
{
    double leftX = 0;
    double leftY = 0;
    double rightX = 0;
    double rightY = 0;
    double elevation = 0;
};

// The ground under one post.
struct PostGround
{
    std::uint8_t grey = 0;
    // Elevation × 16 − grey: how many grey levels the gate stands above the ground there,
    // below it when negative.
    double levels = 0;

    // More than one grey level's worth (1/16 of elevation) away from the ground. A level that
    // is not a number is off as well: such a gate stands nowhere on the ground.
    bool off() const { return !(levels >= -1 && levels <= 1); }
};

// A gate against the ground at both posts. A post off the map has nothing to compare with.
class GroundCheck
{
public:
    GroundCheck(const HeightMap &ground, const GatePosts &gate);

    const std::optional<PostGround> &left() const { return m_left; }
    const std::optional<PostGround> &right() const { return m_right; }
    bool off() const { return (m_left && m_left->off()) || (m_right && m_right->off()); }

    // Which posts are off, by how many grey levels, above or below; empty when none is.
    std::string text() const;
    // The same text appended, beginning with a small letter where `capital` is false.
    void appendText(std::string &text, bool capital) const;

private:
    std::optional<PostGround> m_left;
    std::optional<PostGround> m_right;
};

// The status line's count: "3 gates off the ground", "1 gate off the ground".
std::string offGroundCountText(int gates);

} // namespace orvanel
