// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include "route/profile_frame.h"
#include "ui/map_editor.h"
#include "ui/qt/check_list.h"
#include "ui/qt/profile_view.h"
#include "ui/qt/route_panel.h"
#include "window_fixture.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <cmath>
#include <numbers>

namespace orvanel {
namespace {

// The gate with its middle at (x, y) and the heading given; heading 0 faces +X.
std::string gate(
    double x, double y, double heading, const char *label = "BANNER3 CHKPOLE", double elevation = 1)
{
    const double a = heading * std::numbers::pi / 180;
    const double dx = 2 * std::sin(a);
    const double dy = 2 * std::cos(a);
    return formatPattern(x - dx, "000.000") + ' ' + formatPattern(y - dy, "000.000") + "  "
        + formatPattern(x + dx, "000.000") + ' ' + formatPattern(y + dy, "000.000") + "  "
        + formatPattern(elevation, "00.00") + ' ' + label;
}

const char *const pole = "BANNERS STRPOLE";

// The main window with a race route along +X whose second and fourth gates face away, and the
// route panel over the editor.
class RoutePanelTest : public testing::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        setRace({ gate(100, 100, 0, pole), gate(120, 100, 180), gate(140, 100, 0),
            gate(160, 100, 180) });
        model = &window->mapEditor().routeCheck().model();
        panel = std::make_unique<RoutePanel>(window->mapEditor().routeCheck());
        chosen = window->mapEditor().routeCheck().gateChosen.connect(
            [this](GateRef gate) { choices.push_back(gate); });
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        // Back to the main window, whose lists and fields the tests use.
        ASSERT_NO_FATAL_FAILURE(activate(window.get()));
    }

    void TearDown() override
    {
        chosen = {};
        panel.reset();
        WindowTest::TearDown();
    }

    void setRace(std::vector<std::string> entries)
    {
        state().RaceCount = static_cast<std::int16_t>(entries.size());
        state().lstRace.assign(std::move(entries));
        chkPrnt(state());
    }

    std::vector<QString> checkRows()
    {
        // The panel brings itself up to date once the action's events have run.
        QApplication::processEvents();
        return rows(&panel->check());
    }

    RouteModel *model = nullptr;
    std::unique_ptr<RoutePanel> panel;
    Connection chosen;
    std::vector<GateRef> choices;
};

using Rows = std::vector<QString>;

TEST_F(RoutePanelTest, AnActionOfSeveralListChangesIsAnalysedOnce)
{
    checkRows();
    const auto before = model->generation();
    // Replace: an insert and two removals.
    retype("X1val", "20");
    QTest::keyClick(field("X1val"), Qt::Key_Return);
    checkRows();
    ASSERT_EQ(state().lstRace.size(), 5);
    clickRow(list("lstRace"), 1);
    choose(list("lstRace"), 1, Qt::Key_R);
    checkRows();
    EXPECT_EQ(state().lstRace.size(), 4);
    EXPECT_EQ(model->generation(), before + 2) << "one for Plot, one for Replace";
}

TEST_F(RoutePanelTest, ChoosingARowSelectsTheEntry)
{
    ASSERT_EQ(checkRows().size(), 2u);
    clickRow(&panel->check(), 1);
    EXPECT_EQ(state().lstRace.selected(), 3);
    EXPECT_EQ(selectedRows(list("lstRace")), std::vector<int> { 3 });
    EXPECT_EQ(choices, (std::vector<GateRef> { { MapList::Race, 3 } }));

    // Enter on the current row chooses it as well.
    panel->check().setFocus();
    panel->check().setCurrentRow(0);
    QTest::keyClick(&panel->check(), Qt::Key_Return);
    EXPECT_EQ(selectedRows(list("lstRace")), std::vector<int> { 1 });
}

