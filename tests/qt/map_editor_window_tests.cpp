// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map window as a view of the map editor: the tools, the Edit drags and keys, the scroll
// area with its panning and the wheel's zoom about the pointer, "Put gates on the ground".

#include "core/numbers.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>

#include <fstream>

namespace orvanel {
namespace {

const QColor raceBlue(0, 0, 255);

class MapEditorWindow : public testing::TrackMapTest
{
protected:
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }

    // Plots a gate with its left post at (x, y), heading 90, in the current list mode.
    void plotGate(int x, int y, const char *zval = "0")
    {
        activate(window.get());
        retype("X1val", std::to_string(x).c_str());
        retype("Y1val", std::to_string(y).c_str());
        retype("Angle", "90");
        retype("Zval", zval);
        QTest::keyClick(focused(), Qt::Key_Return);
    }

    QAction *tool(const char *name) const
    {
        auto *found = map->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString status() const { return map->findChild<QLabel *>("mapStatus")->text(); }
    QScrollBar *horizontal() const { return map->scrollArea().horizontalScrollBar(); }
    QScrollBar *vertical() const { return map->scrollArea().verticalScrollBar(); }
    // Where the canvas pixel stands in the visible part of the map.
    QPoint inViewport(QPoint at) const { return canvas->mapTo(map->scrollArea().viewport(), at); }
};

TEST_F(MapEditorWindow, ToolBarHoldsPlaceAndEditAsExclusiveToolsChosenByTheirKeys)
{
    QAction *place = tool("toolPlace");
    QAction *edit = tool("toolEdit");
    ASSERT_TRUE(place && edit);
    EXPECT_TRUE(place->isCheckable() && edit->isCheckable());
    EXPECT_TRUE(place->isChecked());
    EXPECT_FALSE(edit->isChecked());
    EXPECT_TRUE(status().startsWith("Place")) << status().toStdString();

    activate(map);
    QTest::keyClick(map, Qt::Key_E);
    EXPECT_TRUE(edit->isChecked());
    EXPECT_FALSE(place->isChecked());
    EXPECT_EQ(map->mapEditor().tool(), MapEditor::Tool::Edit);
    EXPECT_TRUE(status().startsWith("Edit")) << status().toStdString();
    QTest::keyClick(map, Qt::Key_P);
    EXPECT_TRUE(place->isChecked());
    EXPECT_TRUE(status().startsWith("Place"));
    edit->trigger();
    EXPECT_EQ(map->mapEditor().tool(), MapEditor::Tool::Edit);

    // Every control of the window has a name for assistive technology.
    EXPECT_EQ(canvas->accessibleName(), "Track map");
    auto *bar = map->findChild<QToolBar *>("mapTools");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->accessibleName().isEmpty());
    EXPECT_EQ(bar->widgetForAction(place)->accessibleName(), "Place tool");
    EXPECT_EQ(bar->widgetForAction(edit)->accessibleName(), "Edit tool");
    EXPECT_FALSE(map->scrollArea().accessibleName().isEmpty());
    // The status line is read by what it says: no fixed name hides its text.
    auto *statusLine = map->findChild<QLabel *>("mapStatus");
    EXPECT_TRUE(statusLine->accessibleName().isEmpty());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(statusLine);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), status());
}

