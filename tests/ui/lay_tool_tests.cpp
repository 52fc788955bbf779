// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include "fake_prompts.h"
#include "keyboard.h"
#include "model/counter.h"
#include "recording_surface.h"
#include "ui/lay_run.h"
#include "ui/lay_tool.h"
#include "ui/map_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::RecordingSurface;

// A ground that is nowhere level, so each gate's Z value tells where its left post stood.
HeightMap ripples()
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y) {
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, static_cast<std::uint8_t>((3 * x + 5 * y) % 256));
    }
    return map;
}

// One editor with its map, as the window holds them.
struct Track
{
    FakePrompts prompts;
    RecordingSurface surface;
    Editor editor { prompts, surface };
    EditorState &s = editor.state();
    MapEditor map { editor, prompts,
        [](std::string_view) { return HeightMapOutcome(HeightMap {}); } };

    void type(Field &field, const std::string &text)
    {
        editor.focusField(field);
        editor.selectText(field, 0, field.text().size());
        testing::paste(editor, field, text);
    }
    void plot(int x, int y, int angle)
    {
        type(s.X1val, std::to_string(x));
        type(s.Y1val, std::to_string(y));
        type(s.Angle, std::to_string(angle));
        editor.plot();
    }
    GateList &list() { return s.optRace.isOn() ? s.lstRace : s.lstOther; }
    const LayTool &lay() const { return dynamic_cast<const LayTool &>(map.currentTool()); }
    void click(MapPoint p) { map.press(map.zoom().toView(p)), map.release(map.zoom().toView(p)); }

