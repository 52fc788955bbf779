// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/find_control.h"
#include "ui/qt/legend_line.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRegion>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace orvanel {
namespace {

using WindowLayout = testing::WindowTest;

// Compares the built window with figures written out by hand: geometry, fonts, colours, texts,
// tooltips, limits, tab stops, legend lines, the popup menu and the state at the start. Controls
// are looked up by object name, so renaming one breaks its row here. One table, expectedRows,
// carries what the controls have in common, and shownText and colourRoles hide the differences
// between widget kinds when a row is checked. Smaller tables inside the tests hold what concerns
// only some controls. The last test needs no window of the program and checks the lookup helpers
// on a bare parent widget.
struct Colour
{
    int r, g, b;
};

// One control as the window must show it, written out apart from the layout table it is built
// from: pixels relative to the window or, for the options, to their frame.
struct Expected
{
    const char *name;
    int left, top, width, height;
    const char *family;
    int pixelSize;
    bool bold;
    bool italic;
    // An empty optional means that the colour is not checked, not that the control must have none.
    std::optional<Colour> background;
    std::optional<Colour> foreground;
    const char *text; // nullptr: not checked here
    const char *tooltip; // "" for none
};

constexpr Colour darkBlue { 0, 0, 192 };
constexpr Colour yellow { 255, 255, 0 };
constexpr Colour purple { 128, 0, 128 };
constexpr Colour green { 0, 128, 0 };
constexpr Colour darkRed { 192, 0, 0 };
constexpr Colour pink { 255, 192, 255 };
constexpr Colour blue { 0, 0, 255 };
constexpr Colour cyan { 0, 255, 255 };
constexpr Colour lightBlue { 128, 128, 255 };
constexpr Colour lightCyan { 128, 255, 255 };
constexpr Colour windowColour { 212, 208, 200 };
constexpr auto none = std::nullopt;
constexpr const char *sans = "Liberation Sans";
constexpr const char *serif = "Liberation Serif";

// clang-format off
const Expected expectedRows[] = {
    { "Frame1",     0,   0, 433, 33, sans, 13, false, false, none, none, "", "" },
    { "optBanner1", 8,  16,  81, 14, sans, 11, false, false, none, none, "BANNER1", "" },
    { "optBanner2", 112, 16, 81, 14, sans, 11, false, false, none, none, "BANNER2", "" },
    { "optBanner3", 224, 16, 81, 14, sans, 11, false, false, none, none, "BANNER3", "" },
    { "optSTRpole", 344, 16, 81, 14, sans, 11, true,  false, none, none, "STRPOLE", "" },
    { "Label1",     8,  32,  65, 17, sans, 12, true,  false, none, darkBlue, "X1 (Left)", "" },
    { "Label2",     88, 32,  65, 17, sans, 12, true,  false, none, darkBlue, "Y1 (Left)", "" },
    { "Label3",     184, 32, 65, 17, sans, 12, true,  false, none, yellow, "X2 (Right)", "" },
    { "Label4",     272, 32, 65, 17, sans, 12, true,  false, none, yellow, "Y2 (Right)", "" },
    { "Label5",     344, 32, 97, 17, sans, 12, true,  false, none, yellow, "Z (Elevation)", "" },
    { "Label6",     8,  72,  65, 17, sans, 12, true,  false, none, darkBlue, "Angle \u00b0", "" },
    { "Label7",     88, 72,  65, 17, sans, 12, true,  false, none, darkBlue, "Z Value", "" },
    { "Label10",    184, 72, 65, 17, sans, 12, true,  false, none, darkBlue, "BANNERS STRPOLE", "" },
    { "Label8",     272, 72, 65, 17, sans, 12, true,  false, none, purple, "Radius", "" },
    { "Label9",     360, 72, 65, 17, sans, 12, true,  false, none, yellow, "Radians", "" },
    { "X1val",      0,  48,  81, 19, sans, 13, true,  false, green, none, "0", "" },
    { "Y1val",      88, 48,  81, 19, sans, 13, true,  false, green, none, "0", "" },
    { "X2val",      176, 48, 81, 19, sans, 13, true,  false, darkRed, yellow, "", "" },
    { "Y2val",      264, 48, 81, 19, sans, 13, true,  false, darkRed, yellow, "", "" },
    { "Zelev",      352, 48, 81, 19, sans, 13, true,  false, darkRed, yellow, "", "" },
    { "Angle",      0,  88,  81, 19, sans, 13, true,  false, green, none, "0", "Enter Degrees(0-360)" },
    { "Zval",       88, 88,  81, 19, sans, 13, true,  false, green, none, "0", "Height in greyscale(0-255)" },
    { "Radius",     264, 88, 81, 19, sans, 13, true,  false, pink, none, "5.0", "You're not supposed to change this, but allright." },
    { "Radian",     352, 88, 81, 19, sans, 13, true,  false, darkRed, yellow, "", "Rotation Value for Objects" },
    { "cmdPLOT",    176, 88, 81, 17, sans, 13, true,  false, none, none, "Plot", "Press Enter at any time to calculate and plot current data." },
    { "Image1",     456, 56, 57, 57, sans, 11, false, false, none, none, nullptr, "Right-click for the track map" },
    { "Label11",    472, 40, 25, 17, sans, 11, false, false, none, none, "180", "" },
    { "Label12",    432, 80, 25, 25, sans, 11, false, false, none, none, "270", "" },
    { "Label13",    512, 80, 17, 25, sans, 11, false, false, none, none, "90", "" },
    { "Label14",    472, 120, 25, 17, sans, 11, false, false, none, none, "0", "" },
    { "Label15",    16, 112, 65, 17, sans, 12, true,  false, none, blue, "Race Gates", "Total, including STRPOLE" },
    { "Label16",    88, 120, 97, 17, sans, 12, false, false, none, cyan, "Non-Race Gates", "For best results, plot 80" },
    { "Label17",    184, 112, 241, 25, serif, 16, true, true, windowColour, none, nullptr, "" },
    { "chkCount",   0, 136, 433, 21, sans, 13, false, false, none, none, "0  0", "" },
    { "lstRace",    0, 160, 433, 57, sans, 11, false, false, lightBlue, none, nullptr, "" },
    { "lstOther",   0, 216, 433, 65, sans, 11, false, false, lightCyan, none, nullptr, "" },
    { "cmdLoad",    440, 8,  89, 25, sans, 13, true,  false, none, none, "LOAD", "" },
    { "cmdSave",    440, 136, 89, 25, sans, 13, true, false, none, none, "SAVE", "" },
    { "Frame3",     440, 168, 89, 81, sans, 11, false, false, none, none, "", "" },
    { "optRace",    8,  16,  65, 21, sans, 13, true,  false, none, blue, "Race", "Plot Race Checkpoints" },
    { "optOther",   8,  48,  73, 23, sans, 13, false, false, none, cyan, "Other", "Plot Non-Race Checkpoints" },
    { "cmdNew",     440, 256, 89, 25, sans, 13, true, false, none, none, "NEW", "" },
};
// clang-format on

QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    // Lists have no single text and end here with an empty string. Their rows therefore carry
    // nullptr, which skips the comparison; an empty string in a row would instead demand that
    // nothing is shown.
    return {};
}

