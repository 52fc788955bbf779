// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "keyboard.h"
#include "recording_surface.h"
#include "temp_folder.h"
#include "ui/map_editor.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvanel {
namespace {

using testing::FakePrompts;
using testing::RecordingSurface;
using Entries = std::vector<std::string>;

// Grey level y in row y, up to 255: a gate across the slope (heading 90) stands level.
HeightMap slopeGround()
{
    HeightMap map;
    for (int y = 0; y < HeightMap::side; ++y) {
        // The limit keeps the grey within a byte; a row past 255 would otherwise wrap round to 0.
        for (int x = 0; x < HeightMap::side; ++x)
            map.setGrey(x, y, static_cast<std::uint8_t>(std::min(y, 255)));
    }
    return map;
}

// Sets a MapEditor on top of the same Editor and state that the tests read, so a press or key on
// the map shows up in the fields, lists and undo snapshots of s. Positions passed to the map are
// view pixels; at() makes them from map cells. The ground is a known slope, which lets tests work
// out elevations by hand: 16 grey levels make one unit, so row 40 lies at 02.50.
class MapEditorTest : public ::testing::Test
{
protected:
    FakePrompts prompts;
    RecordingSurface surface;
    Editor editor { prompts, surface };
    EditorState &s = editor.state();
    // Stands before map, whose decoder reads it through this when an image is loaded.
    HeightMap ground = slopeGround();
    // Any file that is no PGM or raw goes to this decoder, which gives the ground above.
    MapEditor map { editor, prompts,
        [this](std::string_view) { return HeightMapOutcome(ground); } };
    testing::TempFolder folder;

    // Selects the whole old text so that the paste replaces it. The text still passes the field's
    // input filter, so it must fit the field's range.
    void type(Field &field, const std::string &text)
    {
        editor.focusField(field);
        editor.selectText(field, 0, field.text().size());
        testing::paste(editor, field, text);
    }

    // Plots a gate through the fields, in the current list mode.
    std::string plot(int x, int y, int angle, int grey = 0)
    {
        // All four fields are written, so a plot takes nothing over from the one before. With the
        // default grey of 0 the gate stands at elevation 0, which is below the slope in every row
        // but row 0.
        type(s.X1val, std::to_string(x));
        type(s.Y1val, std::to_string(y));
        type(s.Angle, std::to_string(angle));
        type(s.Zval, std::to_string(grey));
        editor.plot();
        const GateList &list = s.optRace.isOn() ? s.lstRace : s.lstOther;
        return list.at(list.size() - 1);
    }

    bool loadGround()
    {
        // The name and the bytes just have to be neither PGM nor raw, so that the file goes to the
        // decoder.
        const std::string path = folder.file("ground.png");
        testing::writeBytes(path, "image");
        return map.loadHeightMap(path);
    }

    // Uses the zoom of the moment, so a point must be worked out again after the zoom changes.
    ViewPoint at(double x, double y) const { return map.zoom().toView({ x, y }); }

    void dragFromTo(ViewPoint from, ViewPoint to)
    {
        map.press(from);
        map.drag(to);
        map.release(to);
    }

    // What the main window shows that an edit on the map must leave alone.
    struct Fields
    {
        std::string X1val, Y1val, Angle, Zval, Radius, X2val, Y2val, Zelev, chkCount;
        std::int16_t raceCount, otherCount;
        // Compares every member, so a field added here is covered as soon as fields() fills it in.
        bool operator==(const Fields &) const = default;
    };
    Fields fields() const
    {
        return { s.X1val.text(), s.Y1val.text(), s.Angle.text(), s.Zval.text(), s.Radius.text(),
            s.X2val.text(), s.Y2val.text(), s.Zelev.text(), s.chkCount.text(), s.RaceCount,
            s.OtherCount };
    }

