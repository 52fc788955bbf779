// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "recording_surface.h"
#include "ui/keyboard_menu.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(KeyboardMenu, OverTheSelectedGateInViewElseOverTheMiddle)
{
    testing::FakePrompts prompts;
    testing::RecordingSurface surface;
    Editor editor { prompts, surface };
    MapEditor map { editor, prompts, {} };
    EditorState &s = editor.state();
    // Left posts at cells (10, 20) and (200, 200): view (20, 40) and (400, 400) at zoom 2.
    s.lstRace.assign({ "010.000 020.000  010.000 024.000  00.00 BANNERS STRPOLE",
        "200.000 200.000  200.000 204.000  00.00 BANNER1 CHKPOLE" });
    s.lstOther.assign({ "050.000 050.000  050.000 054.000  00.00 BANNER1 CHKPOLE" });
    ASSERT_EQ(map.zoom().zoom(), 2);
    const ViewRect topLeft { 0, 0, 300, 200 };

    const struct
    {
        const char *name;
        int raceSelected;
        int otherSelected;
        ViewRect visible;
        MapMenu menu;
        ViewPoint at;
    } cases[] = {
        { "nothing selected", -1, -1, topLeft, MapMenu::GroundMenu, { 150, 100 } },
        { "selected in view", 0, -1, topLeft, MapMenu::Popup, { 20, 40 } },
        { "selected out of view", 1, -1, topLeft, MapMenu::GroundMenu, { 150, 100 } },
        { "scrolled to it", 1, -1, { 300, 300, 200, 200 }, MapMenu::Popup, { 400, 400 } },
        // Only the list that takes input (the race list here) counts.
        { "the other list's gate", -1, 0, topLeft, MapMenu::GroundMenu, { 150, 100 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        s.lstRace.select(c.raceSelected);
        s.lstOther.select(c.otherSelected);
        const KeyboardMenu menu = keyboardMenu(map, c.visible);
        EXPECT_EQ(menu.menu, c.menu);
        EXPECT_EQ(menu.at.x, c.at.x);
        EXPECT_EQ(menu.at.y, c.at.y);
    }
}

} // namespace
} // namespace orvanel