// The palette roles that a kind of control paints its background and its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(const QWidget *widget)
{
    // Edits and lists paint their field with Base and Text, while labels, buttons and frames use
    // Window and WindowText. Asking for the wrong pair would read a colour that the control does
    // not paint with.
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QListWidget *>(widget))
        return { QPalette::Base, QPalette::Text };
    return { QPalette::Window, QPalette::WindowText };
}

void expectColour(const QColor &actual, Colour expected, const char *what)
{
    // The expected colour is built fully opaque and QColor compares alpha too, so a translucent
    // colour with the same red, green and blue fails.
    EXPECT_EQ(actual, QColor(expected.r, expected.g, expected.b))
        << what << " " << actual.name().toStdString();
}

TEST_F(WindowLayout, EveryControlMatchesItsExpectedRow)
{
    for (const Expected &row : expectedRows) {
        SCOPED_TRACE(row.name);
        const auto *widget = find<QWidget>(row.name);
        // This must stop the test, since the checks below dereference the widget.
        ASSERT_NE(widget, nullptr);
        // Geometry is relative to the parent widget, which is why the options inside a frame have
        // small coordinates: optRace stands at 8, 16 within Frame3, hence at 448, 184 in the
        // window.
        EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height));

        const QFont font = widget->font();
        EXPECT_EQ(QFontInfo(font).family(), row.family) << "the font actually used";
        // QFont gives -1 here when its size was set in points, so this also holds the fonts to
        // sizes in pixels, which do not vary with the screen's resolution.
        EXPECT_EQ(font.pixelSize(), row.pixelSize);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.italic(), row.italic);

        const auto [backgroundRole, textRole] = colourRoles(widget);
        if (row.background) {
            expectColour(widget->palette().color(backgroundRole), *row.background, "background");
            // A plain widget such as a label leaves its Window colour unpainted unless
            // autoFillBackground is on, so the palette alone would not prove that the background
            // shows. Edits and lists fill Base themselves and need no such flag.
            if (backgroundRole == QPalette::Window) {
                EXPECT_TRUE(widget->autoFillBackground());
            }
        }
        if (row.foreground) {
            expectColour(widget->palette().color(textRole), *row.foreground, "text colour");
        }
        if (row.text) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.tooltip));
    }
}

