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
    // A sample lies in the column of the point that stands for it where its x is at least the
    // column and less than the column after it: the same as flooring it, for two compares
    // instead of a floor, and its height is only worked out where it may take the column's
    // place. Far from zero, where a column and the next need not differ, and for a column not
    // a number, the floor decides. The column's point is kept aside until its column ends.
    bool merging = false; // whether `best` stands for a column between the ends
    ViewPoint best;
    double lastColumn = 0; // its column
    double nextColumn = 0; // the column after it, where the compares decide
    bool compared = false; // whether they do
    const double xScale = m_xScale;
    const ProfilePoint *samples = ground.data();
    const std::size_t end = ground.size() - 1;
    for (std::size_t i = std::max<std::size_t>(begin, 1); i < end; ++i) {
        const ProfilePoint &sample = samples[i];
        const double x = margin + sample.x * xScale;
        if (merging) {
            const bool same
                = compared ? x >= lastColumn && x < nextColumn : fastFloor(x) == lastColumn;
            if (same) {
                const double y = toView(sample).y;
                if (y < best.y)
                    best = { x, y };
                continue;
            }
            outline.push_back(best);
        }
        best = { x, toView(sample).y };
        lastColumn = fastFloor(x);
        compared = std::fabs(lastColumn) < 0x1p52;
        nextColumn = lastColumn + 1;
        merging = true;
    }
    if (merging)
        outline.push_back(best);
    if (ground.size() > 1)
        outline.push_back(toView(ground.back()));
}

} // namespace orvanel
