// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/height_map_file.h"
#include "files/prompts.h"
#include "model/signal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr const char *heightMapFilter = "Height maps (*.png *.bmp *.pgm *.raw)";

// The height map under the track, as long as the user keeps it loaded; nothing is kept between
// runs. PGM and raw files are read here; other images go to the decoder the window supplies.
class TrackHeightMap
{
public:
    using ImageDecoder = std::function<HeightMapOutcome(std::string_view bytes)>;

    TrackHeightMap(Prompts &prompts, ImageDecoder decoder);
    TrackHeightMap(const TrackHeightMap &) = delete;
    TrackHeightMap &operator=(const TrackHeightMap &) = delete;

    // Nothing when no height map is loaded.
    const HeightMap *heightMap() const { return m_map ? &*m_map : nullptr; }

    // The grey level under a map point; nothing without a height map or off the map.
    std::optional<std::uint8_t> greyAt(double x, double y) const;

    // Loads the file; a refusal is shown with the file's name and changes nothing.
    bool loadFile(const std::string &path);
    // The open dialog with the height map filter, then loadFile; nothing when cancelled.
    bool loadFromDialog();
    void clear();
    // A height map made in memory, as a load would leave it.
    void set(HeightMap map);

    // After every load and clear.
    Signal<> changed;

private:
    Prompts &m_prompts;
    ImageDecoder m_decoder;
    std::optional<HeightMap> m_map;
    std::string m_lastFile;
};

} // namespace orvanel
