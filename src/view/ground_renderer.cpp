// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanel {

namespace {

using namespace view;

constexpr float infinity = std::numeric_limits<float>::infinity();
// Beyond the map's diagonal from any point on it, nothing is left to draw.
constexpr double farDistance = 370;

std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    const auto channel = [&](int shift) {
        const std::uint32_t a = (from >> shift) & 0xffu;
        const std::uint32_t b = (to >> shift) & 0xffu;
        return ((a * keep + b * weight) >> 8) << shift;
    };
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

std::uint32_t fadeWeight(double distance)
{
    return static_cast<std::uint32_t>(std::min(maxFade, distance / fadeDistance) * 256);
}

// The colour between four cells' centres (a cell, the next across, the two below), by the
// place's share of the way across and down; red and blue side by side in one multiply.
std::uint32_t between(const std::uint32_t *cell, float across, float down)
{
    constexpr int grid = HeightMap::side + 2;
    const auto wx = static_cast<std::uint32_t>(across * 256);
    const auto wy = static_cast<std::uint32_t>(down * 256);
    const auto lerp = [](std::uint32_t a, std::uint32_t b, std::uint32_t w) {
        const std::uint32_t keep = 256 - w;
        const std::uint32_t redBlue = ((a & 0xff00ffu) * keep + (b & 0xff00ffu) * w) >> 8;
        const std::uint32_t green = ((a & 0x00ff00u) * keep + (b & 0x00ff00u) * w) >> 8;
        return (redBlue & 0xff00ffu) | (green & 0x00ff00u);
    };
    return 0xff000000u | lerp(lerp(cell[0], cell[1], wx), lerp(cell[grid], cell[grid + 1], wx), wy);
}

// Grass on the low ground, bare earth and rock higher up, by grey level.
std::uint32_t groundColour(int grey, double brightness)
{
    const double t = grey / 255.0;
    const auto channel = [&](double low, double high) {
        return static_cast<std::uint32_t>(
            std::clamp((low + (high - low) * t) * brightness, 0.0, 255.0));
    };
    return 0xff000000u | channel(88, 160) << 16 | channel(132, 142) << 8 | channel(62, 112);
}

// std::ceil without the library call it costs where the processor has no rounding
// instruction; for values well inside an int's range.
inline int ceilOf(float v)
{
    const int whole = static_cast<int>(v);
    return whole + (static_cast<float>(whole) < v);
}

// A row's pixels from a y: those whose centres lie at or below it, held inside the picture.
int firstRowAtOrBelow(double y, int height)
{
    return static_cast<int>(std::ceil(std::clamp(y - 0.5, -1.0, height + 1.0)));
}

} // namespace

GroundRenderer::GroundRenderer()
{
    for (double z = nearDistance; z < farDistance; z += std::max(nearStep, z * stepGrowth)) {
        m_stepDistance.push_back(static_cast<float>(z));
        m_stepInverse.push_back(static_cast<float>(1 / z));
        m_stepFade.push_back(fadeWeight(z));
    }
    setGround(nullptr, 1);
}

void GroundRenderer::setGround(const HeightMap *ground, int heightFactor)
{
    m_heightFactor = std::clamp(heightFactor, minHeightFactor, maxHeightFactor);
    const auto grid = static_cast<std::size_t>(gridSide);
    m_heights.assign(grid * grid, 0);
    m_colours.assign(grid * grid, 0);
    m_highest = 0;
    const auto grey = [ground](int x, int y) {
        if (!ground)
            return 0;
        return int { ground->grey(
            std::clamp(x, 0, HeightMap::side - 1), std::clamp(y, 0, HeightMap::side - 1)) };
    };
    const double scale = m_heightFactor / greyLevelsPerUnit;
    // Lit from the north-west and above: a slope that faces the light is brighter than flat
    // ground, one that faces away darker, so that the slopes read.
    const double light[3] = { -1 / std::sqrt(3.0), -1 / std::sqrt(3.0), 1 / std::sqrt(3.0) };
    for (int gy = 0; gy < gridSide; ++gy) {
        for (int gx = 0; gx < gridSide; ++gx) {
            const int x = gx - 1;
            const int y = gy - 1;
            const std::size_t at
                = static_cast<std::size_t>(gy) * grid + static_cast<std::size_t>(gx);
            m_heights[at] = static_cast<float>(grey(x, y) * scale);
            m_highest = std::max(m_highest, m_heights[at]);
            const double dx = (grey(x + 1, y) - grey(x - 1, y)) * scale / 2;
            const double dy = (grey(x, y + 1) - grey(x, y - 1)) * scale / 2;
            const double length = std::sqrt(dx * dx + dy * dy + 1);
            const double lit = (-dx * light[0] - dy * light[1] + light[2]) / length;
            const double brightness = std::clamp(0.3 + 0.7 * lit / light[2], 0.3, 1.3);
            m_colours[at] = groundColour(grey(x, y), brightness);
        }
    }
}

