// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_height_map.h"

#include "files/file_commands.h"
#include "files/height_map_storage.h"

namespace orvanel {

TrackHeightMap::TrackHeightMap(Prompts &prompts, ImageDecoder decoder)
    : m_prompts(prompts)
    , m_decoder(std::move(decoder))
{ }

std::optional<std::uint8_t> TrackHeightMap::greyAt(double x, double y) const
{
    if (!m_map)
        return std::nullopt;
    return m_map->greyAt(x, y);
}

bool TrackHeightMap::loadFile(const std::string &path)
{
    // A failed read and a failed decode end in the same outcome, so one branch below shows the
    // notice and returns with the current map kept and no signal sent.
    auto bytes = readHeightMapBytes(path);
    HeightMapOutcome outcome = HeightMapRefused {};
    if (auto *failed = std::get_if<HeightMapRefused>(&bytes)) {
        outcome = std::move(*failed);
    } else {
        const std::string &content = std::get<std::string>(bytes);
        // An empty result passes the bytes on to the decoder; a filled one is final.
        auto plain = readPlainHeightMap(path, content);
        outcome = plain ? std::move(*plain) : m_decoder(content);
    }
    if (auto *refused = std::get_if<HeightMapRefused>(&outcome)) {
        m_prompts.notice(heightMapFailure(path, refused->reason), programTitle);
        return false;
    }
    // The new map is in place before the signal, so a listener calling heightMap() gets the new
    // one.
    m_map = std::move(std::get<HeightMap>(outcome));
    changed.emit();
    return true;
}

bool TrackHeightMap::loadFromDialog()
{
    const std::string chosen = m_prompts.openFileName(heightMapFilter, m_lastFile);
    if (chosen.empty())
        return false;
    // Kept before loading, so the next dialog starts from this name even if the file is refused.
    m_lastFile = chosen;
    return loadFile(chosen);
}

void TrackHeightMap::set(HeightMap map)
{
    m_map = std::move(map);
    changed.emit();
}

void TrackHeightMap::clear()
{
    // With no map loaded there is no change to signal.
    if (!m_map)
        return;
    m_map.reset();
    changed.emit();
}

} // namespace orvanel