TEST_F(MapEditorWindow, LayDrawsTheLineDashedLaysOnEnterAndShowsItsSpacingOnlyThen)
{
    QAction *lay = tool("toolLay");
    auto *spacing = map->findChild<QSpinBox *>("laySpacing");
    ASSERT_TRUE(lay && spacing);
    auto *bar = map->findChild<QToolBar *>("mapTools");
    // After Edit in the tool bar.
    const QList<QAction *> actions = bar->actions();
    EXPECT_EQ(actions.indexOf(lay), actions.indexOf(tool("toolEdit")) + 1);
    EXPECT_EQ(bar->widgetForAction(lay)->accessibleName(), "Lay tool");
    EXPECT_FALSE(spacing->accessibleName().isEmpty());
    EXPECT_EQ(spacing->value(), 32);
    EXPECT_EQ(spacing->minimum(), 4);
    EXPECT_EQ(spacing->maximum(), 128);
    EXPECT_FALSE(spacing->isVisible());

    activate(map);
    QTest::keyClick(map, Qt::Key_L);
    EXPECT_TRUE(lay->isChecked());
    // The tool bar lays its widgets out when events are next handled.
    QTRY_VERIFY(spacing->isVisible());
    EXPECT_TRUE(status().startsWith("Lay")) << status().toStdString();
    spacing->setValue(50);
    EXPECT_EQ(map->mapEditor().laySpacing(), 50);

    // At zoom 2: the line from (50, 50) to (150, 50) proposes gates at x 50, 100 and 150.
    for (const QPointF at : { QPointF(100, 100), QPointF(300, 100) }) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    const QColor lineColour = canvas->grab().toImage().pixelColor(150, 100);
    EXPECT_NE(lineColour, canvas->grab().toImage().pixelColor(150, 140)) << "no line drawn";
    EXPECT_EQ(state().lstRace.size(), 0) << "nothing laid before Enter";
    QTest::keyClick(map, Qt::Key_Backspace);
    mouse(QEvent::MouseButtonPress, { 300, 100 }, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, { 300, 100 }, Qt::LeftButton, Qt::NoButton);
    QTest::keyClick(map, Qt::Key_Return);
    ASSERT_EQ(list("lstRace")->count(), 3);
    EXPECT_EQ(list("lstRace")->item(1)->text(),
        "100.000 047.500  100.000 052.500  00.00 BANNER3 CHKPOLE");
    EXPECT_EQ(field("chkCount")->text(), "3 0");
    EXPECT_TRUE(status().contains("Laid 3 gates")) << status().toStdString();
    EXPECT_EQ(canvas->grab().toImage().pixelColor(200, 95), raceBlue);

    // Another tool hides the spacing again.
    QTest::keyClick(map, Qt::Key_E);
    QTRY_VERIFY(!spacing->isVisible());
    // F in the Edit tool turns the selected gate about.
    state().lstRace.select(1);
    QTest::keyClick(map, Qt::Key_F);
    EXPECT_EQ(list("lstRace")->item(1)->text(),
        "100.000 052.500  100.000 047.500  00.00 BANNER3 CHKPOLE");
}

