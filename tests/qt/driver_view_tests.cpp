// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's view beside the map: nothing of it before Ctrl+D, the keys step through the race
// gates, it follows the lists' edits and Undo, the selection in the lists and the route's choice,
// the fly-through plays and pauses, the map marks the camera, and "Save image…" writes what it
// shows.

#include "temp_folder.h"
#include "ui/qt/driver_picture.h"
#include "ui/qt/driver_view.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "window_fixture.h"

#include "../view/view_entries.h"

#include <QAccessible>
#include <QImageReader>
#include <QMouseEvent>
#include <QSpinBox>

#include <cmath>

namespace orvanel {
namespace {

using testing::northGate;

class DriverViewWindow : public testing::TrackMapTest
{
protected:
    void beforeMap() override
    {
        // Five gates up the map, 30 cells apart, rising by one unit each.
        state().RaceCount = 5;
        state().lstRace.assign({ northGate(100, 220, 1, "BANNERS STRPOLE"), northGate(100, 190, 2),
            northGate(100, 160, 3), northGate(100, 130, 4), northGate(100, 100, 5) });
        state().lstOther.assign({ northGate(60, 60, 0, "BANNER2 CHKPOLE") });
        chkPrnt(state());
    }

    void openView()
    {
        ASSERT_NO_FATAL_FAILURE(activate(map));
        QTest::keyClick(map, Qt::Key_D, Qt::ControlModifier);
        view = map->driverView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    }

    QString title()
    {
        QApplication::processEvents();
        return view->windowTitle();
    }
    void press(Qt::Key key) { QTest::keyClick(view, key); }

