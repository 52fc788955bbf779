// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "window_fixture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

namespace orvanel {
namespace {

const QColor raceBlue(0, 0, 255);
const QColor nonRaceCyan(0, 255, 255);

// The main window with its track map open, at the start zoom of 2.
class TrackMapWindow : public testing::TrackMapTest
{
protected:
    void beforeMap() override
    {
        ASSERT_EQ(window->trackMap(), nullptr) << "made before it was asked for";
    }
    // Back to the main window, as the user who goes on typing there.
    void afterMap() override { activate(window.get()); }

    // A mouse event on the map view with the buttons held as given.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void dragTo(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    QColor mapPixel(int x, int y) const { return canvas->grab().toImage().pixelColor(x, y); }

    // Plots a gate with its left post at (x, y), heading 90, in the current list mode.
    void plotGate(int x, int y)
    {
        retype("X1val", std::to_string(x).c_str());
        retype("Y1val", std::to_string(y).c_str());
        retype("Angle", "90");
        QTest::keyClick(focused(), Qt::Key_Return);
    }
};

TEST_F(TrackMapWindow, OpensOnCtrlMZoomsAndHidesOnClose)
{
    EXPECT_EQ(map->objectName(), "trackMap");
    EXPECT_EQ(map->windowTitle(), "Track map");
    EXPECT_EQ(canvas->size(), QSize(512, 512));

    // Ctrl+plus and Ctrl+minus, within 1 to 4; the window takes the view's size where the
    // screen has room for it, and never more than the screen has.
    const QRect available = map->screen()->availableGeometry();
    struct Step
    {
        Qt::Key key;
        int side;
    } steps[] = { { Qt::Key_Plus, 768 }, { Qt::Key_Plus, 1024 }, { Qt::Key_Plus, 1024 },
        { Qt::Key_Minus, 768 }, { Qt::Key_Minus, 512 }, { Qt::Key_Minus, 256 },
        { Qt::Key_Minus, 256 } };
    for (const Step &step : steps) {
        QTest::keyClick(map, step.key, Qt::ControlModifier);
        QApplication::processEvents();
        SCOPED_TRACE(step.side);
        EXPECT_EQ(canvas->size(), QSize(step.side, step.side));
        EXPECT_TRUE(available.contains(map->frameGeometry()));
        if (step.side + 100 < available.height()) {
            EXPECT_GE(map->height(), step.side);
            EXPECT_EQ(map->width(), step.side);
        }
    }
    // The wheel zooms too, a step for each whole notch: a touchpad sends parts of one.
    const auto turn = [this](int delta) {
        QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(),
            QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        return canvas->width();
    };
    EXPECT_EQ(turn(120), 512);
    EXPECT_EQ(turn(40), 512);
    EXPECT_EQ(turn(40), 512);
    EXPECT_EQ(turn(40), 768);
    EXPECT_EQ(turn(-120), 512);

    map->close();
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(window->isVisible());
    activate(window.get());
    QTest::keyClick(focused(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(window->trackMap(), map);
    EXPECT_TRUE(map->isVisible());
}

TEST_F(TrackMapWindow, DrawsEachListInItsColourAtTheLeftPost)
{
    plotGate(10, 20);
    option("optOther")->click();
    plotGate(100, 50);
    EXPECT_EQ(mapPixel(20, 40), raceBlue);
    EXPECT_EQ(mapPixel(200, 100), nonRaceCyan);
    // Ground where no gate stands.
    EXPECT_NE(mapPixel(300, 300), raceBlue);
    EXPECT_NE(mapPixel(300, 300), nonRaceCyan);

    // The selected entry is highlighted round its left post, here just above it.
    const QColor highlight(255, 255, 0);
    option("optRace")->click();
    EXPECT_NE(mapPixel(20, 35), highlight);
    clickRow(list("lstRace"), 0);
    EXPECT_EQ(mapPixel(20, 35), highlight);
    EXPECT_EQ(mapPixel(20, 40), raceBlue);
}

TEST_F(TrackMapWindow, NextGateFollowsTheFieldsAndVanishesWithoutANumber)
{
    retype("X1val", "50");
    retype("Y1val", "60");
    retype("Angle", "0");
    // Heading 0 is drawn downwards: the dashed line starts at (100, 120).
    EXPECT_EQ(mapPixel(100, 123), raceBlue);
    EXPECT_NE(mapPixel(100, 117), raceBlue);
    option("optOther")->click();
    EXPECT_EQ(mapPixel(100, 123), nonRaceCyan);
    QLineEdit *radius = field("Radius");
    QTest::mouseClick(radius, Qt::LeftButton);
    QTest::keyClick(radius, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(radius, "abc");
    ASSERT_EQ(state().Radius.text(), "abc");
    EXPECT_NE(mapPixel(100, 123), nonRaceCyan);
}

TEST_F(TrackMapWindow, PressWritesTheLeftPostAsTypedAndThroughTheFilter)
{
    press({ 247, 91 });
    release({ 247, 91 });
    EXPECT_EQ(field("X1val")->text(), "123.5");
    EXPECT_EQ(field("Y1val")->text(), "45.5");
    const std::size_t pressedCaret = state().Y1val.caret();
    const auto pressedTxtPos = state().TxtPos;

    // The same texts typed into the fields leave the same state behind.
    retype("X1val", "123.5");
    retype("Y1val", "45.5");
    EXPECT_EQ(state().Y1val.caret(), pressedCaret);
    EXPECT_EQ(state().TxtPos, pressedTxtPos);

    // The release plotted nothing.
    EXPECT_EQ(state().lstRace.size(), 0);
}

TEST_F(TrackMapWindow, DragWritesTheHeadingInWholeDegrees)
{
    const QPoint from(200, 200);
    press(from);
    struct Step
    {
        QPoint to;
        const char *angle;
    } steps[] = {
        { { 200, 260 }, "0" },
        { { 260, 200 }, "90" },
        { { 200, 140 }, "180" },
        { { 140, 200 }, "270" },
        { { 230, 230 }, "45" },
        { { 199, 300 }, "359" },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.angle);
        dragTo(step.to);
        EXPECT_EQ(field("Angle")->text(), step.angle);
    }
    release({ 199, 300 });
    // The left post stays where the press put it; nothing was plotted.
    EXPECT_EQ(field("X1val")->text(), "100");
    EXPECT_EQ(field("Y1val")->text(), "100");
    EXPECT_EQ(state().lstRace.size(), 0);
    // After the release, and without the button held, a move is no drag.
    dragTo({ 300, 200 });
    mouse(QEvent::MouseMove, { 200, 100 }, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(field("Angle")->text(), "359");
}

TEST_F(TrackMapWindow, EnterInTheMapPlots)
{
    press({ 247, 91 });
    release({ 247, 91 });
    QTest::keyClick(map, Qt::Key_Return);
    ASSERT_EQ(list("lstRace")->count(), 1);
    EXPECT_TRUE(list("lstRace")->item(0)->text().startsWith("123.500 045.500  "));
    EXPECT_EQ(field("X1val")->text(), "123.500");
    EXPECT_EQ(mapPixel(247, 91), raceBlue);
}

TEST_F(TrackMapWindow, RightClickOnALeftPostSelectsItAndOpensTheListsPopup)
{
    plotGate(10, 20);
    plotGate(40, 60);
    plotGate(70, 20);
    press({ 82, 121 }, Qt::RightButton); // 2 px from gate 2's left post (80, 120)
    release({ 82, 121 }, Qt::RightButton);
    EXPECT_EQ(state().lstRace.selected(), 1);
    EXPECT_EQ(selectedRows(list("lstRace")), std::vector<int> { 1 });
    QMenu *menu = popup();
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_D);
    ASSERT_EQ(state().lstRace.size(), 2);
    // Gone from the map as well; Undo brings it back.
    EXPECT_NE(mapPixel(80, 120), raceBlue);
    press({ 20, 40 }, Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_U);
    EXPECT_EQ(state().lstRace.size(), 3);
    EXPECT_EQ(mapPixel(80, 120), raceBlue);
}

// The same gate in both lists: the click edits the enabled list's one.
TEST_F(TrackMapWindow, RightClickOnAGateOfBothListsEditsTheEnabledOne)
{
    plotGate(100, 50);
    option("optOther")->click();
    plotGate(100, 50);
    press({ 200, 100 }, Qt::RightButton);
    release({ 200, 100 }, Qt::RightButton);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(state().lstOther.selected(), 0);
    EXPECT_EQ(state().lstRace.selected(), -1);
    popup()->hide();
}

TEST_F(TrackMapWindow, RightClickOverTheDisabledListDoesNothing)
{
    option("optOther")->click();
    plotGate(100, 50);
    option("optRace")->click();
    ASSERT_FALSE(state().lstOther.isEnabled());
    press({ 200, 100 }, Qt::RightButton);
    release({ 200, 100 }, Qt::RightButton);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(state().lstOther.selected(), -1);
    // Nor anywhere away from every gate.
    press({ 400, 400 }, Qt::RightButton);
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(TrackMapWindow, TooltipAndStatusLineTellWhatIsUnderThePointer)
{
    plotGate(10, 20);
    const QString entry = list("lstRace")->item(0)->text();
    QHelpEvent help(QEvent::ToolTip, QPoint(21, 40), canvas->mapToGlobal(QPoint(21, 40)));
    QApplication::sendEvent(canvas, &help);
    EXPECT_EQ(QToolTip::text(), "Race gate 1: " + entry);

    auto *status = map->findChild<QLabel *>("mapStatus");
    ASSERT_NE(status, nullptr);
    mouse(QEvent::MouseMove, { 247, 91 }, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(status->text(), "Place    X 123.5  Y 45.5");
    // Loaded entries that give no gate are counted.
    state().lstOther.assign({ "010.000 020.000  015.000 020.000  06.25 BANNER3 CHKPOLE", "junk",
        "-1 2 3 4 00.00 BANNER1 CHKPOLE" });
    EXPECT_EQ(status->text(), "Place    X 123.5  Y 45.5    2 entries not drawn");
}

using TrackMapCompass = testing::WindowTest;

TEST_F(TrackMapCompass, RightClickOffersTheTrackMap)
{
    auto *compass = find<QWidget>("Image1");
    EXPECT_EQ(compass->toolTip(), "Right-click for the track map");
    EXPECT_EQ(window->trackMap(), nullptr);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(20, 20), compass->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(compass, &event);
    QMenu *menu = window->compassMenu();
    ASSERT_TRUE(menu->isVisible());
    // The track map first, then the height map's entries, and last, below a separator, About.
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_EQ(menu->actions()[0]->text(), "Track map");
    EXPECT_EQ(menu->actions()[1]->text(), "Load height map…");
    EXPECT_EQ(menu->actions()[2]->text(), "Clear height map");
    EXPECT_TRUE(menu->actions()[3]->isSeparator());
    EXPECT_EQ(menu->actions()[4]->text(), "About Orvanel…");
    menu->actions()[0]->trigger();
    ASSERT_NE(window->trackMap(), nullptr);
    EXPECT_TRUE(window->trackMap()->isVisible());
}

} // namespace
} // namespace orvanel