    // The marks kept by the map editor equal those worked out afresh.
    void expectMarksCurrent()
    {
        for (const MapList list : { MapList::Race, MapList::Other }) {
            const auto &kept = map.marks().checks(list);
            // There is one mark for each gate, at the same index; the loop relies on the equal
            // sizes.
            ASSERT_EQ(kept.size(), map.trackMap().layer(list).gates().size());
            for (std::size_t i = 0; i < kept.size(); ++i) {
                SCOPED_TRACE(i);
                // Without a height map no gate can be judged, so the kept mark must be empty as
                // well.
                const auto fresh = map.heightMap()
                    ? gateGround(*map.heightMap(), map.trackMap(), list, static_cast<int>(i))
                    : std::nullopt;
                ASSERT_EQ(kept[i].has_value(), fresh.has_value());
                if (fresh) {
                    EXPECT_EQ(kept[i]->off(), fresh->off());
                    EXPECT_EQ(kept[i]->text(), fresh->text());
                }
            }
        }
        const int fresh = map.heightMap()
            ? static_cast<int>(gatesOffGround(*map.heightMap(), map.trackMap()).size())
            : 0;
        EXPECT_EQ(map.marks().offCount(), fresh);
    }
};

TEST_F(MapEditorTest, PlaceWritesTheLeftPostZvalAndHeadingAndEnterPlots)
{
    ASSERT_TRUE(loadGround());
    EXPECT_EQ(map.tool(), MapEditor::Tool::Place);
    // The zoom starts at 2, so pixel (247, 91) is map position (123.5, 45.5). Place keeps the half
    // cells, while the grey comes from the whole cell.
    map.press({ 247, 91 });
    EXPECT_EQ(s.X1val.text(), "123.5");
    EXPECT_EQ(s.Y1val.text(), "45.5");
    EXPECT_EQ(s.Zval.text(), "45"); // cell (123, 45)
    // Within the drag distance, no heading yet; then whole degrees.
    map.drag({ 250, 95 });
    EXPECT_EQ(s.Angle.text(), "0");
    map.drag({ 307, 91 });
    EXPECT_EQ(s.Angle.text(), "90");
    // Releasing only ends the drag; the fields are filled but the gate waits for Enter.
    map.release({ 307, 91 });
    EXPECT_EQ(s.lstRace.size(), 0);
    EXPECT_TRUE(map.key(MapKey::Enter));
    ASSERT_EQ(s.lstRace.size(), 1);
    // Radius 5 at heading 90 puts the right post at 123.5 + 5 = 128.5, and grey 45 gives 45 / 16 =
    // 2.8125, written as 02.81.
    EXPECT_EQ(s.lstRace.at(0), "123.500 045.500  128.500 045.500  02.81 BANNERS STRPOLE");
}

TEST_F(MapEditorTest, StatusLineBeginsWithTheToolAndSaysWhatIsUnderThePointer)
{
    EXPECT_EQ(map.statusLine(), "Place");
    map.hover({ 247, 91 });
    EXPECT_EQ(map.statusLine(), "Place    X 123.5  Y 45.5");
    ASSERT_TRUE(loadGround());
    plot(10, 20, 90); // elevation 0, ground 20 under the posts
    EXPECT_EQ(map.statusLine(), "Place    X 123.5  Y 45.5    Grey 45    1 gate off the ground");
    map.chooseTool(MapEditor::Tool::Edit);
    // This entry cannot be read as a gate, so the map counts it as not drawn. Leaving the map then
    // drops the position and the grey from the line but keeps both counts.
    s.lstOther.assign({ "junk" });
    map.leave();
    EXPECT_EQ(map.statusLine(), "Edit    1 gate off the ground    1 entry not drawn");
}

// The gate at (10, 20) heading 90 of radius 5 is the start pole at race index 0.
TEST_F(MapEditorTest, EditMovesAndTurnsAtEveryZoomAndUndoPutsItBack)
{
    // A move is snapped to 1/zoom of a cell: 8 pixels right is 8 cells at zoom 1 and 8 / 3 = 2.667
    // at zoom 3. A turn keeps the left post and the radius and takes just the direction: from the
    // post at (15, 20), (5, 10) leads to (20, 30), which lies at 45 degrees from (10, 20), so the
    // right post lands 5 * 0.7071 = 3.536 away on each axis.
    struct Case
    {
        const char *name;
        bool rightPost;
        double toX, toY; // in pixels from the post, at zoom 1 (scaled by the zoom)
        const char *zoom1, *zoom3; // the entry after the drag
    } cases[] = {
        { "move", false, 8, 4, "018.000 024.000  023.000 024.000  00.00 BANNERS STRPOLE",
            "012.667 021.333  017.667 021.333  00.00 BANNERS STRPOLE" },
        { "turn to 0", true, -5, 10, "010.000 020.000  010.000 025.000  00.00 BANNERS STRPOLE",
            "010.000 020.000  010.000 025.000  00.00 BANNERS STRPOLE" },
        { "turn to 45", true, 5, 10, "010.000 020.000  013.536 023.536  00.00 BANNERS STRPOLE",
            "010.000 020.000  013.536 023.536  00.00 BANNERS STRPOLE" },
    };
    const std::string start = "010.000 020.000  015.000 020.000  00.00 BANNERS STRPOLE";
    for (int zoom = 1; zoom <= 4; ++zoom) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            s.lstRace.assign({ start, "050.000 050.000  055.000 050.000  00.00 BANNER3 CHKPOLE" });
            // assign bypasses the editor, so the count is set by hand and printed before fields()
            // records it; otherwise the edit could seem to change chkCount.
            s.RaceCount = 2;
            chkPrnt(s);
            map.setZoom(zoom);
            map.chooseTool(MapEditor::Tool::Edit);
            const Fields before = fields();
            const ViewPoint post = c.rightPost ? at(15, 20) : at(10, 20);
            // In pixels of zoom 1 for the move (so the texts hold at every zoom), and as a
            // heading for the turn.
            const double scale = c.rightPost ? zoom : 1;
            const ViewPoint to { post.x + c.toX * scale, post.y + c.toY * scale };
            map.press(post);
            map.drag(to);
            // The preview lasts as long as the drag, and the list entry is written on release.
            ASSERT_TRUE(map.preview());
            map.release(to);
            const std::string moved = s.lstRace.at(0);
            if (zoom == 1) {
                EXPECT_EQ(moved, c.zoom1);
            }
            if (zoom == 3) {
                EXPECT_EQ(moved, c.zoom3);
            }
            if (!c.rightPost) {
                // Both posts by the same offset in steps of 1/z of a cell.
                const auto gate = gateFromEntry(moved);
                ASSERT_TRUE(gate);
                // Entries keep three decimals, so 8 / 3 reads back as 2.667 and needs a tolerance.
                EXPECT_NEAR(gate->left.x - 10, 8.0 / zoom, 0.001);
                EXPECT_NEAR(gate->right.x - gate->left.x, 5, 0.001);
            }
            EXPECT_FALSE(map.preview());
            EXPECT_EQ(s.lstRace.selected(), 0);
            EXPECT_EQ(fields(), before);
            EXPECT_EQ(s.lstRace.at(1), "050.000 050.000  055.000 050.000  00.00 BANNER3 CHKPOLE");
            ASSERT_TRUE(s.mnuUndo.isEnabled());
            editor.choosePopupEntry(PopupEntry::mnuUndo);
            EXPECT_EQ(s.lstRace.entries(),
                (Entries { start, "050.000 050.000  055.000 050.000  00.00 BANNER3 CHKPOLE" }));
        }
    }
}

