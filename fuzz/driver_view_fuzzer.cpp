// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's view fed arbitrary pictures, grounds, gates and cameras. Bytes 0 and 1 are the
// picture's width (1 to 128) and height (1 to 96), byte 2 the height factor, byte 3 chooses: bit 0
// a ground, bit 1 the camera from the tour at a gate rather than from the bytes. With a ground,
// the next 64 bytes are its grey levels in blocks of 32 x 32 cells, each block sloping by its
// position. A camera from the bytes takes ten: x and y from -64 to 320, the eye from -16 to 240,
// the heading and the pitch. The tour's camera takes two: the gate, and the seconds flown. The
// rest are gates, 10 bytes each: four coordinates of two bytes (0 to 256 in 1/256 steps), an
// elevation byte and a byte whose low bit picks the list and next bit the start-pole label.
// - every pixel is opaque and lies in the picture; each depth is the sky's or at least the
//   near distance;
// - with the eye over all the ground and no gates, nothing but sky lies above the horizon;
// - the tour stays on the route: its gate is a race gate, the title names it, a flight ends;
// - the same input gives the same picture.

#include "core/numbers.h"
#include "fuzz_check.h"
#include "view/driver_tour.h"
#include "view/ground_renderer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace orvanel;

std::string coordinateText(const std::uint8_t *bytes)
{
    const double v = (bytes[0] * 256 + bytes[1]) / 256.0;
    return formatPattern(v > mapSize ? mapSize : v, "000.000");
}

double scaled(const std::uint8_t *bytes, double low, double high)
{
    return low + (high - low) * (bytes[0] * 256 + bytes[1]) / 65535.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    const int width = data[0] % 128 + 1;
    const int height = data[1] % 96 + 1;
    const int factor = data[2] % 8 + 1;
    const bool withGround = data[3] & 1;
    const bool fromTour = data[3] & 2;
    data += 4;
    size -= 4;

    HeightMap ground;
    std::uint8_t highest = 0;
    if (withGround) {
        if (size < 64)
            return 0;
        for (int y = 0; y < HeightMap::side; ++y) {
            for (int x = 0; x < HeightMap::side; ++x) {
                const auto grey = static_cast<std::uint8_t>(
                    data[(y / 32) * 8 + x / 32] + (x % 32) * (data[(y / 32) * 8 + x / 32] & 7));
                ground.setGrey(x, y, grey);
                highest = std::max(highest, grey);
            }
        }
        data += 64;
        size -= 64;
    }
    const std::size_t cameraBytes = fromTour ? 2 : 10;
    if (size < cameraBytes)
        return 0;
    const std::uint8_t *camera = data;
    data += cameraBytes;
    size -= cameraBytes;

    std::vector<std::string> race;
    std::vector<std::string> other;
    for (; size >= 10; data += 10, size -= 10) {
        std::string line = coordinateText(data) + ' ' + coordinateText(data + 2) + "  "
            + coordinateText(data + 4) + ' ' + coordinateText(data + 6) + "  "
            + formatPattern(data[8] / 16.0, "00.00")
            + (data[9] & 2 ? " BANNERS STRPOLE" : " BANNER3 CHKPOLE");
        (data[9] & 1 ? other : race).push_back(std::move(line));
    }

    const HeightMap *map = withGround ? &ground : nullptr;
    DriverTour tour;
    tour.setTrack(race, other, map);
    FUZZ_CHECK(tour.setHeightFactor(factor) == (factor != 1), "factor %d", factor);
    Camera view;
    if (fromTour) {
        tour.goToRaceGate(camera[0] % (race.size() + 1));
        if (const auto gate = tour.raceGate()) {
            FUZZ_CHECK(*gate >= 0 && *gate < static_cast<int>(race.size()), "gate %d", *gate);
            FUZZ_CHECK(tour.title().starts_with("Race gate " + std::to_string(*gate + 1) + " of "),
                "%s", tour.title().c_str());
        }
        tour.play();
        tour.advance(camera[1] / 16.0);
        int ticks = 0;
        while (tour.advance(1) && ++ticks < 100000) { }
        FUZZ_CHECK(!tour.playing(), "a flight that never ends: %d ticks", ticks);
        FUZZ_CHECK(!tour.description().empty(), "no description");
        view = tour.camera();
    } else {
        view = { scaled(camera, -64, 320), scaled(camera + 2, -64, 320),
            scaled(camera + 4, -16, 240), scaled(camera + 6, -7, 7), scaled(camera + 8, -1, 1) };
    }

    GroundRenderer renderer;
    renderer.setGround(map, tour.heightFactor());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height + 1, 0);
    // The last pixel lies outside the picture: nothing may write it.
    const std::uint32_t guard = 0x12345678u;
    pixels.back() = guard;
    const PixelRows rows { pixels.data(), width, height, width };
    renderer.render(rows, view, tour.gates());
    FUZZ_CHECK(pixels.back() == guard, "a write past the picture");
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(v) * width + u];
            FUZZ_CHECK(p >> 24 == 0xffu, "pixel %d %d is %08x", u, v, p);
            const float depth = renderer.depth(u, v);
            FUZZ_CHECK(!(depth < view::nearDistance - 1e-4), "depth %g at %d %d", depth, u, v);
        }
    }
    const double eyeOverAll = view.eye - highest / 16.0 * tour.heightFactor();
    if (tour.gates().empty() && eyeOverAll > 0.01 && std::isfinite(view.heading)) {
        const double horizon = horizonY(width, height, view.pitch);
        for (int v = 0; v + 1 < horizon - 0.5 && v < height; ++v) {
            for (int u = 0; u < width; ++u)
                FUZZ_CHECK(
                    std::isinf(renderer.depth(u, v)), "ground above the horizon at %d %d", u, v);
        }
    }
    std::vector<std::uint32_t> again(pixels.size(), 0);
    again.back() = guard;
    renderer.render({ again.data(), width, height, width }, view, tour.gates());
    FUZZ_CHECK(std::memcmp(again.data(), pixels.data(), pixels.size() * 4) == 0,
        "a second picture differs");
    return 0;
}
