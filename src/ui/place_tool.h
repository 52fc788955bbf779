// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map_tool.h"

namespace orvanel {

// Places the next gate: a press writes the left post (and Zval over a height map) into the
// fields as typed, a drag the heading, Enter plots. The release plots nothing.
class PlaceTool final : public MapTool
{
public:
    explicit PlaceTool(MapToolHost &map)
        : m_map(map)
    { }

    const char *name() const override { return "Place"; }
    void press(ViewPoint at) override;
    void drag(ViewPoint at) override;
    void release(ViewPoint at) override;
    bool key(MapKey key) override;
    void cancel() override { m_pressedAt.reset(); }

private:
    MapToolHost &m_map;
    std::optional<ViewPoint> m_pressedAt;
};

} // namespace orvanel