TEST_F(MapEditorTest, EscapeCancelsTheDragAndAReleaseThenChangesNothing)
{
    const std::string entry = plot(100, 100, 90);
    map.chooseTool(MapEditor::Tool::Edit);
    map.press(at(100, 100));
    map.drag(at(120, 120));
    ASSERT_TRUE(map.preview());
    EXPECT_TRUE(map.key(MapKey::Escape));
    EXPECT_FALSE(map.preview());
    // Escape has ended the drag, so moving and releasing now have no gate to act on.
    map.drag(at(130, 130));
    map.release(at(130, 130));
    EXPECT_EQ(s.lstRace.entries(), Entries { entry });
    // A drag cut short by a zoom step changes nothing either.
    map.press(at(100, 100));
    map.drag(at(120, 120));
    map.zoomIn();
    map.release(at(120, 120));
    EXPECT_EQ(s.lstRace.entries(), Entries { entry });
}

TEST_F(MapEditorTest, ArrowsMoveTheSelectedGateACellAndDeleteDeletesItAtEveryZoom)
{
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SCOPED_TRACE(zoom);
        s.lstRace.assign({ "010.000 020.000  015.000 020.000  00.00 BANNERS STRPOLE",
            "100.000 100.000  105.000 100.000  01.00 BANNER3 CHKPOLE" });
        s.RaceCount = 2;
        map.setZoom(zoom);
        map.chooseTool(MapEditor::Tool::Edit);
        // Nothing selected: the arrows do nothing.
        EXPECT_FALSE(map.key(MapKey::Right));
        // A press on a post selects its gate.
        map.press(at(105, 100));
        map.release(at(105, 100));
        ASSERT_EQ(s.lstRace.selected(), 1);
        // Each step starts from the entry the last one left, and the four go round one cell back
        // to the start. Down raises Y. The step is a whole cell at each zoom, unlike a drag.
        const struct
        {
            MapKey key;
            const char *entry;
        } steps[] = {
            { MapKey::Right, "101.000 100.000  106.000 100.000  01.00 BANNER3 CHKPOLE" },
            { MapKey::Down, "101.000 101.000  106.000 101.000  01.00 BANNER3 CHKPOLE" },
            { MapKey::Left, "100.000 101.000  105.000 101.000  01.00 BANNER3 CHKPOLE" },
            { MapKey::Up, "100.000 100.000  105.000 100.000  01.00 BANNER3 CHKPOLE" },
        };
        for (const auto &step : steps) {
            EXPECT_TRUE(map.key(step.key));
            EXPECT_EQ(s.lstRace.at(1), step.entry);
            EXPECT_EQ(s.lstRace.selected(), 1);
        }
        // Undo takes back the last step only.
        editor.choosePopupEntry(PopupEntry::mnuUndo);
        EXPECT_EQ(s.lstRace.at(1), "100.000 101.000  105.000 101.000  01.00 BANNER3 CHKPOLE");
        // Undo clears the selection, so the gate is picked again at the place undo put it, row
        // 101, before Delete can act on it.
        map.press(at(100, 101));
        map.release(at(100, 101));
        EXPECT_TRUE(map.key(MapKey::Delete));
        EXPECT_EQ(s.lstRace.size(), 1);
        EXPECT_EQ(s.RaceCount, 1);
        EXPECT_EQ(s.chkCount.text(), "1 0");
        editor.choosePopupEntry(PopupEntry::mnuUndo);
        EXPECT_EQ(s.lstRace.size(), 2);
    }
}

