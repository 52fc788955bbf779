// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground_check.h"

#include <charconv>
#include <cmath>

namespace orvanel {

namespace {

std::optional<PostGround> postGround(const HeightMap &ground, double x, double y, double elevation)
{
    const auto grey = ground.greyAt(x, y);
    if (!grey)
        return std::nullopt;
    return PostGround { *grey, elevation * 16 - *grey };
}

// At most two decimals, without trailing zeros: "3", "2.5", "0.96".
std::string levelsText(double levels)
{
    const double size = std::abs(levels);
    if (!(size < 1e6))
        return "more than a million";
    char buffer[32];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A flagged post is more than one level away, even where two decimals hide it.
    return text == "1" && size > 1 ? "just over 1" : text;
}

std::string postText(const char *post, const PostGround &ground)
{
    const std::string levels = levelsText(ground.levels);
    return std::string(post) + " post " + levels
        + (levels.ends_with(" 1") || levels == "1" ? " grey level " : " grey levels ")
        + (ground.levels > 0 ? "above" : "below") + " the ground";
}

} // namespace

GroundCheck::GroundCheck(const HeightMap &ground, const GatePosts &gate)
    : m_left(postGround(ground, gate.leftX, gate.leftY, gate.elevation))
    , m_right(postGround(ground, gate.rightX, gate.rightY, gate.elevation))
{ }

std::string GroundCheck::text() const
{
    std::string text;
    if (m_left && m_left->off())
        text = postText("Left", *m_left);
    if (m_right && m_right->off())
        text += (text.empty() ? postText("Right", *m_right) : ", " + postText("right", *m_right));
    return text;
}

std::string offGroundCountText(int gates)
{
    return std::to_string(gates) + (gates == 1 ? " gate" : " gates") + " off the ground";
}

} // namespace orvanel
