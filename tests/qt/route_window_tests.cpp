// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The route panel in the map window: Ctrl+R and "Route" show and hide it, nothing of it is built
// before, its rows follow the edits, a chosen row selects the entry and rings it on the map, a
// gate's tooltip gives its findings, and "Save image…" writes the view as one PNG.

#include "core/numbers.h"
#include "temp_folder.h"
#include "ui/qt/check_list.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "ui/qt/route_marks.h"
#include "ui/qt/route_panel.h"
#include "window_fixture.h"

#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <numbers>

namespace orvanel {
namespace {

// The gate with its middle at (x, y) and the heading given; heading 0 faces +X.
std::string gate(double x, double y, double heading, const char *label = "BANNER3 CHKPOLE")
{
    const double a = heading * std::numbers::pi / 180;
    const double dx = 2 * std::sin(a);
    const double dy = 2 * std::cos(a);
    return formatPattern(x - dx, "000.000") + ' ' + formatPattern(y - dy, "000.000") + "  "
        + formatPattern(x + dx, "000.000") + ' ' + formatPattern(y + dy, "000.000") + "  01.00 "
        + label;
}

using Rows = std::vector<QString>;

// The map window open over a race route along +X whose second and fourth gates face away.
class RouteWindow : public testing::TrackMapTest
{
protected:
    void beforeMap() override
    {
        state().RaceCount = 4;
        state().lstRace.assign({ gate(100, 100, 0, "BANNERS STRPOLE"), gate(120, 100, 180),
            gate(140, 100, 0), gate(160, 100, 180) });
        chkPrnt(state());
    }

    void toggleWithKey()
    {
        activate(map);
        QTest::keyClick(map, Qt::Key_R, Qt::ControlModifier);
    }

    CheckList &check() const { return map->routePanel()->check(); }
    Rows checkRows()
    {
        // The panel brings itself up to date once the action's events have run.
        QApplication::processEvents();
        return rows(&check());
    }
    // Whether a ring of that colour stands round the gate whose middle is at the map point.
    bool ringed(MapPoint middle, QColor colour, const QImage *image = nullptr) const
    {
        const QImage shown = image ? *image : canvas->grab().toImage();
        const ViewPoint v = map->mapEditor().zoom().toView(middle);
        const int cx = static_cast<int>(std::lround(v.x));
        const int cy = static_cast<int>(std::lround(v.y));
        int found = 0;
        for (int y = cy - 13; y <= cy + 13; ++y) {
            for (int x = cx - 13; x <= cx + 13; ++x) {
                const QColor c = shown.pixelColor(x, y);
                found += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                        + std::abs(c.blue() - colour.blue())
                    < 30;
            }
        }
        return found >= 8;
    }
};

TEST_F(RouteWindow, CtrlRAndTheRouteActionShowAndHideThePanelBesideTheMap)
{
    // Nothing of the route exists before it is first shown.
    EXPECT_EQ(map->routePanel(), nullptr);
    EXPECT_FALSE(map->mapEditor().routeCheck().hasModel());
    auto *route = map->findChild<QAction *>("toolRoute");
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->isCheckable());
    EXPECT_FALSE(route->isChecked());
    EXPECT_EQ(map->findChild<QToolBar *>("mapTools")->widgetForAction(route)->accessibleName(),
        "Route panel");
    const int mapOnly = map->width();

    toggleWithKey();
    ASSERT_NE(map->routePanel(), nullptr);
    EXPECT_EQ(map->routePanel()->objectName(), "routePanel");
    EXPECT_TRUE(map->routePanel()->isVisible());
    EXPECT_TRUE(route->isChecked());
    EXPECT_TRUE(map->mapEditor().routeCheck().shown());
    // Beside the map, and the window still within the screen.
    EXPECT_GE(map->routePanel()->geometry().left(), map->scrollArea().geometry().right());
    EXPECT_GT(map->width(), mapOnly);
    EXPECT_TRUE(map->screen()->availableGeometry().contains(map->frameGeometry()));
    EXPECT_EQ(checkRows(),
        (Rows {
            "Race gate 2 faces away from the route", "Race gate 4 faces away from the route" }));