    // Everything Plot leaves that the main window shows, and the lists.
    struct Shown
    {
        std::vector<std::string> race, other;
        std::int16_t raceCount, otherCount;
        std::string X1val, Y1val, Angle, Zval, Radius, X2val, Y2val, Zelev, Radian, chkCount, label;
        bool strpoleEnabled, strpole, banner1, banner2, banner3, undo;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const
    {
        const auto entries = [](const GateList &l) {
            std::vector<std::string> all;
            for (int i = 0; i < l.size(); ++i)
                all.push_back(l.at(i));
            return all;
        };
        return { entries(s.lstRace), entries(s.lstOther), s.RaceCount, s.OtherCount, s.X1val.text(),
            s.Y1val.text(), s.Angle.text(), s.Zval.text(), s.Radius.text(), s.X2val.text(),
            s.Y2val.text(), s.Zelev.text(), s.Radian.text(), s.chkCount.text(), s.Label10.caption(),
            s.optSTRpole.isEnabled(), s.optSTRpole.isOn(), s.optBanner1.isOn(), s.optBanner2.isOn(),
            s.optBanner3.isOn(), s.mnuUndo.isEnabled() };
    }
};

// The gates of the line plotted one by one through the fields, as a user would type them:
// the left post about the middle at the radius the fields hold, the heading, the Z value of the
// ground at the left post.
void plotOneByOne(Track &t, const std::vector<LayStation> &stations, const HeightMap *ground)
{
    for (const LayStation &station : stations) {
        if (!canStepCounter(t.s.optRace.isOn() ? t.s.RaceCount : t.s.OtherCount, 1))
            return;
        const double heading = station.heading ? *station.heading : parseNumber(t.s.Angle.text());
        const auto gate = placeGate(station.middle, heading, parseNumber(t.s.Radius.text()));
        if (!gate)
            continue;
        t.type(t.s.X1val, gate->X1val);
        t.type(t.s.Y1val, gate->Y1val);
        if (station.heading)
            t.type(t.s.Angle, std::to_string(*station.heading));
        if (ground)
            t.type(t.s.Zval,
                std::to_string(
                    *ground->greyAt(parseNumber(gate->X1val), parseNumber(gate->Y1val))));
        t.editor.plot();
    }
}

TEST(LayTool, LaidEntriesAreThoseOfPlottingTheSameInputsOneByOne)
{
    const HeightMap ground = ripples();
    const std::vector<MapPoint> valley { { 20, 200 }, { 90, 150 }, { 100, 60 }, { 230, 40 } };
    const int full = std::numeric_limits<std::int16_t>::max();
    const struct
    {
        const char *name;
        std::function<void(Track &)> setUp;
        std::vector<MapPoint> points;
        bool overGround;
        int laid; // of the line's gates
    } cases[] = {
        { "race list with gates",
            [](Track &t) {
                t.plot(10, 10, 90);
                t.plot(30, 10, 90);
                t.editor.chooseOption(t.s.optBanner2);
            },
            valley, false, 11 },
        { "other mode",
            [](Track &t) {
                t.editor.chooseOption(t.s.optOther);
                t.plot(10, 10, 90);
            },
            valley, false, 11 },
        // The first gate is the start pole; the race start rule then makes the rest BANNER3.
        { "empty race list with the start pole", [](Track &) {}, valley, true, 11 },
        // And writes their radius anew, so the gates after the first stand at 5, not 3.5.
        { "start pole with a typed radius", [](Track &t) { t.type(t.s.Radius, "3.5"); }, valley,
            true, 11 },
        { "one point, the current heading", [](Track &t) { t.type(t.s.Angle, "-45"); },
            { { 128, 128 } }, true, 1 },
        // Down the map's left edge: the right posts wrap over the edge to the right.
        { "at the map's edge", [](Track &) {}, { { 1, 10 }, { 1, 250 } }, false, 9 },
        // Up it: the left posts would leave the map, so those gates are left out.
        { "left posts off the map", [](Track &) {}, { { 1, 250 }, { 1, 10 } }, false, 0 },
        { "race list near its limit",
            [full](Track &t) {
                t.plot(10, 10, 90);
                t.plot(30, 10, 90);
                std::vector<std::string> entries(
                    static_cast<std::size_t>(full - 2), t.s.lstRace.at(1));
                entries.front() = t.s.lstRace.at(0);
                t.s.lstRace.assign(std::move(entries));
                t.s.RaceCount = static_cast<std::int16_t>(full - 2);
            },
            valley, false, 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Track laid;
        Track plotted;
        for (Track *t : { &laid, &plotted }) {
            c.setUp(*t);
            if (c.overGround)
                t->map.useHeightMap(ground);
        }
        laid.map.chooseTool(MapEditor::Tool::Lay);
        for (const MapPoint p : c.points)
            laid.click(p);
        const std::vector<LayStation> stations = laid.lay().line().stations(laid.map.laySpacing());
        const int before = laid.list().size();
        ASSERT_TRUE(laid.map.key(MapKey::Enter));
        EXPECT_TRUE(laid.lay().line().empty());
        EXPECT_EQ(laid.list().size() - before, c.laid);

        plotOneByOne(plotted, stations, c.overGround ? &ground : nullptr);
        EXPECT_EQ(laid.shown(), plotted.shown());
        EXPECT_TRUE(laid.map.statusLine().starts_with("Lay"));
    }
}

TEST(LayTool, OneUndoTakesTheWholeRunBack)
{
    for (const bool race : { true, false }) {
        SCOPED_TRACE(race ? "race" : "other");
        Track t;
        if (!race)
            t.editor.chooseOption(t.s.optOther);
        t.plot(10, 10, 90);
        const Track::Shown before = t.shown();
        t.map.chooseTool(MapEditor::Tool::Lay);
        t.click({ 40, 40 });
        t.click({ 200, 40 });
        t.click({ 200, 200 });
        ASSERT_TRUE(t.map.key(MapKey::Enter));
        ASSERT_EQ(t.list().size(), 12);
        t.editor.choosePopupEntry(PopupEntry::mnuUndo);
        const Track::Shown after = t.shown();
        EXPECT_EQ(after.race, before.race);
        EXPECT_EQ(after.other, before.other);
        EXPECT_EQ(after.raceCount, before.raceCount);
        EXPECT_EQ(after.otherCount, before.otherCount);
        EXPECT_EQ(after.chkCount, before.chkCount);
        EXPECT_FALSE(after.undo);
    }
}

// The check's own rule: no gate laid along these lines faces away, and each middle lies on the
// line where the gate was proposed.
TEST(LayTool, LaidGatesFaceForwardWithTheirMiddlesOnTheLine)
{
    const struct
    {
        const char *name;
        std::vector<MapPoint> points;
        int spacing;
    } cases[] = {
        { "straight", { { 10, 128 }, { 250, 128 } }, 32 },
        { "back the other way", { { 250, 100 }, { 10, 120 } }, 17 },
        { "right angle", { { 50, 50 }, { 150, 50 }, { 150, 150 } }, 50 },
        { "zig-zag", { { 20, 100 }, { 60, 60 }, { 100, 100 }, { 140, 60 }, { 180, 100 } }, 16 },
        { "spiral in",
            { { 30, 30 }, { 220, 30 }, { 220, 220 }, { 60, 220 }, { 60, 70 }, { 180, 70 },
                { 180, 180 } },
            4 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Track t;
        t.map.chooseTool(MapEditor::Tool::Lay);
        t.map.setLaySpacing(c.spacing);
        for (const MapPoint p : c.points)
            t.click(p);
        const auto stations = t.lay().line().stations(c.spacing);
        t.map.key(MapKey::Enter);
        ASSERT_EQ(t.s.lstRace.size(), static_cast<int>(stations.size()));
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const auto gate = gateFromEntry(t.s.lstRace.at(static_cast<int>(i)));
            ASSERT_TRUE(gate);
            const MapPoint right = unwrappedRight(gate->left, gate->right);
            EXPECT_NEAR((gate->left.x + right.x) / 2, stations[i].middle.x, 1e-3);
            EXPECT_NEAR((gate->left.y + right.y) / 2, stations[i].middle.y, 1e-3);
        }
        for (const RouteFinding &finding : t.map.routeCheck().model().findings())
            EXPECT_NE(finding.kind, FindingKind::Facing) << finding.text;
    }
}

TEST(LayTool, ClicksKeysAndDoubleClickDrawAndLayTheLine)
{
    Track t;
    t.map.chooseTool(MapEditor::Tool::Lay);
    EXPECT_EQ(t.map.statusLine(), "Lay");
    EXPECT_FALSE(t.map.sketch());
    EXPECT_FALSE(t.map.key(MapKey::Enter)) << "nothing to lay";
    EXPECT_FALSE(t.map.key(MapKey::Backspace));

    t.click({ 10, 100 });
    t.click({ 110, 100 });
    t.click({ 110, 200 });
    EXPECT_EQ(t.map.statusLine(), "Lay    3 points, 7 gates; Enter lays them");
    ASSERT_TRUE(t.map.sketch());
    EXPECT_EQ(t.map.sketch()->line.size(), 3u);
    EXPECT_EQ(t.map.sketch()->gates.size(), 7u);
    // The gates drawn are those the run lays at the radius the fields hold.
    EXPECT_EQ(t.map.sketch()->gates[1], placeGate({ 42, 100 }, 0, 5)->geometry);

    // The pointer draws the line on to it; it adds no gate.
    int overlays = 0;
    const Connection counting
        = t.map.changed.connect([&](MapUpdate u) { overlays += has(u, MapUpdate::Preview); });
    t.map.hover(t.map.zoom().toView({ 150, 220 }));
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(t.map.sketch()->pointer, (MapPoint { 150, 220 }));
    EXPECT_EQ(t.map.sketch()->gates.size(), 7u);
    t.map.leave();

    EXPECT_TRUE(t.map.key(MapKey::Backspace));
    EXPECT_EQ(t.map.sketch()->gates.size(), 4u);
    t.map.setLaySpacing(1000);
    EXPECT_EQ(t.map.laySpacing(), 128);
    t.map.setLaySpacing(1);
    EXPECT_EQ(t.map.laySpacing(), 4);
    EXPECT_EQ(t.map.sketch()->gates.size(), 26u);
    t.map.setLaySpacing(32);
    EXPECT_TRUE(t.map.key(MapKey::Escape));
    EXPECT_FALSE(t.map.sketch());
    EXPECT_FALSE(t.map.key(MapKey::Escape));
    EXPECT_EQ(t.s.lstRace.size(), 0);

    // A double click: its first press adds the last point, its second lays.
    t.click({ 10, 100 });
    t.click({ 110, 100 });
    t.map.press(t.map.zoom().toView({ 110, 150 }));
    t.map.release(t.map.zoom().toView({ 110, 150 }));
    t.map.doubleClick(t.map.zoom().toView({ 110, 150 }));
    EXPECT_EQ(t.s.lstRace.size(), 6);
    EXPECT_FALSE(t.map.sketch());
    EXPECT_EQ(t.map.statusLine(), "Lay    Laid 6 gates");

    // Another tool drops a line half drawn.
    t.click({ 10, 10 });
    t.map.chooseTool(MapEditor::Tool::Place);
    t.map.chooseTool(MapEditor::Tool::Lay);
    EXPECT_FALSE(t.map.sketch());
}

TEST(LayTool, TheStatusLineSaysHowManyWereLaidAndWhy)
{
    const int full = std::numeric_limits<std::int16_t>::max();
    Track t;
    t.editor.chooseOption(t.s.optOther);
    t.plot(10, 10, 90);
    t.s.lstOther.assign(std::vector<std::string>(full - 1, t.s.lstOther.at(0)));
    t.s.OtherCount = static_cast<std::int16_t>(full - 1);
    t.map.chooseTool(MapEditor::Tool::Lay);
    t.click({ 10, 100 });
    t.click({ 110, 100 });
    t.map.key(MapKey::Enter);
    EXPECT_EQ(t.s.OtherCount, full);
    EXPECT_EQ(
        t.map.statusLine(), "Lay    Laid 1 of 4 gates: the non-race list is full (32767 entries)");

    const struct
    {
        LayOutcome outcome;
        MapList list;
        const char *note;
    } notes[] = {
        { { 1, 1, 0, false }, MapList::Race, "Laid 1 gate" },
        { { 0, 3, 0, true }, MapList::Race,
            "Laid 0 of 3 gates: the race list is full (32767 entries)" },
        { { 2, 3, 1, false }, MapList::Race,
            "Laid 2 of 3 gates: 1 gate was left out where the left post would leave the map" },
        { { 1, 4, 2, true }, MapList::Other,
            "Laid 1 of 4 gates: the non-race list is full (32767 entries); 2 gates were left out "
            "where the left post would leave the map" },
    };
    for (const auto &n : notes)
        EXPECT_EQ(layNote(n.outcome, n.list), n.note);
}

TEST(LayTool, FInTheEditToolTurnsTheSelectedGateAboutInOneUndoStep)
{
    Track t;
    t.plot(10, 20, 90);
    t.plot(40, 20, 90);
    const std::vector<std::string> before { t.s.lstRace.at(0), t.s.lstRace.at(1) };
    t.map.chooseTool(MapEditor::Tool::Edit);
    EXPECT_FALSE(t.map.key(MapKey::F)) << "nothing selected";
    t.editor.selectRow(t.s.lstRace, 1);
    const std::string count = t.s.chkCount.text();
    ASSERT_TRUE(t.map.key(MapKey::F));
    EXPECT_EQ(t.s.lstRace.at(1), "045.000 020.000  040.000 020.000  00.00 BANNER3 CHKPOLE");
    EXPECT_EQ(t.s.lstRace.at(0), before[0]);
    EXPECT_EQ(t.s.lstRace.selected(), 1);
    EXPECT_EQ(t.s.chkCount.text(), count);
    t.editor.choosePopupEntry(PopupEntry::mnuUndo);
    EXPECT_EQ(t.s.lstRace.at(1), before[1]);
    // Only Edit turns gates about.
    t.editor.selectRow(t.s.lstRace, 1);
    t.map.chooseTool(MapEditor::Tool::Place);
    EXPECT_FALSE(t.map.key(MapKey::F));
    EXPECT_EQ(t.s.lstRace.at(1), before[1]);
}

} // namespace
} // namespace orvanel