TEST_F(RoutePanelTest, TheNoFindingsRowCannotBeSelected)
{
    setRace({ gate(100, 100, 0, pole), gate(120, 100, 0), gate(140, 100, 0) });
    ASSERT_EQ(checkRows(), Rows { "No findings" });
    EXPECT_FALSE(panel->check().model()->index(0, 0).flags() & Qt::ItemIsSelectable);
    clickRow(&panel->check(), 0);
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(state().lstRace.selected(), -1);
    // Rows with findings can be, and show their kind on hovering; a gate facing away tells how
    // to turn it about.
    setRace({ gate(100, 100, 0, pole), gate(120, 100, 180) });
    ASSERT_EQ(checkRows(), Rows { "Race gate 2 faces away from the route" });
    EXPECT_TRUE(panel->check().model()->index(0, 0).flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(panel->check().model()->index(0, 0).data(Qt::ToolTipRole).toString(),
        "Facing: F in the Edit tool turns the selected gate about");
}

TEST_F(RoutePanelTest, AHiddenPanelAnalysesNothingUntilShownAgain)
{
    checkRows();
    panel->hide();
    const auto before = model->generation();
    setRace({ gate(100, 100, 0, pole), gate(120, 100, 180) });
    QApplication::processEvents();
    EXPECT_EQ(model->generation(), before);
    panel->show();
    EXPECT_EQ(checkRows(), Rows { "Race gate 2 faces away from the route" });
}

TEST_F(RoutePanelTest, ProfileDrawsTheGroundAndABuriedLegInRedAndAClickSelectsAGate)
{
    // Flat at grey level 16 (elevation 1), with a wall across the route between gates 2 and 3.
    HeightMap wall;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            wall.setGrey(x, y, x == 130 ? 160 : 16);
    window->mapEditor().useHeightMap(wall);
    setRace({ gate(100, 100, 0, pole), gate(120, 100, 0), gate(140, 100, 0) });
    checkRows();
    ProfileView &view = panel->profile();
    view.resize(400, 200);
    QApplication::processEvents();
    const QImage image = view.grab().toImage();
    int red = 0;
    int groundPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            red += image.pixelColor(x, y) == ProfileView::buriedColour;
            groundPixels += image.pixelColor(x, y) == ProfileView::groundColour;
        }
    }
    EXPECT_GT(red, 20) << "the leg from gate 2 to 3 runs through the wall";
    EXPECT_GT(groundPixels, 1000);

    // Gate 2 stands halfway along the route at elevation 1.
    const ElevationProfile &profile = model->profile();
    const ProfileFrame frame(profile, view.width(), view.height());
    const ViewPoint dot = frame.toView({ profile.gates()[1].x, 1 });
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(qRound(dot.x), qRound(dot.y)));
    EXPECT_EQ(state().lstRace.selected(), 1);
    EXPECT_EQ(choices, (std::vector<GateRef> { { MapList::Race, 1 } }));
    // Hovering: the gate's tip on its dot, the leg's between two dots.
    const auto tipAt = [&view](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tipAt(QPoint(qRound(dot.x), qRound(dot.y))), "Race gate 2: elevation 1, ground 1");
    const ViewPoint between = frame.toView({ profile.gates()[1].x + 5, 5 });
    EXPECT_EQ(tipAt(QPoint(qRound(between.x), qRound(between.y))),
        "Race gates 2 to 3: 20 cells, rise 0, grade 0 per cell, into the ground at 130, 100");
    QToolTip::hideText();

    // Away from every dot a click selects nothing else.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(qRound(dot.x) + 30, 10));
    EXPECT_EQ(choices.size(), 1u);
}

TEST_F(RoutePanelTest, AChangeAtTheRoutesEndRedrawsOnlyWhatFollowsAsAWholeDrawingWould)
{
    HeightMap slope;
    for (int y = 0; y < HeightMap::side; ++y)
        for (int x = 0; x < HeightMap::side; ++x)
            slope.setGrey(x, y, static_cast<std::uint8_t>(x / 2));
    window->mapEditor().useHeightMap(slope);
    ProfileView &view = panel->profile();
    view.resize(300, 150);
    // Legs of 10 to 13 cells: 44.3 cells of route on an axis of 48, which the gates added and
    // taken away below leave as it is.
    std::vector<std::string> race { gate(100, 100, 0, pole, 3.25),
        gate(110, 104, 10, "BANNER3 CHKPOLE", 4.5), gate(120, 96, 0, "BANNER3 CHKPOLE", 2),
        gate(130, 100, 0, "BANNER3 CHKPOLE", 6), gate(140, 100, 0, "BANNER3 CHKPOLE", 1) };
    setRace(race);
    checkRows();
    const auto wholeDrawing = [&] {
        // Another view of the same profile and size draws it whole.
        ProfileView fresh(*model, nullptr);
        fresh.resize(view.size());
        return fresh.picture().convertToFormat(QImage::Format_RGB32);
    };
    const struct
    {
        const char *name;
        std::string added; // empty: the last gate taken away
    } steps[] = {
        { "a gate added a cell after the last", gate(141, 101, 0, "BANNER3 CHKPOLE", 7) },
        { "another, higher", gate(141.5, 100.5, 0, "BANNER3 CHKPOLE", 9.5) },
        { "the last taken away again", "" },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        if (step.added.empty())
            race.pop_back();
        else
            race.push_back(step.added);
        setRace(race);
        const QRect drawn = view.profileChanged();
        EXPECT_GT(drawn.width(), 0);
        EXPECT_LT(drawn.width(), view.width() / 4) << "only the part right of the change";
        EXPECT_EQ(drawn.right(), view.width() - 1);
        checkRows();
        const QImage kept = view.picture().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(kept, wholeDrawing());
        int legPixels = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                legPixels += kept.pixelColor(x, y) == ProfileView::legColour;
        EXPECT_GT(legPixels, 20) << "the dots and legs are drawn";
        // And the window shows the kept picture.
        EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), kept);
    }
}

TEST_F(RoutePanelTest, EveryControlHasAnAccessibleName)
{
    EXPECT_EQ(panel->objectName(), "routePanel");
    const auto widgets = panel->findChildren<QWidget *>();
    ASSERT_GE(widgets.size(), 4);
    for (const QWidget *w : widgets) {
        // The list's own viewport and scroll bars are the list's parts.
        if (w->parentWidget() != panel.get())
            continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(panel->accessibleName().isEmpty());
}

} // namespace
} // namespace orvanel