TEST_F(MapEditorTest, AGateOfTheOtherListIsNotEditedAndTheStatusLineSaysWhichModeEditsIt)
{
    const std::string race = plot(100, 100, 90);
    // From here the race list takes no input, though its gates are still drawn on the map.
    s.optOther.turnOn();
    const std::string other = plot(50, 50, 90);
    map.chooseTool(MapEditor::Tool::Edit);
    // A refused drag must not even take a snapshot, as that would lose what the user could still
    // undo.
    const std::string undoBefore = s.OtherUndoList[0];
    const bool undoEnabled = s.mnuUndo.isEnabled();

    map.hover(at(100, 100));
    EXPECT_NE(map.statusLine().find("Race gates are edited in Race mode"), std::string::npos)
        << map.statusLine();
    dragFromTo(at(100, 100), at(120, 130));
    // The right post is tried too, since it starts a turn rather than a move.
    dragFromTo(at(105, 100), at(105, 130));
    EXPECT_EQ(s.lstRace.entries(), Entries { race });
    EXPECT_EQ(s.lstRace.selected(), -1);
    EXPECT_EQ(s.mnuUndo.isEnabled(), undoEnabled);
    EXPECT_EQ(s.OtherUndoList[0], undoBefore);

    // Back in Race mode the same gate is edited; the non-race gate is refused instead.
    s.optRace.turnOn();
    map.hover(at(50, 50));
    EXPECT_NE(map.statusLine().find("Non-race gates are edited in Other mode"), std::string::npos);
    dragFromTo(at(50, 50), at(60, 60));
    EXPECT_EQ(s.lstOther.entries(), Entries { other });
    dragFromTo(at(100, 100), at(110, 100));
    EXPECT_EQ(s.lstRace.at(0), "110.000 100.000  115.000 100.000  00.00 BANNERS STRPOLE");
}

