// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground_check.h"

#include "hundredths.h"

#include <cmath>

namespace orvanel {

namespace {

// Compares a gate's elevation with the grey level under each of its two posts and words the
// difference. The constructor samples both posts once, leaving a post empty where the map has no
// grey level, and the text functions read those stored results. A post that is empty or within one
// level adds no words, so a gate level with its ground gives an empty text.
std::optional<PostGround> postGround(const HeightMap &ground, double x, double y, double elevation)
{
    const auto grey = ground.greyAt(x, y);
    if (!grey)
        return std::nullopt;
    // Elevation 2.5 over grey 38 gives 40 - 38 = 2, above; over grey 43 it gives -3, below.
    return PostGround { *grey, elevation * 16 - *grey };
}

// At most two decimals, without trailing zeros: "3", "2.5", "0.96".
std::string levelsText(double levels)
{
    const double size = std::abs(levels);
    // Negated so that NaN ends here too, which keeps nearestHundredths within its range.
    if (!(size < 1e6))
        return "more than a million";
    std::string text;
    appendHundredths(text, nearestHundredths(size));
    // A flagged post is more than one level away, even where two decimals hide it.
    return text == "1" && size > 1 ? "just over 1" : text;
}

void appendPost(std::string &text, const char *post, const PostGround &ground)
{
    const std::string levels = levelsText(ground.levels);
    text += post;
    text += " post ";
    text += levels;
    // The first test gives "just over 1" the singular as well.
    text += levels.ends_with(" 1") || levels == "1" ? " grey level " : " grey levels ";
    text += ground.levels > 0 ? "above" : "below";
    text += " the ground";
}

} // namespace

GroundCheck::GroundCheck(const HeightMap &ground, const GatePosts &gate)
    : m_left(postGround(ground, gate.leftX, gate.leftY, gate.elevation))
    , m_right(postGround(ground, gate.rightX, gate.rightY, gate.elevation))
{ }

std::string GroundCheck::text() const
{
    std::string text;
    appendText(text, true);
    return text;
}

void GroundCheck::appendText(std::string &text, bool capital) const
{
    const bool left = m_left && m_left->off();
    if (left)
        appendPost(text, capital ? "Left" : "left", *m_left);
    if (m_right && m_right->off()) {
        if (left)
            text += ", ";
        appendPost(text, left || !capital ? "right" : "Right", *m_right);
    }
}

std::string offGroundCountText(int gates)
{
    return std::to_string(gates) + (gates == 1 ? " gate" : " gates") + " off the ground";
}

} // namespace orvanel