// The table leaves the text of Label17 unchecked because it contains the version; it is checked
// here against the build's own macro, which is joined to the literal at compile time.
TEST_F(WindowLayout, CreditLineNamesTheMakersAndTheVersion)
{
    // The version is the project's, whatever release it is.
    EXPECT_EQ(find<QLabel>("Label17")->text(),
        QString::fromUtf8("© the Orvanel developers, v" PROJECT_VERSION_TEXT));
}

TEST_F(WindowLayout, FrameHasCaptionIconSizeAndNoMaximiseButton)
{
    EXPECT_EQ(window->windowTitle(), "Orvanel");
    EXPECT_EQ(window->size(), QSize(530, 282));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A window of fixed size has equal minimum and maximum sizes, so a difference between them
    // shows that at least one direction can still be resized.
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the border must stay resizable";

    const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(icon.hasAlphaChannel()) << "a 24-bit picture";
    // The window draws its icon in code, and the build draws the installed icons from the same
    // code; the PNG kept in the repository holds the picture, so any change to it shows here.
    const QImage installed(QString::fromUtf8(ORVANEL_ICON_PNG));
    // Loading fails without an exception and leaves a null image, so a wrong path is reported here
    // as such and not as a changed picture below.
    ASSERT_FALSE(installed.isNull()) << ORVANEL_ICON_PNG;
    // Images in different formats do not compare equal even when they look the same, and the
    // format of a loaded PNG depends on the file. Both are brought to RGB32 first.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_RGB32),
        installed.convertToFormat(QImage::Format_RGB32));
}