TEST_F(MapEditorTest, AnEntryWithoutAnElevationIsNotEdited)
{
    // This has four coordinates and a type but no elevation between them, so an edit has no
    // elevation to carry over and the entry must stay as it is.
    s.lstRace.assign({ "10 20 15 20 BANNER3 CHKPOLE" });
    s.RaceCount = 1;
    map.chooseTool(MapEditor::Tool::Edit);
    dragFromTo(at(10, 20), at(30, 30));
    EXPECT_EQ(s.lstRace.at(0), "10 20 15 20 BANNER3 CHKPOLE");
    EXPECT_FALSE(s.mnuUndo.isEnabled());
}

TEST_F(MapEditorTest, RightClickSelectsTheEnabledListsGateOrAsksForTheGroundMenu)
{
    plot(10, 20, 90);
    s.optOther.turnOn();
    plot(100, 50, 90);
    // A gate of the disabled list gives no menu at all, not the ground menu; a gate of the enabled
    // list is selected first, so the popup acts on it; empty ground gives the ground menu.
    EXPECT_EQ(map.rightClick(at(10, 20)), MapMenu::None);
    EXPECT_EQ(map.rightClick(at(100, 50)), MapMenu::Popup);
    EXPECT_EQ(s.lstOther.selected(), 0);
    EXPECT_EQ(map.rightClick(at(200, 200)), MapMenu::GroundMenu);
    // The same in the Edit tool.
    map.chooseTool(MapEditor::Tool::Edit);
    EXPECT_EQ(map.rightClick(at(10, 20)), MapMenu::None);
    EXPECT_EQ(map.rightClick(at(100, 50)), MapMenu::Popup);
}

TEST_F(MapEditorTest, GroundMarksStayCurrentThroughEveryChange)
{
    const std::string saved = folder.file("track.chk");
    // The steps form one session: each runs on the lists, mode and ground that the earlier ones
    // left, so they cannot be reordered or run alone. A failed ASSERT inside a step leaves just
    // its lambda.
    struct Step
    {
        const char *name;
        std::function<void()> run;
    } steps[] = {
        { "load ground", [&] { ASSERT_TRUE(loadGround()); } },
        { "plot on the ground", [&] { plot(10, 20, 90, 30); } },
        { "plot off", [&] { plot(40, 40, 0, 0); } },
        { "plot other",
            [&] {
                s.optOther.turnOn();
                plot(60, 60, 0, 0);
                plot(70, 70, 0, 140);
                // Back to race mode, because the steps that follow select rows in lstRace.
                s.optRace.turnOn();
            } },
        { "plot more", [&] { plot(80, 10, 0, 0); } },
        { "insert",
            [&] {
                editor.selectRow(s.lstRace, 1);
                editor.choosePopupEntry(PopupEntry::mnuInsert);
            } },
        { "replace",
            [&] {
                plot(5, 5, 0, 160);
                editor.selectRow(s.lstRace, 1);
                // By their X, the race gates were 10, 40, 80; insert made that 10, 80, 40; the new
                // gate 5 now takes row 1, leaving 10, 5, 40.
                editor.choosePopupEntry(PopupEntry::mnuReplace);
            } },
        { "delete",
            [&] {
                editor.selectRow(s.lstRace, 0);
                editor.choosePopupEntry(PopupEntry::mnuDel);
            } },
        { "undo", [&] { editor.choosePopupEntry(PopupEntry::mnuUndo); } },
        { "move on the map",
            [&] {
                map.chooseTool(MapEditor::Tool::Edit);
                // The gate at (10, 20) was deleted and came back with the undo just before, so
                // there is a post here to drag.
                dragFromTo(at(10, 20), at(30, 40));
            } },
        { "put on the ground", [&] { map.putGatesOnGround(); } },
        { "save",
            [&] {
                // The answer is queued just before the call that asks for it. The load step later
                // reads this same file back after the lists were cleared.
                prompts.fileAnswers.push_back(saved);
                editor.save();
            } },
        { "new",
            [&] {
                prompts.confirmAnswers.push_back(true);
                editor.newTrack();
            } },
        { "load",
            [&] {
                prompts.fileAnswers.push_back(saved);
                editor.load();
            } },
        { "clear ground", [&] { map.clearHeightMap(); } },
        { "load ground again", [&] { ASSERT_TRUE(loadGround()); } },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        expectMarksCurrent();
    }
    // Guards against a session that ends with no race gates, where the last comparisons would hold
    // for nothing.
    EXPECT_GT(s.lstRace.size(), 0);
}