    toggleWithKey();
    EXPECT_FALSE(map->routePanel()->isVisible());
    EXPECT_FALSE(route->isChecked());
    EXPECT_EQ(map->width(), mapOnly);

    route->trigger();
    EXPECT_TRUE(map->routePanel()->isVisible());
    EXPECT_TRUE(map->mapEditor().routeCheck().shown());
}

TEST_F(RouteWindow, KeysOnTheCheckChooseRowsAndNeverActOnTheMap)
{
    toggleWithKey();
    ASSERT_NE(map->routePanel(), nullptr);
    ASSERT_EQ(checkRows().size(), 2u);
    activate(map);
    check().setFocus();
    check().setCurrentRow(0);
    const std::vector<std::string> before = state().lstRace.entries();
    // Enter chooses the current row (race gate 2) where the map would plot a gate; Delete and
    // the arrows past the last row would delete or move the map's selected gate.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Down,
             Qt::Key_Down, Qt::Key_Left, Qt::Key_Right }) {
        SCOPED_TRACE(key);
        QTest::keyClick(&check(), key);
        QApplication::processEvents();
        EXPECT_EQ(state().lstRace.entries(), before);
    }
    ASSERT_TRUE(map->mapEditor().routeCheck().chosen().has_value());
    EXPECT_EQ(*map->mapEditor().routeCheck().chosen(), (GateRef { MapList::Race, 1 }));
    EXPECT_EQ(state().RaceCount, 4);
}

TEST_F(RouteWindow, RowsAndMarksFollowEditsAndTheChosenRowSelectsAndRingsTheGate)
{
    toggleWithKey();
    ASSERT_NE(map->routePanel(), nullptr);
    ASSERT_EQ(checkRows().size(), 2u);
    // Gates with a finding are ringed on the map, the others not.
    EXPECT_TRUE(ringed({ 120, 100 }, RouteMarks::markColour));
    EXPECT_FALSE(ringed({ 140, 100 }, RouteMarks::markColour));

    // A map edit turns gate 2 round: its finding and its ring go.
    ASSERT_TRUE(map->mapEditor().rewriteEntry(MapList::Race, 1, gate(120, 100, 0)));
    EXPECT_EQ(checkRows(), (Rows { "Race gate 4 faces away from the route" }));
    EXPECT_FALSE(ringed({ 120, 100 }, RouteMarks::markColour));
    // Undo brings both back.
    activate(window.get());
    choose(list("lstRace"), 0, Qt::Key_U);
    EXPECT_EQ(checkRows().size(), 2u);
    EXPECT_TRUE(ringed({ 120, 100 }, RouteMarks::markColour));

    // Choosing the second row selects race gate 4 and rings it on the map.
    clickRow(&check(), 1);
    EXPECT_EQ(selectedRows(list("lstRace")), std::vector<int> { 3 });
    ASSERT_TRUE(map->mapEditor().routeCheck().chosen().has_value());
    EXPECT_EQ(*map->mapEditor().routeCheck().chosen(), (GateRef { MapList::Race, 3 }));
    // The ring stays when the list's own selection, drawn in the same yellow, moves on.
    window->editor().selectRow(state().lstRace, 0);
    EXPECT_TRUE(ringed({ 160, 100 }, RouteMarks::chosenColour));

    // The gate's tooltip gives its finding while the route is shown, and not once it is hidden.
    const ViewPoint at = map->mapEditor().zoom().toView({ 160, 102 }); // its left post
    EXPECT_NE(map->mapEditor().gateTip(at).find("\nRace gate 4 faces away from the route"),
        std::string::npos)
        << map->mapEditor().gateTip(at);
    // The offscreen platform keeps the closed popup as the active window: the action, not the key.
    map->findChild<QAction *>("toolRoute")->trigger();
    ASSERT_FALSE(map->mapEditor().routeCheck().shown());
    EXPECT_EQ(map->mapEditor().gateTip(at).find("faces away"), std::string::npos);
    EXPECT_FALSE(ringed({ 160, 100 }, RouteMarks::chosenColour)) << "no marks while hidden";
}