TEST_F(WindowLayout, ControlsKeepTheirPlacesWhenTheWindowIsResized)
{
    std::vector<std::pair<QWidget *, QRect>> before;
    // Only direct children are recorded; the options move with their frame, as their own
    // coordinates are relative to it.
    for (QWidget *widget : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.emplace_back(widget, widget->geometry());
    window->resize(700, 420);
    // Lets pending resize and layout events run first, or a control that moves late would still be
    // found in its old place.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(700, 420));
    for (const auto &[widget, geometry] : before)
        EXPECT_EQ(widget->geometry(), geometry) << widget->objectName().toStdString();
}

TEST_F(WindowLayout, FieldsHaveTheirLimitsAlignmentAndAccess)
{
    struct Case
    {
        const char *name;
        int limit; // 32767: Qt's default, no limit
        bool readOnly;
        Qt::Alignment horizontal;
    };
    // The limits count characters, signs and points included: the 4 of Angle has room for -360,
    // and the 3 of Zval for 255. The read-only fields keep Qt's default, as the program alone
    // fills them.
    const Case cases[] = {
        { "X1val", 7, false, Qt::AlignRight },
        { "Y1val", 7, false, Qt::AlignRight },
        { "Angle", 4, false, Qt::AlignRight },
        { "Zval", 3, false, Qt::AlignRight },
        { "Radius", 4, false, Qt::AlignRight },
        { "X2val", 32767, true, Qt::AlignRight },
        { "Y2val", 32767, true, Qt::AlignRight },
        { "Zelev", 32767, true, Qt::AlignRight },
        { "Radian", 32767, true, Qt::AlignRight },
        { "chkCount", 32767, true, Qt::AlignLeft },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QLineEdit *edit = field(c.name);
        EXPECT_EQ(edit->maxLength(), c.limit);
        EXPECT_EQ(edit->isReadOnly(), c.readOnly);
        // A line edit's alignment also holds a vertical part, centred by default, which would make
        // a comparison of the whole value fail.
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    }
}

TEST_F(WindowLayout, OnlyTheFiveStopsTakeTheTabFocus)
{
    // Eight names make five stops: the four fields, and the four type options, which Tab enters as
    // one group.
    const QStringList tabStops { "X1val", "Y1val", "Angle", "Zval", "optBanner1", "optBanner2",
        "optBanner3", "optSTRpole" };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->isWindow())
            continue; // Qt's own parts of a control (viewports, scroll bars) and the popup
        SCOPED_TRACE(widget->objectName().toStdString());
        const bool stop = tabStops.contains(widget->objectName());
        // Only the Tab bit is tested, so a control that takes the focus by a click alone, as
        // Radius does, counts as no stop.
        EXPECT_EQ(bool(widget->focusPolicy() & Qt::TabFocus), stop);
    }
}

TEST_F(WindowLayout, LegendLinesStandAtTheirPoints)
{
    struct Case
    {
        const char *name;
        QLine line;
        Colour colour;
        int width;
    };
    const Case cases[] = {
        { "Line1", QLine(8, 136, 8, 120), blue, 2 },
        { "Line2", QLine(16, 120, 8, 120), blue, 2 },
        { "Line3", QLine(24, 136, 24, 128), cyan, 1 },
        { "Line4", QLine(24, 128, 88, 128), cyan, 1 },
    };
    // The picture is taken of the whole window with its children, so a line hidden behind another
    // control fails although its own properties are right.
    const QImage shown = window->grab().toImage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto *line = find<LegendLine>(c.name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->line(), c.line);
        EXPECT_EQ(line->lineWidth(), c.width);
        // The middle of the line is on the screen in its colour.
        const QPoint middle = (c.line.p1() + c.line.p2()) / 2;
        // The middles come out as whole pixels, for Line1 (16, 256) / 2 = (8, 128), and keep clear
        // of the ends where two lines meet. For Line4 it is (56, 128), in the bottom pixel row of
        // Label15, which covers rows 112 to 128. The line must show there as well, so giving that
        // label a filled background or changing the stacking can break this check.
        expectColour(shown.pixelColor(middle), c.colour, "drawn");
    }
}

TEST_F(WindowLayout, PopupMenuHasItsEntriesInOrder)
{
    struct Case
    {
        const char *name;
        const char *caption; // "" for a separator
    };
    const Case cases[] = {
        { "mnuUndo", "&Undo" },
        { "mnuHyphen0", "" },
        { "mnuDel", "&Delete" },
        { "mnuHyphen3", "" },
        { "mnuCut", "&Cut" },
        { "mnuPaste", "&Paste" },
        { "mnuHyphen2", "" },
        { "mnuReplace", "&Replace" },
        { "mnuInsert", "&Insert" },
    };
    QMenu *menu = popup();
    EXPECT_EQ(menu->title(), "RC&Edit");
    EXPECT_FALSE(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    // The loop indexes the table by the menu's position, so a longer menu must stop the test here
    // before it reads past the table's end.
    ASSERT_EQ(actions.size(), std::ssize(cases));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const QAction *action = actions[i];
        EXPECT_EQ(action->objectName(), c.name);
        EXPECT_EQ(action->isSeparator(), *c.caption == '\0');
        EXPECT_EQ(action->text(), c.caption);
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
        // Separators count as enabled too, since that is an action's default, so the first
        // position is the only exception.
        EXPECT_EQ(action->isEnabled(), i != 0) << "only Undo starts disabled";
    }
}