TEST_F(MapEditorTest, PutGatesOnTheGroundSetsTheListsGatesInOneUndoStep)
{
    EXPECT_FALSE(map.canPutGatesOnGround()); // no height map
    ASSERT_TRUE(loadGround());
    const std::string onGround = plot(10, 20, 90, 20); // grey 20 under both posts
    const std::string off = plot(40, 40, 90, 0);
    const std::string offToo = plot(100, 10, 90, 255);
    s.optOther.turnOn();
    const std::string otherOff = plot(60, 60, 90, 0);
    s.optRace.turnOn();
    // Two race gates and the non-race one; the first gate has grey 20 in row 20 and is not
    // counted.
    EXPECT_EQ(map.marks().offCount(), 3);
    ASSERT_TRUE(map.canPutGatesOnGround());
    const Fields before = fields();

    map.putGatesOnGround();
    // Elevations come from the row: 40 / 16 = 2.5, and 10 / 16 = 0.625, written as 00.62. The gate
    // already on the ground keeps its text.
    EXPECT_EQ(s.lstRace.entries(),
        (Entries { onGround, "040.000 040.000  045.000 040.000  02.50 BANNER3 CHKPOLE",
            "100.000 010.000  105.000 010.000  00.62 BANNER3 CHKPOLE" }));
    EXPECT_EQ(s.lstOther.entries(), Entries { otherOff });
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(map.marks().offCount(MapList::Race), 0);
    // The non-race gate is still off the ground, but only the list of the current mode counts
    // here.
    EXPECT_FALSE(map.canPutGatesOnGround());
    editor.choosePopupEntry(PopupEntry::mnuUndo);
    // One undo brings back both changed gates, so the snapshot was taken once for the whole
    // command and not for each gate.
    EXPECT_EQ(s.lstRace.entries(), (Entries { onGround, off, offToo }));

    // In Other mode only the non-race gates; without a height map nothing.
    s.optOther.turnOn();
    ASSERT_TRUE(map.canPutGatesOnGround());
    map.putGatesOnGround();
    EXPECT_EQ(s.lstOther.at(0), "060.000 060.000  065.000 060.000  03.75 BANNER3 CHKPOLE");
    EXPECT_EQ(s.lstRace.entries(), (Entries { onGround, off, offToo }));
    map.clearHeightMap();
    EXPECT_FALSE(map.canPutGatesOnGround());
}