TEST_F(MapEditorWindow, EditDragsAGateDrawsItDashedAndRewritesItsEntry)
{
    plotGate(100, 50); // the start pole, left post at view (200, 100)
    const QString x1 = field("X1val")->text();
    tool("toolEdit")->trigger();
    mouse(QEvent::MouseButtonPress, { 200, 100 }, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, { 240, 100 }, Qt::NoButton, Qt::LeftButton);
    // Dashed at the new place while the entry still has the old one.
    const QImage during = canvas->grab().toImage();
    EXPECT_EQ(during.pixelColor(242, 100), raceBlue);
    EXPECT_EQ(state().lstRace.at(0), "100.000 050.000  105.000 050.000  00.00 BANNERS STRPOLE");
    mouse(QEvent::MouseButtonRelease, { 240, 100 }, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(list("lstRace")->item(0)->text(),
        "120.000 050.000  125.000 050.000  00.00 BANNERS STRPOLE");
    EXPECT_EQ(selectedRows(list("lstRace")), std::vector<int> { 0 });
    EXPECT_EQ(field("X1val")->text(), x1);
    EXPECT_EQ(field("chkCount")->text(), "1 0");

    // Undo from the list's popup puts it back.
    activate(window.get());
    choose(list("lstRace"), 0, Qt::Key_U);
    EXPECT_EQ(list("lstRace")->item(0)->text(),
        "100.000 050.000  105.000 050.000  00.00 BANNERS STRPOLE");
}

TEST_F(MapEditorWindow, ArrowsMoveTheSelectedGateAndDeleteDeletesItFromTheMapWindow)
{
    plotGate(100, 50);
    plotGate(20, 30);
    tool("toolEdit")->trigger();
    mouse(QEvent::MouseButtonPress, { 40, 60 }, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, { 40, 60 }, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(state().lstRace.selected(), 1);
    QTest::keyClick(map, Qt::Key_Left);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(state().lstRace.at(1), "019.000 031.000  024.000 031.000  00.00 BANNER3 CHKPOLE");
    // Escape without a drag, and Escape in the Place tool, leave everything as it is.
    QTest::keyClick(map, Qt::Key_Escape);
    EXPECT_TRUE(map->isVisible());
    QTest::keyClick(map, Qt::Key_Delete);
    EXPECT_EQ(list("lstRace")->count(), 1);
    EXPECT_EQ(field("chkCount")->text(), "1 0");
}

TEST_F(MapEditorWindow, ALargerMapScrollsPansAndZoomsAboutThePointer)
{
    MapEditor &editor = map->mapEditor();
    editor.setZoom(2);
    QApplication::processEvents();
    // Whole at zoom 2: nothing to scroll, cell (x, y) at view pixel (2x, 2y).
    EXPECT_EQ(horizontal()->maximum(), 0);
    EXPECT_EQ(inViewport({ 0, 0 }), QPoint(0, 0));

    editor.setZoom(4);
    QApplication::processEvents();
    const QRect available = map->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(map->frameGeometry()));
    ASSERT_GT(horizontal()->maximum(), 100);
    ASSERT_GT(vertical()->maximum(), 50);

    // The middle button drags the map along.
    mouse(QEvent::MouseButtonPress, { 500, 500 }, Qt::MiddleButton, Qt::MiddleButton);
    mouse(QEvent::MouseMove, { 400, 450 }, Qt::NoButton, Qt::MiddleButton);
    mouse(QEvent::MouseButtonRelease, { 400, 450 }, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(horizontal()->value(), 100);
    EXPECT_EQ(vertical()->value(), 50);
    // Scrolled, a cell keeps its pixels of the map: a press there writes that cell.
    EXPECT_EQ(inViewport({ 0, 0 }), QPoint(-100, -50));
    mouse(QEvent::MouseButtonPress, { 4 * 130 + 1, 4 * 40 + 1 }, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, { 4 * 130 + 1, 4 * 40 + 1 }, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(state().X1val.text(), "130.25");
    EXPECT_EQ(state().Y1val.text(), "40.25");

    // A wheel step out and back in keeps the cell under the pointer.
    const auto turn = [this](QPointF at, int delta) {
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        QApplication::processEvents();
    };
    // An axis on which the whole map fits at the new zoom shows it whole, from its edge.
    const auto expectUnderPointer = [this](QPoint cellPixel, QPoint pointer) {
        const auto kept = [](int wanted, const QScrollBar *bar) {
            return std::clamp(wanted, bar->minimum(), bar->maximum());
        };
        EXPECT_EQ(horizontal()->value(), kept(cellPixel.x() - pointer.x(), horizontal()));
        EXPECT_EQ(vertical()->value(), kept(cellPixel.y() - pointer.y(), vertical()));
    };
    const QPoint pointer = inViewport({ 4 * 60, 4 * 30 }); // cell (60, 30)
    turn(QPointF(4 * 60, 4 * 30), -120);
    ASSERT_EQ(editor.zoom().zoom(), 3);
    expectUnderPointer({ 3 * 60, 3 * 30 }, pointer);
    ASSERT_GT(vertical()->maximum(), 0) << "the map fits: nothing to keep";
    EXPECT_EQ(inViewport({ 3 * 60, 3 * 30 }).y(), pointer.y());
    // Back in, the cell stays where the pointer now is, on both axes.
    const QPoint now = inViewport({ 3 * 60, 3 * 30 });
    turn(QPointF(3 * 60, 3 * 30), 120);
    ASSERT_EQ(editor.zoom().zoom(), 4);
    EXPECT_EQ(inViewport({ 4 * 60, 4 * 30 }), now);
}

// A plotted gate is drawn over the kept picture; apart from where gates overlap, the picture is
// the one drawn anew.
TEST_F(MapEditorWindow, APlottedGateDrawnOverTheKeptMapMatchesTheMapDrawnAnew)
{
    HeightMap ground;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(x, y, static_cast<std::uint8_t>(x));
    map->mapEditor().useHeightMap(ground);
    plotGate(100, 50);
    plotGate(20, 30, "20");
    option("optOther")->click();
    plotGate(150, 120);
    option("optRace")->click();
    // Painted, as the event loop does between two actions: the next gate goes over that.
    QApplication::processEvents();
    plotGate(60, 200);
    QApplication::processEvents();
    const QImage kept = canvas->grab().toImage();
    canvas->redrawGates();
    const QImage anew = canvas->grab().toImage();
    ASSERT_EQ(anew.size(), kept.size());
    // Only the route's new leg, from gate 2's middle (45, 60) to gate 3's (125, 400), lies over
    // what it crosses (gate 2's own line) instead of under it.
    const QLineF leg(QPointF(45, 60), QPointF(125, 400));
    const auto offLeg = [&leg](QPoint p) {
        const QLineF normal = leg.normalVector();
        const double cross = (p.x() - leg.x1()) * (leg.dy()) - (p.y() - leg.y1()) * (leg.dx());
        return std::abs(cross) / normal.length() > 1.5 || p.y() < 59 || p.y() > 401;
    };
    int differ = 0;
    int away = 0;
    for (int y = 0; y < anew.height(); ++y) {
        for (int x = 0; x < anew.width(); ++x) {
            if (anew.pixel(x, y) == kept.pixel(x, y))
                continue;
            ++differ;
            if (offLeg({ x, y })) {
                ++away;
                ADD_FAILURE() << "differs at " << x << ", " << y;
            }
        }
    }
    EXPECT_LE(differ, 12);
    EXPECT_EQ(away, 0);
    // And the new gate is there at all.
    EXPECT_EQ(kept.pixelColor(121, 401), raceBlue);
}

// Past a thousand gates the posts are small squares and the marks square outlines, written
// straight into the picture; they stand where the gates are, in their colours.
TEST_F(MapEditorWindow, ThousandsOfGatesAreDrawnAsSquaresWhereTheyStand)
{
    // Non-race gates, which no route joins: 24 columns 10 cells apart, 46 rows 5 cells apart,
    // each gate 5 cells wide.
    std::vector<std::string> other;
    for (int i = 0; i < 1104; ++i) {
        const int x = 10 + (i % 24) * 10;
        const int y = 10 + (i / 24) * 5;
        other.push_back(formatPattern(x, "000.000") + " " + formatPattern(y, "000.000") + "  "
            + formatPattern(x + 5, "000.000") + " " + formatPattern(y, "000.000")
            + "  00.00 BANNER3 CHKPOLE");
    }
    state().lstOther.assign(other);
    state().OtherCount = 1104;
    HeightMap ground;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            ground.setGrey(x, y, 100);
    map->mapEditor().useHeightMap(ground);
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    const QColor cyan(0, 255, 255);
    // Gate 26 (second row, second column): posts (20, 15) and (25, 15), at zoom 2.
    EXPECT_EQ(image.pixelColor(40, 30), cyan);
    EXPECT_EQ(image.pixelColor(41, 31), cyan);
    EXPECT_EQ(image.pixelColor(50, 30), cyan);
    EXPECT_EQ(image.pixelColor(45, 30), cyan); // the gate's line, one pixel wide
    EXPECT_NE(image.pixelColor(45, 31), cyan);
    // Every post is off the ground (elevation 0 over grey 100): outlines 6 pixels out.
    EXPECT_EQ(image.pixelColor(40, 24), MapCanvas::markColour);
    EXPECT_EQ(image.pixelColor(40, 36), MapCanvas::markColour);
    EXPECT_EQ(image.pixelColor(34, 30), MapCanvas::markColour);
    // Inside the outline, away from the gate: the ground.
    EXPECT_EQ(image.pixelColor(38, 27), QColor(100, 100, 100));
}

TEST_F(MapEditorWindow, PutGatesOnTheGroundFromTheMapsMenuInOneUndoStep)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QFile::encodeName(folder.filePath("flat.pgm")).toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        out << "P5\n256 256\n255\n" << std::string(256 * 256, char(50));
    }
    plotGate(100, 50);
    plotGate(20, 30, "50");
    plotGate(150, 30);
    QMenu *menu = canvas->groundMenu();
    auto *put = menu->findChild<QAction *>("mnuPutGatesOnGround");
    ASSERT_NE(put, nullptr);
    EXPECT_FALSE(put->isEnabled());
    prompts.fileAnswers.push_back(path);
    menu->findChild<QAction *>("mnuLoadHeightMap")->trigger();
    ASSERT_TRUE(put->isEnabled());
    EXPECT_TRUE(status().endsWith("2 gates off the ground")) << status().toStdString();
    put->trigger();
    EXPECT_EQ(state().lstRace.entries(),
        (std::vector<std::string> { "100.000 050.000  105.000 050.000  03.12 BANNERS STRPOLE",
            "020.000 030.000  025.000 030.000  03.12 BANNER3 CHKPOLE",
            "150.000 030.000  155.000 030.000  03.12 BANNER3 CHKPOLE" }));
    EXPECT_FALSE(put->isEnabled());
    EXPECT_FALSE(status().contains("off the ground"));
    activate(window.get());
    choose(list("lstRace"), 0, Qt::Key_U);
    EXPECT_EQ(state().lstRace.at(0), "100.000 050.000  105.000 050.000  00.00 BANNERS STRPOLE");
    EXPECT_EQ(state().lstRace.at(2), "150.000 030.000  155.000 030.000  00.00 BANNER3 CHKPOLE");
}

} // namespace
} // namespace orvanel
