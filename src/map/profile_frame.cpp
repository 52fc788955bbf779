// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_frame.h"

#include <algorithm>
#include <cmath>

namespace orvanel {

ProfileFrame::ProfileFrame(const ElevationProfile &profile, double width, double height)
    // A route of one gate still has a width to stand in.
    : m_length(profile.length() > 0 ? profile.length() : 1)
    , m_bottom(profile.bottom())
    , m_span(profile.top() > profile.bottom() ? profile.top() - profile.bottom() : 1)
    , m_plotWidth(std::max(width - 2 * margin, 1.0))
    , m_plotHeight(std::max(height - 2 * margin, 1.0))
{ }

ViewPoint ProfileFrame::toView(ProfilePoint point) const
{
    return { margin + point.x / m_length * m_plotWidth,
        margin + (1 - (point.y - m_bottom) / m_span) * m_plotHeight };
}

ProfilePoint ProfileFrame::toProfile(ViewPoint point) const
{
    return { (point.x - margin) / m_plotWidth * m_length,
        m_bottom + (1 - (point.y - margin) / m_plotHeight) * m_span };
}

std::vector<ViewPoint> ProfileFrame::groundOutline(const ElevationProfile &profile) const
{
    const std::vector<ProfilePoint> &ground = profile.ground();
    std::vector<ViewPoint> outline;
    if (ground.empty())
        return outline;
    outline.push_back(toView(ground.front()));
    bool merging = false; // whether the last point stands for a column between the ends
    for (std::size_t i = 1; i + 1 < ground.size(); ++i) {
        const ViewPoint at = toView(ground[i]);
        if (merging && std::floor(at.x) == std::floor(outline.back().x)) {
            if (at.y < outline.back().y)
                outline.back() = at;
            continue;
        }
        outline.push_back(at);
        merging = true;
    }
    if (ground.size() > 1)
        outline.push_back(toView(ground.back()));
    return outline;
}

} // namespace orvanel