TEST_F(MapEditorTest, TooltipTellsTheEntryAndHowToPutAFlaggedGateOnTheGround)
{
    EXPECT_EQ(map.gateTip(at(10, 20)), "");
    const std::string entry = plot(10, 20, 90, 0);
    EXPECT_EQ(map.gateTip(at(10, 20)), "Race gate 1: " + entry);
    ASSERT_TRUE(loadGround());
    // Elevation 0 against grey 20 in row 20 gives the 20 levels. Without a height map the tip was
    // the entry alone.
    EXPECT_EQ(map.gateTip(at(10, 20)),
        "Race gate 1: " + entry
            + "\nLeft post 20 grey levels below the ground, right post 20 grey levels below the "
              "ground\n\"Put gates on the ground\" on the map's menu sets it on the ground");
    s.optOther.turnOn();
    // The command acts on the list of the current mode, so for a race gate the hint now names the
    // mode to switch to first.
    EXPECT_NE(map.gateTip(at(10, 20)).find("\nIn Race mode, \"Put gates on the ground\""),
        std::string::npos);
}

TEST_F(MapEditorTest, TheRouteIsBuiltWhenFirstShownAndThenMarksChoosesAndExplains)
{
    plot(10, 20, 90);
    plot(30, 20, 90);
    ASSERT_TRUE(loadGround());
    EXPECT_FALSE(map.routeCheck().hasModel()) << "nothing of the route before it is shown";
    const std::string plainTip = map.gateTip(at(10, 20));

    std::vector<MapUpdate> updates;
    const Connection seen = map.changed.connect([&](MapUpdate u) { updates.push_back(u); });
    map.toggleRoute();
    ASSERT_TRUE(map.routeCheck().hasModel());
    EXPECT_TRUE(map.routeCheck().shown());
    EXPECT_EQ(updates, std::vector<MapUpdate> { MapUpdate::Route });
    // The first gate stands below the ground: the tooltip adds the finding's note.
    const std::string notes = map.routeCheck().model().notes({ MapList::Race, 0 });
    ASSERT_NE(notes.find("Race gate 1 stands off the ground"), std::string::npos) << notes;
    EXPECT_EQ(map.gateTip(at(10, 20)), plainTip + '\n' + notes);

    // An edit brings the marks up to date: the map hears of it after the list's own update.
    updates.clear();
    plot(50, 20, 90);
    ASSERT_FALSE(updates.empty());
    EXPECT_TRUE(has(updates.back(), MapUpdate::RouteMarks));

    // A gate of the list that takes no input is chosen for the map, but not selected.
    s.optOther.turnOn();
    plot(100, 100, 0);
    s.optRace.turnOn();
    map.chooseRouteGate({ MapList::Other, 0 });
    EXPECT_EQ(s.lstOther.selected(), -1);
    EXPECT_EQ(map.routeCheck().chosen(), (GateRef { MapList::Other, 0 }));
    map.chooseRouteGate({ MapList::Race, 1 });
    EXPECT_EQ(s.lstRace.selected(), 1);

    // Hidden: the route is kept, but the tooltip is the map's own again.
    map.showRoute(false);
    EXPECT_TRUE(map.routeCheck().hasModel());
    EXPECT_EQ(map.gateTip(at(10, 20)), plainTip);
}

TEST_F(MapEditorTest, AChosenRouteRowSelectsItsGateOnlyWhereTheListTakesInput)
{
    // Race gates 2 and 4 face away from the route along +X.
    s.lstRace.assign({ "100.000 098.000  100.000 102.000  01.00 BANNERS STRPOLE",
        "120.000 102.000  120.000 098.000  01.00 BANNER3 CHKPOLE",
        "140.000 098.000  140.000 102.000  01.00 BANNER3 CHKPOLE",
        "160.000 102.000  160.000 098.000  01.00 BANNER3 CHKPOLE" });
    s.RaceCount = 4;
    map.showRoute(true);
    RouteCheck &check = map.routeCheck();
    ASSERT_TRUE(check.update());
    ASSERT_EQ(check.rows().size(), 2u);
    ASSERT_EQ(check.rows()[1].text, "Race gate 4 faces away from the route");

    std::vector<MapUpdate> updates;
    const Connection seen = map.changed.connect([&](MapUpdate u) { updates.push_back(u); });
    EXPECT_EQ(check.choose(1), (GateRef { MapList::Race, 3 }));
    EXPECT_EQ(s.lstRace.selected(), 3);
    EXPECT_FALSE(updates.empty());

    // In Other mode the race list takes no input: the map still rings the gate.
    s.optOther.turnOn();
    EXPECT_EQ(check.choose(0), (GateRef { MapList::Race, 1 }));
    EXPECT_EQ(s.lstRace.selected(), 3);
    EXPECT_EQ(check.chosen(), (GateRef { MapList::Race, 1 }));
    // A gate's dot in the profile, the same way.
    check.choose(GateRef { MapList::Race, 2 });
    EXPECT_EQ(s.lstRace.selected(), 3);
    s.optRace.turnOn();
    check.choose(GateRef { MapList::Race, 2 });
    EXPECT_EQ(s.lstRace.selected(), 2);
}

