// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The height map in the real windows: loading from the menus, by a drop and through the main
// window; the grey ground under the gates; Zval from a press; gates off the ground.

#include "core/numbers.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "window_fixture.h"

#include <QHelpEvent>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>

#include <cstdio>

namespace orvanel {
namespace {

// Steep everywhere, so that a gate's two posts stand on different greys, but for a level
// plateau where a gate can stand on the ground.
constexpr QRect plateau(90, 50, 40, 30);
constexpr int plateauGrey = 77;

std::uint8_t pattern(int x, int y)
{
    if (plateau.contains(x, y))
        return plateauGrey;
    return static_cast<std::uint8_t>(x * 3 + y * 7 + (x * y) % 5);
}

QImage patternImage(int side = 256)
{
    QImage image(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.scanLine(y)[x] = pattern(x, y);
    return image;
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

// Cells away from the gates the tests plot and from the next gate at the map's origin.
constexpr QPoint sampleCells[]
    = { { 255, 0 }, { 0, 255 }, { 255, 255 }, { 30, 50 }, { 200, 17 }, { 128, 128 } };

class HeightMapWindow : public testing::TrackMapTest
{
protected:
    HeightMapWindow()
        : TrackMapTest(Open::Later)
    { }

    void beforeMap() override
    {
        ASSERT_TRUE(folder.isValid());
        valley = write("valley.png", patternImage());
        large = write("large.png", patternImage(512));
    }

    std::string write(const char *name, const QImage &image)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QImageWriter writer(path, "png");
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return QFile::encodeName(path).toStdString();
    }

    void openMap()
    {
        ASSERT_NO_FATAL_FAILURE(openTrackMap());
        // Back to the main window, as the user who goes on typing there.
        activate(window.get());
    }

    static QAction *action(QMenu *menu, const char *name)
    {
        QAction *found = menu->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Loads through the map's own right-click menu on empty ground, the file dialog answered.
    void loadFromMapMenu(const std::string &path)
    {
        prompts.fileAnswers.push_back(path);
        action(canvas->groundMenu(), "mnuLoadHeightMap")->trigger();
    }

    QImage shot() const { return canvas->grab().toImage(); }
    QColor pixel(int x, int y) const { return shot().pixelColor(x, y); }
    QString status() const { return map->findChild<QLabel *>("mapStatus")->text(); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void click(QPoint at)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QString tipAt(QPoint at)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &help);
        return QToolTip::text();
    }

    // Each sample cell's view pixels all show its grey at the current zoom.
    void expectGround(const char *what)
    {
        SCOPED_TRACE(what);
        const QImage image = shot();
        const int z = canvas->zoom().zoom();
        for (const QPoint cell : sampleCells) {
            SCOPED_TRACE(std::to_string(cell.x()) + ", " + std::to_string(cell.y()));
            for (const QPoint corner : { QPoint(0, 0), QPoint(z - 1, z - 1) })
                EXPECT_EQ(image.pixelColor(cell * z + corner), grey(pattern(cell.x(), cell.y())));
        }
    }

    QTemporaryDir folder;
    std::string valley;
    std::string large;
};

TEST_F(HeightMapWindow, DrawsEachCellsGreyUnderTheGatesAtEveryZoom)
{
    openMap();
    const QColor gridGround = pixel(2 * 30 + 1, 2 * 50 + 1);
    // A right-click on empty ground offers the height map's entries.
    mouse(QEvent::MouseButtonPress, { 300, 300 }, Qt::RightButton, Qt::RightButton);
    QMenu *menu = canvas->groundMenu();
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_EQ(menu->actions()[0]->text(), "Load height map…");
    EXPECT_EQ(menu->actions()[1]->text(), "Clear height map");
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(menu->actions()[2]->isSeparator());
    EXPECT_EQ(menu->actions()[3]->text(), "Put gates on the ground");
    EXPECT_FALSE(menu->actions()[3]->isEnabled());
    EXPECT_EQ(menu->actions()[4]->text(), "Save image…");
    EXPECT_TRUE(menu->actions()[4]->isEnabled());
    menu->hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    loadFromMapMenu(valley);
    EXPECT_EQ(prompts.asked.back().text, "Height maps (*.png *.bmp *.pgm *.raw)");
    EXPECT_TRUE(prompts.notices().empty());
    for (const int zoom : { 2, 1, 3, 4 }) {
        map->mapEditor().setZoom(zoom);
        expectGround(std::to_string(zoom).c_str());
    }
    map->mapEditor().setZoom(2);

    // The gates are drawn over the ground.
    retype("X1val", "100");
    retype("Y1val", "100");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(pixel(200, 200), QColor(0, 0, 255));

    // The status line gives the grey level under the pointer.
    mouse(QEvent::MouseMove, { 2 * 200 + 1, 2 * 17 + 1 }, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(status().contains(QStringLiteral("Grey %1").arg(pattern(200, 17))))
        << status().toStdString();

    // Cleared, the neutral ground is back, and nothing is said of the grey.
    action(canvas->groundMenu(), "mnuClearHeightMap")->trigger();
    EXPECT_EQ(pixel(2 * 30 + 1, 2 * 50 + 1), gridGround);
    EXPECT_FALSE(status().contains("Grey")) << status().toStdString();
    EXPECT_FALSE(action(canvas->groundMenu(), "mnuClearHeightMap")->isEnabled());
}

TEST_F(HeightMapWindow, APressTakesZvalFromTheGroundAndTypingLeavesItAlone)
{
    openMap();
    // Without a height map a press leaves Zval as it was.
    click({ 2 * 30 + 1, 2 * 50 + 1 });
    EXPECT_EQ(state().Zval.text(), "0");

    loadFromMapMenu(valley);
    click({ 2 * 30 + 1, 2 * 50 + 1 });
    EXPECT_EQ(state().X1val.text(), "30.5");
    EXPECT_EQ(state().Y1val.text(), "50.5");
    EXPECT_EQ(field("Zval")->text().toStdString(), std::to_string(pattern(30, 50)));

    // Typed coordinates elsewhere leave the grey level as it is.
    retype("X1val", "200");
    retype("Y1val", "17");
    EXPECT_EQ(state().Zval.text(), std::to_string(pattern(30, 50)));

    // A press on the plateau: heading 0 puts the right post on it too, so the gate placed this
    // way stands on the ground at both posts.
    retype("Zval", "7");
    click({ 2 * 100 + 1, 2 * 60 + 1 });
    EXPECT_EQ(state().Zval.text(), std::to_string(plateauGrey));
    field("Zval")->setFocus();
    QTest::keyClick(field("Zval"), Qt::Key_Return);
    ASSERT_EQ(state().lstRace.size(), 1);
    EXPECT_EQ(state().Zelev.text(), formatPattern(roundHalfEven(plateauGrey / 16.0, 2), "00.00"));
    EXPECT_FALSE(status().contains("off the ground")) << status().toStdString();
}

TEST_F(HeightMapWindow, MarksCountsAndExplainsGatesOffTheGround)
{
    openMap();
    loadFromMapMenu(valley);
    // The left post at cell (10, 20), ground grey 100 + 40 + 0 = 170; typed 200 floats by 30.
    retype("X1val", "10");
    retype("Y1val", "20");
    retype("Angle", "90");
    retype("Zval", "200");
    QTest::keyClick(focused(), Qt::Key_Return);
    const std::string entry = state().lstRace.at(0);
    ASSERT_EQ(state().Zelev.text(), "12.50");

    EXPECT_TRUE(status().endsWith("1 gate off the ground")) << status().toStdString();
    // A ring in the warning colour around the left post at view (20, 40), radius 6.5.
    EXPECT_EQ(pixel(20, 33), MapCanvas::markColour);
    // Right post at (15, 20): ground 45 + 140 + 0 = 185, floats by 15.
    const QString tip = tipAt({ 21, 40 });
    EXPECT_EQ(tip.toStdString(),
        "Race gate 1: " + entry
            + "\nLeft post 30 grey levels above the ground, right post 15 grey levels above the "
              "ground\n\"Put gates on the ground\" on the map's menu sets it on the ground");

    // A second gate, on the plateau, is not flagged; the entries are never changed.
    retype("X1val", "100");
    retype("Y1val", "60");
    retype("Angle", "0"); // right post (100, 65)
    retype("Zval", std::to_string(plateauGrey).c_str());
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(state().lstRace.at(0), entry);
    const QString second = tipAt({ 201, 120 });
    EXPECT_TRUE(second.startsWith("Race gate 2: ")) << second.toStdString();
    EXPECT_FALSE(second.contains("ground")) << second.toStdString();

    // Without the height map, nothing is flagged.
    action(canvas->groundMenu(), "mnuClearHeightMap")->trigger();
    EXPECT_FALSE(status().contains("off the ground")) << status().toStdString();
    EXPECT_NE(pixel(20, 33), MapCanvas::markColour);
    EXPECT_EQ(tipAt({ 21, 40 }).toStdString(), "Race gate 1: " + entry);
}

TEST_F(HeightMapWindow, ARefusedImageSaysWhyAndChangesNothing)
{
    openMap();
    loadFromMapMenu(valley);
    // Away from the sample cells: the next gate is drawn where the press puts the left post.
    click({ 2 * 60 + 1, 2 * 90 + 1 });
    const std::string zval = state().Zval.text();
    ASSERT_EQ(zval, std::to_string(pattern(60, 90)));

    loadFromMapMenu(large);
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0].text,
        "The height map \"" + large
            + "\" could not be loaded. The image is 512 × 512 pixels; a height map has 256 × "
              "256.");
    expectGround("after the refusal");
    EXPECT_EQ(state().Zval.text(), zval);
    click({ 2 * 150 + 1, 2 * 40 + 1 });
    EXPECT_EQ(state().Zval.text(), std::to_string(pattern(150, 40)));
}

TEST_F(HeightMapWindow, LoadsAFileDroppedOnTheMap)
{
    openMap();
    // A name in Latin-1, which no UTF-8 decoding keeps: the drop must carry its bytes.
    const std::string latin1 = valley.substr(0, valley.size() - 4) + "\xe9.png";
    ASSERT_EQ(std::rename(valley.c_str(), latin1.c_str()), 0);
    QMimeData mime;
    mime.setUrls({ QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(latin1).toPercentEncoding("/")) });
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &drop);
    EXPECT_TRUE(drop.isAccepted());
    QApplication::processEvents();
    expectGround("dropped");

    // Two files at once are not taken.
    QMimeData two;
    two.setUrls({ QUrl::fromLocalFile("a.png"), QUrl::fromLocalFile("b.png") });
    QDragEnterEvent refused(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(HeightMapWindow, TheCompassMenuLoadsAndShowsTheMap)
{
    EXPECT_EQ(window->trackMap(), nullptr);
    QMenu *menu = window->compassMenu();
    QAction *clear = action(menu, "mnuClearHeightMap");
    EXPECT_EQ(action(menu, "mnuLoadHeightMap")->text(), "Load height map…");
    EXPECT_EQ(clear->text(), "Clear height map");
    EXPECT_FALSE(clear->isEnabled());

    prompts.fileAnswers.push_back(valley);
    action(menu, "mnuLoadHeightMap")->trigger();
    map = window->trackMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    canvas = &map->canvas();
    expectGround("from the compass menu");
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_FALSE(clear->isEnabled());
}

} // namespace
} // namespace orvanel