double GroundRenderer::heightAt(double x, double y) const
{
    // Grid point i holds the centre of cell i - 1, at map coordinate i - 0.5.
    const double gx = std::clamp(x + 0.5, 0.0, HeightMap::side + 1.0 - 1e-9);
    const double gy = std::clamp(y + 0.5, 0.0, HeightMap::side + 1.0 - 1e-9);
    const int ix = std::min(static_cast<int>(gx), gridSide - 2);
    const int iy = std::min(static_cast<int>(gy), gridSide - 2);
    const double fx = gx - ix;
    const double fy = gy - iy;
    const float *row
        = &m_heights[static_cast<std::size_t>(iy) * gridSide + static_cast<std::size_t>(ix)];
    const double top = row[0] + (row[1] - row[0]) * fx;
    const double bottom = row[gridSide] + (row[gridSide + 1] - row[gridSide]) * fx;
    return top + (bottom - top) * fy;
}

void GroundRenderer::render(PixelRows rows, const Camera &camera, std::span<const ViewGate> gates)
{
    const int width = rows.width;
    const int height = rows.height;
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_depth.assign(
        static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), infinity);
    if (width <= 0 || height <= 0 || !rows.pixels)
        return;
    m_focal = focalLength(width);
    m_horizon = horizonY(width, height, std::clamp(camera.pitch, -maxPitch, maxPitch));
    const auto focal = static_cast<float>(m_focal);
    const auto horizon = static_cast<float>(m_horizon);

    // The sky, row by row: from the horizon's haze up to the deep colour at the top; below the
    // horizon, where there is no ground, the haze.
    for (int v = 0; v < height; ++v) {
        const double above = std::clamp((m_horizon - (v + 0.5)) / (height / 2.0), 0.0, 1.0);
        const std::uint32_t colour
            = mix(skyHorizon, skyTop, static_cast<std::uint32_t>(above * 256));
        std::fill_n(rows.pixels + v * rows.stride, width, colour);
    }

    const double fx = camera.forwardX();
    const double fy = camera.forwardY();
    const double rx = camera.rightX();
    const double ry = camera.rightY();
    const auto eye = static_cast<float>(camera.eye);
    const auto cx = static_cast<float>(camera.x);
    const auto cy = static_cast<float>(camera.y);
    const float *heights = m_heights.data();
    const std::uint32_t *colours = m_colours.data();
    const float *stepDistance = m_stepDistance.data();
    const float *stepInverse = m_stepInverse.data();
    const std::uint32_t *stepFade = m_stepFade.data();
    const std::ptrdiff_t stride = rows.stride;
    constexpr double side = HeightMap::side;
    // With the eye above all the ground, nothing is drawn above the horizon.
    const bool eyeAboveAll = eye >= m_highest;
    const float rise = focal * (eye - m_highest);
    const int horizonTop = std::clamp(ceilOf(horizon - 0.5f), 0, height);

    for (int u = 0; u < width; ++u) {
        const double across = (u + 0.5 - width / 2.0) / m_focal;
        const double dx = fx + rx * across;
        const double dy = fy + ry * across;
        // The stretch of the line of sight over the map; a camera farther off than the last
        // step sees none of it.
        double from = nearDistance;
        double to = farDistance;
        const auto clip = [&](double start, double along) {
            if (std::fabs(along) < 1e-12) {
                if (start < 0 || start > side)
                    to = -1;
                return;
            }
            const double a = (0 - start) / along;
            const double b = (side - start) / along;
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        };
        clip(camera.x, dx);
        clip(camera.y, dy);
        if (!(from < to))
            continue;
        const auto edge = static_cast<float>(to);
        const auto begin = static_cast<std::size_t>(
            std::lower_bound(m_stepDistance.begin(), m_stepDistance.end(), static_cast<float>(from))
            - m_stepDistance.begin());
        const auto end = static_cast<std::size_t>(
            std::lower_bound(m_stepDistance.begin(), m_stepDistance.end(), edge)
            - m_stepDistance.begin());
        float *depth = &m_depth[static_cast<std::size_t>(u) * static_cast<std::size_t>(height)];
        std::uint32_t *column = rows.pixels + u;
        const auto ddx = static_cast<float>(dx);
        const auto ddy = static_cast<float>(dy);

        // The rows from `lowest` down are drawn. A sample is drawn when the top of its ground
        // lies above them: when y0 - 0.5 is at most lowest - 1, as the rows whose centres lie
        // at or below y0 begin at ceil(y0 - 0.5).
        int lowest = height;
        float lowestY = static_cast<float>(height) - 0.5f;
        // Beyond this distance even the map's highest ground stays under what is drawn.
        float hidden = infinity;
        // Ground that begins beyond the near distance is the map's edge seen from outside: no
        // ground stands nearer, under its first sample.
        bool first = from > nearDistance + 1e-9;
        // Whether the column is done.
        const auto sample = [&](float z, float inverse, std::uint32_t fade) {
            const float x = cx + ddx * z;
            const float y = cy + ddy * z;
            // Grid point i holds the centre of cell i - 1; x and y lie on the map, so the four
            // grid points round the sample lie inside the grid.
            const float gx = x + 0.5f;
            const float gy = y + 0.5f;
            const int ix = static_cast<int>(gx);
            const int iy = static_cast<int>(gy);
            const float wx = gx - static_cast<float>(ix);
            const float wy = gy - static_cast<float>(iy);
            const float *cell = heights + iy * gridSide + ix;
            const float top = cell[0] + (cell[1] - cell[0]) * wx;
            const float bottom = cell[gridSide] + (cell[gridSide + 1] - cell[gridSide]) * wx;
            const float h = top + (bottom - top) * wy;
            const float y0 = horizon + focal * (eye - h) * inverse;
            if (y0 > lowestY && !first)
                return false;
            const int upTo = std::clamp(ceilOf(std::clamp(y0 - 0.5f, -1.0f, lowestY)), 0, lowest);
            if (first) {
                first = false;
            } else {
                const std::uint32_t colour
                    = mix(between(colours + (cell - heights), wx, wy), skyHorizon, fade);
                for (int v = upTo; v < lowest; ++v) {
                    column[v * stride] = colour;
                    depth[v] = z;
                }
            }
            lowest = upTo;
            lowestY = static_cast<float>(lowest) - 0.5f;
            if (eyeAboveAll)
                return lowest <= horizonTop;
            // The highest ground's top, horizon + rise / z, comes down to the drawn rows from
            // this distance on.
            if (static_cast<float>(lowest) < horizon)
                hidden = rise / (static_cast<float>(lowest) - horizon);
            return lowest == 0;
        };
        std::size_t k = begin;
        for (; k < end && stepDistance[k] < hidden; ++k) {
            if (sample(stepDistance[k], stepInverse[k], stepFade[k]))
                break;
        }
        // The last sample is the map's edge itself, so that the ground ends where it does.
        if (k == end && edge < farDistance && edge < hidden)
            sample(edge, 1 / edge, fadeWeight(edge));
    }

    for (const ViewGate &gate : gates)
        drawGate(rows, camera, gate);
}

