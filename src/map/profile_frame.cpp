// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_frame.h"

#include <algorithm>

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

} // namespace orvanel