    DriverView *view = nullptr;
};

TEST_F(DriverViewWindow, NothingIsBuiltBeforeCtrlDOpensIt)
{
    EXPECT_EQ(map->driverView(), nullptr);
    EXPECT_EQ(map->findChild<QWidget *>("driverView"), nullptr);
    auto *button = map->findChild<QAction *>("toolDriverView");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Driver's view");
    openView();
    EXPECT_EQ(view->objectName(), "driverView");
    EXPECT_EQ(title(), "Race gate 1 of 5");
    EXPECT_EQ(view->picture().accessibleName(), "Driver's view");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name), title())
        << "the window is read by its title";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view)->role(), QAccessible::Window)
        << "a frame, as the other windows";
    EXPECT_EQ(view->accessibleDescription(),
        "Race gate 1, elevation 1, looking at race gate 2, 30 cells ahead, 1 higher");
    EXPECT_EQ(view->picture().accessibleDescription(), view->accessibleDescription());
    for (const char *name : { "driverSpeed", "driverHeightFactor" }) {
        auto *box = view->findChild<QSpinBox *>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->accessibleName().isEmpty()) << name;
    }
    // Closing only hides it; the button brings the same one back.
    view->close();
    EXPECT_FALSE(view->isVisible());
    button->trigger();
    EXPECT_EQ(map->driverView(), view);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(DriverViewWindow, KeysStepThroughTheRaceGates)
{
    openView();
    struct Case
    {
        Qt::Key key;
        const char *title;
    };
    const Case cases[] = {
        { Qt::Key_Right, "Race gate 2 of 5" },
        { Qt::Key_PageDown, "Race gate 3 of 5" },
        { Qt::Key_Left, "Race gate 2 of 5" },
        { Qt::Key_PageUp, "Race gate 1 of 5" },
        { Qt::Key_Left, "Race gate 1 of 5" },
        { Qt::Key_End, "Race gate 5 of 5" },
        { Qt::Key_Right, "Race gate 5 of 5" },
        { Qt::Key_Home, "Race gate 1 of 5" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        press(c.key);
        EXPECT_EQ(title(), c.title);
    }
    press(Qt::Key_End);
    EXPECT_EQ(view->accessibleDescription(),
        "Race gate 5, elevation 5, the last gate, looking on from race gate 4");
    // The keys reach the view even after a click in a spin box.
    auto *speed = view->findChild<QSpinBox *>("driverSpeed");
    QTest::mouseClick(speed, Qt::LeftButton);
    EXPECT_EQ(speed->focusPolicy(), Qt::ClickFocus);
}

TEST_F(DriverViewWindow, FollowsDeleteAndUndo)
{
    openView();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ(title(), "Race gate 3 of 5");
    const QImage before = view->image();
    // Race gate 3 deleted from its list's menu: the next gate takes its place.
    activate(window.get());
    clickRow(list("lstRace"), 2);
    choose(list("lstRace"), 2, Qt::Key_D);

    EXPECT_EQ(title(), "Race gate 3 of 4");
    EXPECT_EQ(view->accessibleDescription(),
        "Race gate 3, elevation 4, looking at race gate 4, 30 cells ahead, 1 higher");
    EXPECT_NE(view->image(), before);
    window->findChild<QAction *>("mnuUndo")->trigger();
    EXPECT_EQ(title(), "Race gate 3 of 5");
    EXPECT_EQ(view->image(), before);
    // A Plot adds a race gate: counted at once.
    activate(window.get());
    plotAt(100);
    EXPECT_EQ(title(), "Race gate 3 of 6");
}

TEST_F(DriverViewWindow, SelectionInTheListsAndTheRouteMovesIt)
{
    openView();
    activate(window.get());
    clickRow(list("lstRace"), 3);
    EXPECT_EQ(title(), "Race gate 4 of 5");
    map->mapEditor().chooseRouteGate({ MapList::Race, 1 });
    EXPECT_EQ(title(), "Race gate 2 of 5");
    // A non-race gate is not a place to stand.
    map->mapEditor().chooseRouteGate({ MapList::Other, 0 });
    EXPECT_EQ(title(), "Race gate 2 of 5");
}

TEST_F(DriverViewWindow, SpacePlaysAndPausesTheFlyThrough)
{
    openView();
    auto *speed = view->findChild<QSpinBox *>("driverSpeed");
    speed->setValue(200);
    press(Qt::Key_Space);
    EXPECT_TRUE(view->tour().playing());
    QTest::qWait(250);
    EXPECT_GT(view->tour().distance(), 0);
    press(Qt::Key_Space);
    EXPECT_FALSE(view->tour().playing());
    const double stopped = view->tour().distance();
    QTest::qWait(50);
    EXPECT_EQ(view->tour().distance(), stopped);
    // At 200 cells a second the 120 cells are flown within a second, to the last gate.
    press(Qt::Key_Space);
    QTest::qWait(1200);
    EXPECT_FALSE(view->tour().playing());
    EXPECT_EQ(title(), "Race gate 5 of 5");
}

TEST_F(DriverViewWindow, HeightFactorScalesTheView)
{
    openView();
    auto *factor = view->findChild<QSpinBox *>("driverHeightFactor");
    EXPECT_EQ(factor->value(), 1);
    EXPECT_EQ(factor->minimum(), 1);
    EXPECT_EQ(factor->maximum(), 8);
    const QImage flat = view->image();
    const double eye = view->tour().camera().eye;
    factor->setValue(3);
    EXPECT_DOUBLE_EQ(view->tour().camera().eye, 3 * eye);
    EXPECT_NE(view->image(), flat);
}

TEST_F(DriverViewWindow, FollowsTheHeightMap)
{
    openView();
    const QImage flat = view->image();
    HeightMap hill;
    for (int y = 100; y < 150; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            hill.setGrey(x, y, 200);
    map->mapEditor().useHeightMap(hill);
    QApplication::processEvents();
    const QImage hilly = view->image();
    EXPECT_NE(hilly, flat);
    // The hill, 12.5 units high 70 cells ahead, stands where the sky was above the horizon.
    const QPoint above(hilly.width() / 2, hilly.height() / 2 - 20);
    EXPECT_NE(hilly.pixelColor(above), flat.pixelColor(above));
    map->mapEditor().clearHeightMap();
    QApplication::processEvents();
    EXPECT_EQ(view->image(), flat);
}

TEST_F(DriverViewWindow, LeftDragLooksAroundUntilTheNextGate)
{
    openView();
    DriverPicture &picture = view->picture();
    const QImage ahead = view->image();
    const double heading = view->tour().camera().heading;
    const QPoint from = picture.rect().center();
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(96, -40)),
        picture.mapToGlobal(QPointF(from + QPoint(96, -40))), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&picture, &move);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, from + QPoint(96, -40));
    // A drag to the right turns to the right (a smaller heading), a drag up looks up.
    const double perPixel = view::horizontalFieldOfView / picture.width();
    EXPECT_NEAR(view->tour().lookYaw(), -96 * perPixel, 1e-9);
    EXPECT_NEAR(view->tour().lookPitch(), 40 * perPixel, 1e-9);
    EXPECT_NEAR(
        std::remainder(view->tour().camera().heading - heading + 96 * perPixel, 6.283185307179586),
        0, 1e-9);
    EXPECT_NE(view->image(), ahead);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(view->tour().lookYaw(), 0);
    EXPECT_EQ(view->image(), ahead);
}

TEST_F(DriverViewWindow, MapMarksTheCameraWhileTheViewIsOpen)
{
    const auto cameraPixel = [this] {
        QApplication::processEvents();
        const QImage shown = canvas->grab().toImage();
        const ViewPoint at = map->mapEditor().zoom().toView({ 100, 220 });
        return shown.pixelColor(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const QColor without = cameraPixel();
    openView();
    EXPECT_EQ(cameraPixel(), QColor(230, 0, 0));
    view->hide();
    EXPECT_EQ(cameraPixel(), without);
}

TEST_F(DriverViewWindow, SaveImageWritesWhatItShows)
{
    testing::TempFolder folder;
    ASSERT_TRUE(folder.valid());
    openView();
    auto *save = view->findChild<QAction *>("mnuDriverSaveImage");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Save image…");
    prompts.fileAnswers = { folder.file("gate") };
    save->trigger();
    QImageReader reader(QString::fromStdString(folder.file("gate.png")));
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), view->picture().size());
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), view->image());
}

} // namespace
} // namespace orvanel