TEST_F(WindowLayout, StartsWithTheFocusInX1valAndItsTextSelected)
{
    const QLineEdit *x1 = field("X1val");
    EXPECT_EQ(focused(), x1);
    EXPECT_EQ(x1->selectedText(), "0");
    EXPECT_EQ(state().X1val.selectionLength(), 1u);
    EXPECT_TRUE(option("optSTRpole")->isChecked());
    EXPECT_TRUE(option("optRace")->isChecked());
    // The enabled list follows the checked option: with optRace chosen, lstRace can be used and
    // lstOther cannot.
    EXPECT_TRUE(list("lstRace")->isEnabled());
    EXPECT_FALSE(list("lstOther")->isEnabled());
    EXPECT_FALSE(popup()->actions().constFirst()->isEnabled());
}

// A label's rows under a field stacked above it are never painted, so that a field's repaint
// leaves the label alone: the window must look exactly as with the whole labels, whatever the
// fields show and wherever the focus is.
TEST_F(WindowLayout, LabelsLeaveOutOnlyRowsThatAFieldCovers)
{
    struct Masked
    {
        const char *label;
        QRect shown; // in the label's own pixels
    };
    const Masked masked[] = {
        { "Label1", QRect(0, 0, 65, 16) },
        { "Label3", QRect(0, 0, 65, 16) },
        { "Label4", QRect(0, 0, 65, 16) },
        { "Label6", QRect(0, 0, 65, 16) },
        { "Label8", QRect(0, 0, 65, 16) },
        { "Label9", QRect(0, 0, 65, 16) },
        { "Label16", QRect(0, 0, 97, 16) },
        { "Label17", QRect(0, 0, 241, 24) },
    };
    std::vector<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const Masked *row = std::find_if(std::begin(masked), std::end(masked),
            [&](const Masked &m) { return label->objectName() == m.label; });
        SCOPED_TRACE(label->objectName().toStdString());
        if (row == std::end(masked)) {
            EXPECT_TRUE(label->mask().isEmpty());
            continue;
        }
        EXPECT_EQ(label->mask(), QRegion(row->shown));
        labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), std::size(masked));

    const auto compare = [&](const char *when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        const QImage shown = window->grab().toImage();
        std::vector<QRegion> masks;
        for (QLabel *label : labels) {
            masks.push_back(label->mask());
            label->clearMask();
        }
        EXPECT_EQ(window->grab().toImage(), shown);
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setMask(masks[i]);
    };
    compare("as opened");
    for (const char *name :
        { "X1val", "Y1val", "X2val", "Y2val", "Zelev", "Angle", "Radius", "Radian", "chkCount" }) {
        field(name)->setText("-888.888 WWWW 888.888 MMMM 888.888 wwww");
        field(name)->setFocus(Qt::OtherFocusReason);
        compare(name);
    }
    window->setEnabled(false);
    compare("disabled");
    window->setEnabled(true);
}

// A control the window is built from that is missing or of another kind stops the program with
// its name, in every build type.
TEST(WindowControls, AMissingOrMistypedControlStopsWithItsName)
{
    // In this style the child process starts the test program anew and runs this test up to the
    // death statement, instead of only forking. That avoids locks held by threads that a fork does
    // not copy, and it means the setup below is repeated in each child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget parent;
    // The parent owns the edit and deletes it at the end of the test, so nothing frees it here.
    auto *edit = new QLineEdit(&parent);
    edit->setObjectName("X1val");
    EXPECT_EQ(&findControl<QLineEdit>(parent, "X1val"), edit);
    EXPECT_EQ(&controlAs<QLineEdit>(*edit, "X1val"), edit);
    // The three deaths cover a name that does not exist, an existing name of another kind, and a
    // widget already at hand that is of another kind. The second argument is a pattern searched
    // for in the error output, so rewording a message in the helpers means changing it here too.
    EXPECT_DEATH(findControl<QLineEdit>(parent, "X2val"), "no QLineEdit control named \"X2val\"");
    EXPECT_DEATH(findControl<QLabel>(parent, "X1val"), "no QLabel control named \"X1val\"");
    EXPECT_DEATH(controlAs<QLabel>(*edit, "X1val"), "control \"X1val\" is no QLabel");
}

} // namespace
} // namespace orvanel