TEST_F(RouteWindow, MarksKeptOverTheMapAsPlotsAndUndoAddAndTakeThemShowAsAWholeDrawing)
{
    toggleWithKey();
    ASSERT_NE(map->routePanel(), nullptr);
    checkRows();
    const auto shown = [this] {
        QApplication::processEvents();
        return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The marks over the gates' picture as it stands, drawn whole: a gate added is drawn over
    // the kept picture, which a redraw of all gates would draw differently where its leg
    // crosses others.
    const auto whole = [this, &shown] {
        canvas->redrawMarks();
        return shown();
    };
    activate(window.get());
    const auto plot = [this](const char *y, int x) {
        retype("Y1val", y);
        plotAt(x);
    };
    const GateRef first { MapList::Race, 0 };
    ASSERT_FALSE(map->mapEditor().routeCheck().model().marked(first));
    std::size_t lastMarks = map->mapEditor().routeCheck().model().markedGates().size();
    bool marksChanged = false;
    const struct
    {
        const char *name;
        std::function<void()> act;
    } steps[] = {
        { "a gate plotted after the last", [&] { plot("100", 180); } },
        { "one below the first leg", [&] { plot("120", 110); } },
        // The leg into it crosses the route's first leg: the first gate, far from both, is
        // marked without its part of the map drawn again.
        { "one above it", [&] { plot("80", 110); } },
        { "undone", [this] { window->findChild<QAction *>("mnuUndo")->trigger(); } },
        { "another after the last", [&] { plot("100", 200); } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        checkRows();
        const QImage kept = shown();
        EXPECT_EQ(kept, whole());
        const std::size_t marks = map->mapEditor().routeCheck().model().markedGates().size();
        marksChanged = marksChanged || marks != lastMarks;
        lastMarks = marks;
        if (std::string(step.name) == "one above it") {
            EXPECT_TRUE(map->mapEditor().routeCheck().model().marked(first));
        }
    }
    EXPECT_TRUE(marksChanged) << "the steps add or take away marks";
}

TEST_F(RouteWindow, APlotWithThePanelOpenSendsOneUpdateAndRunsOneAnalysis)
{
    toggleWithKey();
    ASSERT_EQ(checkRows().size(), 2u);
    canvas->grab();
    activate(window.get());
    retype("X1val", "180");
    QApplication::processEvents();
    int updates = 0;
    const Connection counting
        = map->mapEditor().changed.connect([&updates](MapUpdate) { ++updates; });
    const RouteModel &model = map->mapEditor().routeCheck().model();
    const std::uint64_t before = model.generation();
    QTest::mouseClick(window->findChild<QPushButton *>("cmdPLOT"), Qt::LeftButton);
    // The rows, the marks and the profile as the window shows them after it.
    EXPECT_EQ(checkRows().size(), 3u);
    canvas->grab();
    QApplication::processEvents();
    ASSERT_EQ(state().lstRace.size(), 5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model.generation() - before, 1u);
}

TEST_F(RouteWindow, SaveImageWritesTheViewAndTheShownProfileAsOnePng)
{
    testing::TempFolder folder;
    ASSERT_TRUE(folder.valid());
    QAction *save = canvas->groundMenu()->findChild<QAction *>("mnuSaveImage");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(canvas->groundMenu()->actions().back(), save) << "the menu's last entry";

    struct Case
    {
        int zoom;
        bool panel;
    };
    for (const Case &c : { Case { 1, false }, Case { 2, true }, Case { 3, false } }) {
        SCOPED_TRACE(c.zoom);
        map->mapEditor().setZoom(c.zoom);
        if (c.panel != map->mapEditor().routeCheck().shown())
            toggleWithKey();
        if (c.panel)
            checkRows();
        const std::string name = "view" + std::to_string(c.zoom);
        prompts.fileAnswers = { folder.file(name) };
        save->trigger();
        QImageReader reader(QString::fromStdString(folder.file(name + ".png")));
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        const int side = 256 * c.zoom;
        int height = side;
        int width = side;
        if (c.panel) {
            const QSize profile = map->routePanel()->findChild<QWidget *>("routeProfile")->size();
            height += 4 + profile.height();
            width = std::max(side, profile.width());
        }
        EXPECT_EQ(image.size(), QSize(width, height));
        // The map's own pixels: a ringed gate of the shown route.
        EXPECT_EQ(ringed({ 120, 100 }, RouteMarks::markColour, &image), c.panel);
    }
}

} // namespace
} // namespace orvanel