void GroundRenderer::drawGate(PixelRows rows, const Camera &camera, const ViewGate &gate)
{
    const int width = rows.width;
    const int height = rows.height;
    const double fx = camera.forwardX();
    const double fy = camera.forwardY();
    const double rx = camera.rightX();
    const double ry = camera.rightY();
    const double base = gate.elevation * m_heightFactor;
    const double top = base + postHeight * m_heightFactor;
    const double bandLow = top - bandDepth * m_heightFactor;
    struct Seen
    {
        double across;
        double along;
    };
    const auto seen = [&](MapPoint p) {
        const double ox = p.x - camera.x;
        const double oy = p.y - camera.y;
        return Seen { ox * rx + oy * ry, ox * fx + oy * fy };
    };
    const auto rowOf = [&](double worldHeight, double along) {
        return m_horizon + m_focal * (camera.eye - worldHeight) / along;
    };
    // The rows from one height to another at a column, where nothing nearer stands.
    const auto paint = [&](int u, double along, double high, double low, std::uint32_t colour) {
        int v0 = firstRowAtOrBelow(rowOf(high, along), height);
        int v1 = firstRowAtOrBelow(rowOf(low, along), height);
        if (v1 <= v0)
            v1 = v0 + 1; // at least one row, however thin
        v0 = std::max(v0, 0);
        v1 = std::min(v1, height);
        const auto z = static_cast<float>(along);
        float *depth = &m_depth[static_cast<std::size_t>(u) * static_cast<std::size_t>(height)];
        const std::uint32_t faded = mix(colour, skyHorizon, fadeWeight(along));
        for (int v = v0; v < v1; ++v) {
            if (z < depth[v]) {
                depth[v] = z;
                rows.pixels[v * rows.stride + u] = faded;
            }
        }
    };
    const auto columnsOf = [&](double centre, double half, int &first, int &last) {
        first = static_cast<int>(std::ceil(std::clamp(centre - half - 0.5, -2.0, width + 2.0)));
        last = static_cast<int>(std::floor(std::clamp(centre + half - 0.5, -2.0, width + 2.0)));
        if (last < first)
            first = last = static_cast<int>(std::floor(std::clamp(centre, -2.0, width + 2.0)));
        first = std::max(first, 0);
        last = std::min(last, width - 1);
    };

    const Seen a = seen(gate.left);
    const Seen b = seen(gate.right);
    for (const Seen post : { a, b }) {
        if (post.along < nearDistance)
            continue;
        int first = 0;
        int last = 0;
        columnsOf(width / 2.0 + m_focal * post.across / post.along,
            m_focal * postWidth / 2 / post.along, first, last);
        for (int u = first; u <= last; ++u)
            paint(u, post.along, top, base, postColour);
    }

    // The band: the part of the line between the posts' tops in front of the near distance,
    // met by each column's line of sight.
    Seen from = a;
    Seen to = b;
    if (from.along < nearDistance && to.along < nearDistance)
        return;
    const auto cut = [](Seen in, Seen out) {
        const double t = (nearDistance - in.along) / (out.along - in.along);
        return Seen { in.across + (out.across - in.across) * t, nearDistance };
    };
    if (from.along < nearDistance)
        from = cut(to, from);
    else if (to.along < nearDistance)
        to = cut(from, to);
    const double ua = width / 2.0 + m_focal * from.across / from.along;
    const double ub = width / 2.0 + m_focal * to.across / to.along;
    int first = 0;
    int last = 0;
    columnsOf((ua + ub) / 2, std::fabs(ub - ua) / 2, first, last);
    const double dAcross = to.across - from.across;
    const double dAlong = to.along - from.along;
    for (int u = first; u <= last; ++u) {
        const double s = (u + 0.5 - width / 2.0) / m_focal;
        const double denominator = dAcross - s * dAlong;
        double t
            = std::fabs(denominator) < 1e-12 ? 0 : (s * from.along - from.across) / denominator;
        t = std::clamp(t, 0.0, 1.0);
        const double along = from.along + dAlong * t;
        if (along < nearDistance)
            continue;
        paint(u, along, top, bandLow, gate.colour);
    }
}

} // namespace orvanel