// Each user action sends one update with all its causes, and the route open beside the map is
// analysed once for it, however many parts of the state the action touched.
TEST_F(MapEditorTest, OneUpdateAndAtMostOneAnalysisPerUserAction)
{
    plot(10, 20, 90);
    plot(30, 20, 90);
    ASSERT_TRUE(loadGround());
    map.showRoute(true);
    RouteCheck &check = map.routeCheck();
    // A view as the map window is: at each update it paints (reading the marks) and the route
    // panel brings its rows up to date.
    std::vector<MapUpdate> updates;
    const Connection view = map.changed.connect([&](MapUpdate u) {
        updates.push_back(u);
        std::vector<ViewPoint> marks;
        check.markPlaces(map.zoom(), marks);
        check.update();
    });
    check.update();
    type(s.X1val, "50");
    type(s.Y1val, "20");
    const struct
    {
        const char *name;
        std::function<void()> action;
        MapUpdate update;
        std::uint64_t analyses;
    } actions[] = {
        { "a Plot", [&] { editor.plot(); }, MapUpdate::Appended | MapUpdate::RouteMarks, 1 },
        { "a drag step of a gate",
            [&] {
                map.chooseTool(MapEditor::Tool::Edit);
                map.press(at(50, 20));
                map.drag(at(60, 30));
                updates.clear();
                map.drag(at(70, 40));
            },
            MapUpdate::Preview | MapUpdate::Status, 0 },
        { "its release", [&] { map.release(at(70, 40)); },
            MapUpdate::Layer | MapUpdate::Preview | MapUpdate::RouteMarks, 1 },
        { "Put gates on the ground", [&] { map.putGatesOnGround(); },
            MapUpdate::Layer | MapUpdate::RouteMarks, 1 },
        { "a route row chosen", [&] { check.choose(0); }, MapUpdate::Layer | MapUpdate::RouteChosen,
            0 },
    };
    for (const auto &a : actions) {
        SCOPED_TRACE(a.name);
        updates.clear();
        const std::uint64_t before = check.model().generation();
        a.action();
        EXPECT_EQ(updates, std::vector<MapUpdate> { a.update });
        EXPECT_EQ(check.model().generation() - before, a.analyses);
    }
}

TEST_F(MapEditorTest, ZoomStaysWithinOneToFourAndTheWheelStepsPerWholeNotch)
{
    int zooms = 0;
    const Connection c
        = map.changed.connect([&](MapUpdate u) { zooms += has(u, MapUpdate::Zoom); });
    EXPECT_EQ(map.zoom().zoom(), 2);
    EXPECT_FALSE(map.wheel(40));
    EXPECT_FALSE(map.wheel(40));
    EXPECT_TRUE(map.wheel(40));
    EXPECT_EQ(map.zoom().zoom(), 3);
    EXPECT_TRUE(map.wheel(240));
    EXPECT_EQ(map.zoom().zoom(), 4);
    EXPECT_FALSE(map.zoomIn());
    EXPECT_TRUE(map.wheel(-360));
    EXPECT_EQ(map.zoom().zoom(), 1);
    EXPECT_FALSE(map.zoomOut());
    EXPECT_EQ(zooms, 3);
}

} // namespace
} // namespace orvanel
