// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_frame.h"

#include "raster/fast_floor.h"

#include <algorithm>
#include <cmath>

namespace orvanel {

ProfileFrame::ProfileFrame(const ElevationProfile &profile, double width, double height)
    : m_length(shownLength(profile.length()))
    , m_bottom(profile.bottom())
    , m_span(profile.top() > profile.bottom() ? profile.top() - profile.bottom() : 1)
    , m_plotWidth(std::max(width - 2 * margin, 1.0))
    , m_plotHeight(std::max(height - 2 * margin, 1.0))
    , m_xScale(m_plotWidth / m_length)
    , m_yScale(m_plotHeight / m_span)
{ }

double ProfileFrame::shownLength(double length)
{
    // A route of one gate still has a width to stand in.
    if (!(length > 0))
        return 1;
    if (!std::isfinite(length))
        return length;
    int exponent = 0;
    std::frexp(length, &exponent); // length = m * 2^exponent, 1/2 <= m < 1
    const double step = std::ldexp(1.0, exponent - 1) / lengthSteps;
    return std::ceil(length / step) * step;
}

ProfilePoint ProfileFrame::toProfile(ViewPoint point) const
{
    return { (point.x - margin) / m_plotWidth * m_length,
        m_bottom + (1 - (point.y - margin) / m_plotHeight) * m_span };
}

std::vector<ViewPoint> ProfileFrame::groundOutline(
    const ElevationProfile &profile, double fromX) const
{
    std::vector<ViewPoint> outline;
    groundOutline(profile, fromX, outline);
    return outline;
}

void ProfileFrame::groundOutline(
    const ElevationProfile &profile, double fromX, std::vector<ViewPoint> &outline) const
{
    const std::vector<ProfilePoint> &ground = profile.ground();
    outline.clear();
    if (ground.empty())
        return;
    const auto column = [this, &ground](std::size_t i) { return fastFloor(toView(ground[i]).x); };
    // The points between the ends stand in runs of one pixel column each, by the highest of
    // the run. A part begins with the whole run before the first run that reaches fromX, so
    // that its first point is the same as in the whole outline and lies left of fromX.
    std::size_t begin = 1;
    if (ground.size() > 2 && toView(ground[1]).x < fromX) {
        const auto reaching = std::partition_point(ground.begin() + 1, ground.end() - 1,
            [this, fromX](const ProfilePoint &p) { return toView(p).x < fromX; });
        std::size_t run = static_cast<std::size_t>(reaching - ground.begin());
        while (run > 1 && column(run - 1) == column(run))
            --run;
        begin = run - 1;
        while (begin > 1 && column(begin - 1) == column(begin))
            --begin;
    }
    // A point a column, and the ends: no more points than the view has columns, and a few.
    outline.reserve(
        std::min(ground.size(), static_cast<std::size_t>(std::min(m_plotWidth, 1e6)) + 8));
    if (begin <= 1)
        outline.push_back(toView(ground.front()));
    // A column's point is its first sample, or a later one that stands higher. A sample lies in
    // the column where its x is at least the column and less than the column after it: the
    // same as flooring it, for two compares instead of a floor, and its height is only worked
    // out where it may take the column's place. Far from zero, where a column and the next
    // need not differ, and for a column not a number, the floor decides. The frame's scales
    // are read into locals once: the outline's growing could, for all the compiler knows,
    // change them. The places are worked out as toView works them out.
    const double xScale = m_xScale;
    const double yScale = m_yScale;
    const double bottom = m_bottom;
    const double yTop = margin + m_plotHeight;
    const auto xOf = [xScale](const ProfilePoint &p) { return margin + p.x * xScale; };
    const auto yOf = [=](const ProfilePoint &p) { return yTop - (p.y - bottom) * yScale; };
    const ProfilePoint *samples = ground.data();
    const std::size_t end = ground.size() - 1;
    std::size_t i = std::max<std::size_t>(begin, 1);
    while (i < end) {
        const double x = xOf(samples[i]);
        ViewPoint best { x, yOf(samples[i]) };
        const double column = fastFloor(x);
        ++i;
        if (std::fabs(column) < 0x1p52) {
            const double next = column + 1;
            for (; i < end; ++i) {
                const double at = xOf(samples[i]);
                if (!(at >= column && at < next))
                    break;
                if (const double y = yOf(samples[i]); y < best.y)
                    best = { at, y };
            }
        } else {
            for (; i < end; ++i) {
                const double at = xOf(samples[i]);
                if (!(fastFloor(at) == column))
                    break;
                if (const double y = yOf(samples[i]); y < best.y)
                    best = { at, y };
            }
        }
        outline.push_back(best);
    }
    if (ground.size() > 1)
        outline.push_back(toView(ground.back()));
}

} // namespace orvanel
