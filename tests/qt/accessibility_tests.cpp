// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/find_control.h"
#include "ui/qt/map_window.h"
#include "ui/qt/window_layout.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace orvanel {
namespace {

using WindowAccessibility = testing::WindowTest;

// What the accessibility interface reports, as a screen reader reads it.
QString accessibleText(QWidget &widget, QAccessible::Text kind)
{
    // Qt makes the interface on demand and keeps it, so it is not deleted here.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    // Without an interface the result is a null text, which the checks report as a wrong or
    // missing name instead of a crash.
    return face ? face->text(kind) : QString();
}

TEST_F(WindowAccessibility, EveryControlOfTheLayoutTableHasAName)
{
    // Goes through the layout table itself, so a control added there is checked without a change
    // to this test.
    for (const ControlRow &row : layout::controls) {
        SCOPED_TRACE(row.name);
        auto &widget = findControl<QWidget>(*window, row.name);
        // Trimmed, so that a name made of blanks counts as no name.
        EXPECT_FALSE(accessibleText(widget, QAccessible::Name).trimmed().isEmpty());
        // A caption of its own, when the row gives one, is the name as it is.
        if (row.text && *row.text) {
            EXPECT_EQ(accessibleText(widget, QAccessible::Name), QString::fromUtf8(row.text));
        }
    }
}

TEST_F(WindowAccessibility, FieldsAreNamedByTheCaptionOverThemAndTheRestByWhatTheyHold)
{
    struct Case
    {
        const char *control;
        const char *name;
        const char *description; // nullptr: not checked
    } cases[] = {
        { "X1val", "X1 (Left)", "The left post's X, 0 to 255" },
        { "Y1val", "Y1 (Left)", "The left post's Y, 0 to 255" },
        { "X2val", "X2 (Right)", "The right post's X, worked out by Plot" },
        { "Y2val", "Y2 (Right)", "The right post's Y, worked out by Plot" },
        { "Zelev", "Z (Elevation)", "The elevation, worked out by Plot" },
        { "Angle", "Angle °", "Enter Degrees(0-360)" },
        { "Zval", "Z Value", "Height in greyscale(0-255)" },
        { "Radius", "Radius", "Set by the object type" },
        { "Radian", "Radians", "Rotation Value for Objects" },
        { "chkCount", "Gate count", "The number of race gates, then of non-race gates" },
        { "lstRace", "Race gates", nullptr },
        { "lstOther", "Non-race gates", nullptr },
        { "Image1", "Compass square", "No heading. Right-click for the track map" },
        { "Frame1", "Object type", nullptr },
        { "Frame3", "List mode", nullptr },
        { "cmdPLOT", "Plot", "Press Enter at any time to calculate and plot current data." },
        { "optRace", "Race", "Plot Race Checkpoints" },
        { "Label10", "BANNERS STRPOLE", nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        auto &widget = findControl<QWidget>(*window, c.control);
        EXPECT_EQ(accessibleText(widget, QAccessible::Name), QString::fromUtf8(c.name));
        if (c.description) {
            EXPECT_EQ(
                accessibleText(widget, QAccessible::Description), QString::fromUtf8(c.description));
        }
    }
    // A field's value is its text, not its name.
    EXPECT_EQ(accessibleText(*field("X1val"), QAccessible::Value), "0");
}

TEST_F(WindowAccessibility, TheTypeLabelIsReadAsItNowStands)
{
    // Picking another object type changes the label's caption from BANNERS STRPOLE, and the
    // accessible name must change with it instead of keeping the one from the start.
    QTest::mouseClick(option("optBanner1"), Qt::LeftButton);
    auto &label = findControl<QWidget>(*window, "Label10");
    EXPECT_EQ(accessibleText(label, QAccessible::Name), "BANNER1 CHKPOLE");
}

TEST_F(WindowAccessibility, TheTrackMapHasAName)
{
    window->showTrackMap();
    MapWindow *map = window->trackMap();
    // Stops the test on a null map, which the lines below would dereference.
    ASSERT_NE(map, nullptr);
    // The window and the view inside it are separate widgets with an interface each, so the name
    // is checked on both.
    EXPECT_EQ(accessibleText(*map, QAccessible::Name), "Track map");
    EXPECT_EQ(
        accessibleText(findControl<QWidget>(*map, "mapView"), QAccessible::Name), "Track map");
}

} // namespace
} // namespace orvanel
