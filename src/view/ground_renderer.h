// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera.h"
#include "map/height_map.h"
#include "raster/soft_raster.h"
#include "view_gates.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvanel {

// Draws the height map and the gates in perspective, straight into 32-bit pixels: the ground
// column by column, each column's line of sight stepped from near to far with a y-buffer (the
// highest row drawn so far), so that every pixel is written once; then the gates, tested
// against the depth each pixel was drawn at.
class GroundRenderer
{
public:
    GroundRenderer();

    // The ground to stand on (none: flat at elevation 0 over the map) and the height factor
    // (1 to 8) that scales its heights and the gates'. Made ready here, not at every frame.
    void setGround(const HeightMap *ground, int heightFactor);
    int heightFactor() const { return m_heightFactor; }
    // The ground's height in world units under a map point, between the cells' centres.
    double heightAt(double x, double y) const;

    void render(PixelRows rows, const Camera &camera, std::span<const ViewGate> gates);

    // How far along the line of sight the thing the pixel shows lies, after the last render;
    // infinity for the sky.
    float depth(int column, int row) const
    {
        return m_depth[static_cast<std::size_t>(column) * static_cast<std::size_t>(m_height)
            + static_cast<std::size_t>(row)];
    }

private:
    void drawGate(PixelRows rows, const Camera &camera, const ViewGate &gate);

    // Heights (world units) and shaded colours of the cells, with a border of one cell round
    // the map that repeats its edge, so that a sample needs no bounds check.
    static constexpr int gridSide = HeightMap::side + 2;
    std::vector<float> m_heights;
    std::vector<std::uint32_t> m_colours;
    int m_heightFactor = 1;
    float m_highest = 0;

    // The distances of the ground's steps along the line of sight, their inverses and the fade
    // at each (0 to 256).
    std::vector<float> m_stepDistance;
    std::vector<float> m_stepInverse;
    std::vector<std::uint32_t> m_stepFade;

    // The last render's depth per pixel, column by column.
    std::vector<float> m_depth;
    int m_width = 0;
    int m_height = 0;
    double m_focal = 1;
    double m_horizon = 0;
};

} // namespace orvanel
