// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of both windows: the file commands, the close question and the help wherever the
// focus is, the fields' own keys untouched by them, the map's menu from the keyboard, and what
// a screen reader is given for the pictures and the windows.

#include "ui/key_help.h"
#include "ui/qt/about_box.h"
#include "ui/qt/help_window.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "ui/qt/profile_view.h"
#include "ui/qt/route_panel.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

namespace orvanel {
namespace {

QString accessibleText(QWidget &widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(kind) : QString();
}

class WindowKeys : public testing::WindowTest
{
protected:
    // The map window shown and active. A child window counts as active while its parent is,
    // so the wait is for the application's active window itself.
    MapWindow &openMap()
    {
        window->showTrackMap();
        MapWindow &map = *window->trackMap();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &map; }));
        return map;
    }

    std::vector<std::string> askedKinds() const
    {
        std::vector<std::string> kinds;
        for (const auto &asked : prompts.asked)
            kinds.push_back(asked.kind);
        return kinds;
    }
};

TEST_F(WindowKeys, FileKeysRunTheButtonsCommandsInBothWindows)
{
    struct Case
    {
        Qt::Key key;
        const char *asked; // what the command asks first
    } cases[] = {
        { Qt::Key_S, "save" },
        { Qt::Key_O, "open" },
        { Qt::Key_N, "confirm" },
    };
    for (const bool inMap : { false, true }) {
        QWidget *target = inMap ? static_cast<QWidget *>(&openMap()) : field("X1val");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(inMap ? "track map, " : "field, ") + c.asked);
            prompts.asked.clear();
            QTest::keyClick(target, c.key, Qt::ControlModifier);
            ASSERT_EQ(askedKinds(), std::vector<std::string> { c.asked });
        }
    }
    // The New question is the button's.
    EXPECT_EQ(prompts.asked.back().text, "Are you sure?");
}

TEST_F(WindowKeys, CtrlQAsksTheCloseQuestionAndCancelKeepsTheWindow)
{
    plotAt(10);
    for (const bool inMap : { false, true }) {
        SCOPED_TRACE(inMap ? "track map" : "main window");
        QWidget *target = inMap ? static_cast<QWidget *>(&openMap()) : field("X1val");
        prompts.asked.clear();
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_EQ(askedKinds(), std::vector<std::string> { "askSave" });
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(WindowKeys, KeysInAFieldStillReachTheFieldAsBefore)
{
    // The window's keys are none that a field uses: typing, Ctrl+A and the arrows work as they
    // did, and the window's keys leave the text alone.
    QLineEdit *x1 = field("X1val");
    retype("X1val", "12");
    prompts.fileAnswers = { "", "" };
    prompts.confirmAnswers = { false };
    for (const Qt::Key key : { Qt::Key_O, Qt::Key_S, Qt::Key_N })
        QTest::keyClick(x1, key, Qt::ControlModifier);
    EXPECT_EQ(x1->text(), "12");
    QTest::keyClick(x1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(x1, "7a");
    EXPECT_EQ(x1->text(), "7");
    EXPECT_EQ(state().X1val.text(), "7");
}

TEST_F(WindowKeys, F1OpensTheHelpBuiltFromTheTable)
{
    EXPECT_EQ(window->helpWindow(), nullptr);
    QTest::keyClick(field("X1val"), Qt::Key_F1);
    HelpWindow *help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Orvanel Help");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
    const QString text = help->text().toPlainText();
    for (const HelpRow &row : helpRows) {
        SCOPED_TRACE(row.keys);
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.keys)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.action)));
    }
    for (const FindingHelp &finding : findingHelp)
        EXPECT_TRUE(text.contains(QString::fromUtf8(finding.name))) << finding.name;

    // From the map as well; the same window comes back.
    help->hide();
    QTest::keyClick(&openMap(), Qt::Key_F1);
    EXPECT_EQ(window->helpWindow(), help);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(WindowKeys, MenuKeysOpenTheMapsMenuOverTheSelectedGateOrTheMiddle)
{
    retype("Y1val", "20");
    plotAt(30);
    MapWindow &map = openMap();
    QScrollArea &scroll = map.scrollArea();
    QMenu *ground = map.canvas().groundMenu();

    // Nothing selected: the menu over empty ground, at the middle of the view.
    QTest::keyClick(&map, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(ground->isVisible());
    const QPoint middle = scroll.viewport()->mapToGlobal(scroll.viewport()->rect().center());
    EXPECT_LE((ground->pos() - middle).manhattanLength(), 2);
    ground->hide();

    // The Menu key, as the platform sends it, with the gate selected: the lists' popup over it.
    list("lstRace")->setFocus();
    state().lstRace.select(0);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(&map, &event);
    ASSERT_TRUE(popup()->isVisible());
    const auto &gate = *map.mapEditor().trackMap().layer(MapList::Race).gates().at(0);
    const ViewPoint post = map.mapEditor().zoom().toView(gate.left);
    EXPECT_EQ(popup()->pos(), map.canvas().mapToGlobal(QPoint(int(post.x), int(post.y))));
    popup()->hide();
}

TEST_F(WindowKeys, ScreenReadersGetWindowsPicturesAndScrollBars)
{
    // Windows report the frame role.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    MapWindow &map = openMap();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&map)->role(), QAccessible::Window);

    // The compass square's description follows the heading it shows.
    QWidget &compass = *find<QWidget>("Image1");
    EXPECT_EQ(accessibleText(compass, QAccessible::Description),
        "No heading. Right-click for the track map");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    retype("Angle", "135");
    plotAt(40);
    EXPECT_EQ(accessibleText(compass, QAccessible::Description),
        "Heading 135°. Right-click for the track map");
    // New empties the square, and the description says so.
    prompts.confirmAnswers = { true };
    find<QPushButton>("cmdNew")->click();
    EXPECT_EQ(accessibleText(compass, QAccessible::Description),
        "No heading. Right-click for the track map");
    retype("Angle", "135");
    plotAt(40);

    // Both scroll bars are named.
    EXPECT_EQ(accessibleText(*map.scrollArea().horizontalScrollBar(), QAccessible::Name),
        "Scroll the map across");
    EXPECT_EQ(accessibleText(*map.scrollArea().verticalScrollBar(), QAccessible::Name),
        "Scroll the map down");

    // The profile's description summarises the route it draws.
    plotAt(60);
    window->mapEditor().showRoute(true);
    QApplication::processEvents();
    RoutePanel *panel = map.routePanel();
    ASSERT_NE(panel, nullptr);
    panel->profile().grab();
    EXPECT_EQ(accessibleText(panel->profile(), QAccessible::Description),
        "2 race gates, 20 cells, elevation 0");
}

TEST(AboutOrvanel, GivesTheVersionCopyrightLicenceAndTheHomePageWhenThereIsOne)
{
    const QString plain = aboutText("");
    EXPECT_TRUE(plain.startsWith("Orvanel " PROJECT_VERSION_TEXT "\n")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("Copyright (C) 2026 The Orvanel developers"));
    EXPECT_TRUE(plain.contains("License GPLv3+"));
    EXPECT_FALSE(plain.contains("Home page"));
    EXPECT_TRUE(
        aboutText("https://orvanel.invalid/").endsWith("\nHome page: https://orvanel.invalid/"));
}

} // namespace
} // namespace orvanel
