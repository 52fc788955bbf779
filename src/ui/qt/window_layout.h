// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvanel_version.h"
#include "system_colours.h"
#include "ui/editor.h"
#include "ui/surface.h"
#include "ui/surface_direction_preview.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace orvanel {

// The window's controls, one row each, in client-area pixels at 96 dpi. Options
// are placed relative to the frame that holds them. Rows are created in this order, so a later
// row lies above an earlier one.

enum class ControlKind { Frame, Option, Label, Field, Button, List, Image };

// The font faces the rows ask for; each stands for the nearest font installed here.
enum class Face {
    Default, // the default sans, 11 px
    Arial,
    System, // a bold sans
    TimesNewRoman,
};

struct ControlFont
{
    Face face;
    int pixelSize; // 8.25 pt = 11 px, 9 pt = 12 px, 9.75 pt = 13 px, 12 pt = 16 px
    bool bold = false;
    bool italic = false;
};

struct PixelRect
{
    int left;
    int top;
    int width;
    int height;
};

namespace control {
enum Flags : unsigned {
    None = 0,
    Centred = 1 << 0, // text centred in the box; left-aligned otherwise
    RightAligned = 1 << 1,
    ReadOnly = 1 << 2,
    KeepsSelection = 1 << 3, // the selection stays visible without the focus
    TabStop = 1 << 4, // one of the Tab stops; every other control takes the focus by click only
    Wraps = 1 << 5, // a caption wider than its box wraps at a space, and its first line shows
};
} // namespace control

using Command = void (Editor::*)();
// The item of the editor state a control shows, or the editor command a button runs.
using BoundItem = std::variant<std::monostate, Field EditorState::*, Option EditorState::*,
    GateList EditorState::*, Label EditorState::*, Command>;

struct ControlRow
{
    const char *name;
    ControlKind kind;
    const char *frame; // the frame holding the control, or nullptr for the window
    PixelRect rect;
    ControlFont font;
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
    const char *text; // UTF-8; nullptr where the editor state gives the text
    const char *tooltip; // nullptr for none
    unsigned flags;
    BoundItem item; // what the control shows or runs
};

struct LineRow
{
    const char *name;
    int x1;
    int y1;
    int x2;
    int y2;
    Rgb colour;
    Line EditorState::*line; // gives the width
    const char *accessibleName; // what a screen reader calls the line
};

namespace colour {
inline constexpr Rgb green { 0, 128, 0 };
inline constexpr Rgb darkRed { 192, 0, 0 };
inline constexpr Rgb yellow { 255, 255, 0 };
inline constexpr Rgb darkBlue { 0, 0, 192 };
inline constexpr Rgb purple { 128, 0, 128 };
inline constexpr Rgb blue { 0, 0, 255 };
inline constexpr Rgb cyan { 0, 255, 255 };
inline constexpr Rgb pink { 255, 192, 255 };
inline constexpr Rgb lightBlue { 128, 128, 255 };
inline constexpr Rgb lightCyan { 128, 255, 255 };
inline constexpr Rgb window = systemColour(10);
} // namespace colour

inline constexpr int clientWidth = 530;
inline constexpr int clientHeight = 282;
inline constexpr const char *windowCaption = "Orvanel";

// The compass square, where the direction preview draws.
inline constexpr PixelRect compassSquare { SurfaceDirectionPreview::squareLeft,
    SurfaceDirectionPreview::squareTop, SurfaceDirectionPreview::squareSize,
    SurfaceDirectionPreview::squareSize };

namespace layout {

using enum ControlKind;
using namespace control;
using namespace colour;
inline constexpr std::nullopt_t none = std::nullopt;
inline constexpr BoundItem unbound {};

constexpr ControlFont arial(int px)
{
    return { Face::Arial, px };
}
constexpr ControlFont arialBold(int px)
{
    return { Face::Arial, px, true };
}
constexpr ControlFont systemBold(int px)
{
    return { Face::System, px, true };
}
constexpr ControlFont timesBoldItalic(int px)
{
    return { Face::TimesNewRoman, px, true, true };
}
constexpr ControlFont defaultFont()
{
    return { Face::Default, 11 };
}

// The credit line: the makers and the version.
inline constexpr const char *creditLine = "© the Orvanel developers, v" ORVANEL_VERSION;

// clang-format off
inline constexpr std::array controls {
    //          name         kind    frame     left, top, w × h        font             background  text colour text                tooltip  flags  item
    // Object type strip
    ControlRow { "Frame1",     Frame,  nullptr,  {   0,   0, 433, 33 }, arial(13),       none,      none,     "",                   nullptr, None, unbound },
    ControlRow { "optBanner1", Option, "Frame1", {   8,  16,  81, 14 }, arial(11),       none,      none,     "BANNER1",            nullptr, TabStop, &EditorState::optBanner1 },
    ControlRow { "optBanner2", Option, "Frame1", { 112,  16,  81, 14 }, arial(11),       none,      none,     "BANNER2",            nullptr, TabStop, &EditorState::optBanner2 },
    ControlRow { "optBanner3", Option, "Frame1", { 224,  16,  81, 14 }, arial(11),       none,      none,     "BANNER3",            nullptr, TabStop, &EditorState::optBanner3 },
    ControlRow { "optSTRpole", Option, "Frame1", { 344,  16,  81, 14 }, arialBold(11),   none,      none,     "STRPOLE",            nullptr, TabStop, &EditorState::optSTRpole },
    // Caption labels over the fields
    ControlRow { "Label1",     Label,  nullptr,  {   8,  32,  65, 17 }, arialBold(12),   none,      darkBlue, "X1 (Left)",          nullptr, Centred, unbound },
    ControlRow { "Label2",     Label,  nullptr,  {  88,  32,  65, 17 }, arialBold(12),   none,      darkBlue, "Y1 (Left)",          nullptr, Centred, unbound },
    ControlRow { "Label3",     Label,  nullptr,  { 184,  32,  65, 17 }, arialBold(12),   none,      yellow,   "X2 (Right)",         nullptr, Centred, unbound },
    ControlRow { "Label4",     Label,  nullptr,  { 272,  32,  65, 17 }, arialBold(12),   none,      yellow,   "Y2 (Right)",         nullptr, Centred, unbound },
    ControlRow { "Label5",     Label,  nullptr,  { 344,  32,  97, 17 }, arialBold(12),   none,      yellow,   "Z (Elevation)",      nullptr, Centred, unbound },
    ControlRow { "Label6",     Label,  nullptr,  {   8,  72,  65, 17 }, arialBold(12),   none,      darkBlue, "Angle °",            nullptr, Centred, unbound },
    ControlRow { "Label7",     Label,  nullptr,  {  88,  72,  65, 17 }, arialBold(12),   none,      darkBlue, "Z Value",            nullptr, Centred, unbound },
    ControlRow { "Label10",    Label,  nullptr,  { 184,  72,  65, 17 }, arialBold(12),   none,      darkBlue, nullptr,              nullptr, Centred | Wraps, &EditorState::Label10 },
    ControlRow { "Label8",     Label,  nullptr,  { 272,  72,  65, 17 }, arialBold(12),   none,      purple,   "Radius",             nullptr, Centred, unbound },
    ControlRow { "Label9",     Label,  nullptr,  { 360,  72,  65, 17 }, arialBold(12),   none,      yellow,   "Radians",            nullptr, Centred, unbound },
    // Fields
    ControlRow { "X1val",      Field,  nullptr,  {   0,  48,  81, 19 }, systemBold(13),  green,     none,     nullptr,              nullptr, RightAligned | KeepsSelection | TabStop, &EditorState::X1val },
    ControlRow { "Y1val",      Field,  nullptr,  {  88,  48,  81, 19 }, systemBold(13),  green,     none,     nullptr,              nullptr, RightAligned | KeepsSelection | TabStop, &EditorState::Y1val },
    ControlRow { "X2val",      Field,  nullptr,  { 176,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly, &EditorState::X2val },
    ControlRow { "Y2val",      Field,  nullptr,  { 264,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly, &EditorState::Y2val },
    ControlRow { "Zelev",      Field,  nullptr,  { 352,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly, &EditorState::Zelev },
    ControlRow { "Angle",      Field,  nullptr,  {   0,  88,  81, 19 }, systemBold(13),  green,     none,     nullptr,              "Enter Degrees(0-360)", RightAligned | KeepsSelection | TabStop, &EditorState::Angle },
    ControlRow { "Zval",       Field,  nullptr,  {  88,  88,  81, 19 }, systemBold(13),  green,     none,     nullptr,              "Height in greyscale(0-255)", RightAligned | KeepsSelection | TabStop, &EditorState::Zval },
    ControlRow { "Radius",     Field,  nullptr,  { 264,  88,  81, 19 }, systemBold(13),  pink,      none,     nullptr,              "You're not supposed to change this, but allright.", RightAligned, &EditorState::Radius },
    ControlRow { "Radian",     Field,  nullptr,  { 352,  88,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              "Rotation Value for Objects", RightAligned | ReadOnly, &EditorState::Radian },
    // The Plot button, in the value row
    ControlRow { "cmdPLOT",    Button, nullptr,  { 176,  88,  81, 17 }, arialBold(13),   none,      none,     "Plot",               "Press Enter at any time to calculate and plot current data.", None, &Editor::plot },
    // Preview square and compass
    ControlRow { "Image1",     Image,  nullptr,  compassSquare,         defaultFont(),   none,      none,     "",                   "Right-click for the track map", None, unbound },
    ControlRow { "Label11",    Label,  nullptr,  { 472,  40,  25, 17 }, defaultFont(),   none,      none,     "180",                nullptr, Centred, unbound },
    ControlRow { "Label12",    Label,  nullptr,  { 432,  80,  25, 25 }, defaultFont(),   none,      none,     "270",                nullptr, Centred, unbound },
    ControlRow { "Label13",    Label,  nullptr,  { 512,  80,  17, 25 }, defaultFont(),   none,      none,     "90",                 nullptr, Centred, unbound },
    ControlRow { "Label14",    Label,  nullptr,  { 472, 120,  25, 17 }, defaultFont(),   none,      none,     "0",                  nullptr, Centred, unbound },
    // Legend, credit line and count line
    ControlRow { "Label15",    Label,  nullptr,  {  16, 112,  65, 17 }, arialBold(12),   none,      blue,     "Race Gates",         "Total, including STRPOLE", None, &EditorState::Label15 },
    ControlRow { "Label16",    Label,  nullptr,  {  88, 120,  97, 17 }, arial(12),       none,      cyan,     "Non-Race Gates",     "For best results, plot 80", None, &EditorState::Label16 },
    ControlRow { "Label17",    Label,  nullptr,  { 184, 112, 241, 25 }, timesBoldItalic(16), window, none,   creditLine,           nullptr, Centred, unbound },
    ControlRow { "chkCount",   Field,  nullptr,  {   0, 136, 433, 21 }, arial(13),       none,      none,     nullptr,              nullptr, ReadOnly | KeepsSelection, &EditorState::chkCount },
    // Lists, list mode and buttons
    ControlRow { "lstRace",    List,   nullptr,  {   0, 160, 433, 57 }, arial(11),       lightBlue, none,     "",                   nullptr, None, &EditorState::lstRace },
    ControlRow { "lstOther",   List,   nullptr,  {   0, 216, 433, 65 }, arial(11),       lightCyan, none,     "",                   nullptr, None, &EditorState::lstOther },
    ControlRow { "cmdLoad",    Button, nullptr,  { 440,   8,  89, 25 }, arialBold(13),   none,      none,     "LOAD",               nullptr, None, &Editor::load },
    ControlRow { "cmdSave",    Button, nullptr,  { 440, 136,  89, 25 }, arialBold(13),   none,      none,     "SAVE",               nullptr, None, &Editor::save },
    ControlRow { "Frame3",     Frame,  nullptr,  { 440, 168,  89, 81 }, defaultFont(),   none,      none,     "",                   nullptr, None, unbound },
    ControlRow { "optRace",    Option, "Frame3", {   8,  16,  65, 21 }, arialBold(13),   none,      blue,     "Race",               "Plot Race Checkpoints", None, &EditorState::optRace },
    ControlRow { "optOther",   Option, "Frame3", {   8,  48,  73, 23 }, arial(13),       none,      cyan,     "Other",              "Plot Non-Race Checkpoints", None, &EditorState::optOther },
    ControlRow { "cmdNew",     Button, nullptr,  { 440, 256,  89, 25 }, arialBold(13),   none,      none,     "NEW",                nullptr, None, &Editor::newTrack },
};

// The part of the label in row `index` that can show: its rows wholly under a field stacked
// above it are left out, so that a repaint of the field does not lay out the label's text again
// for a strip that the field paints over. A field is opaque but for its rounded corners: only a
// label that lies between them, fieldCorner pixels in from its ends, is hidden by it.
inline constexpr int fieldCorner = 3;
constexpr PixelRect shownPartOfLabel(std::size_t index)
{
    const ControlRow &label = controls[index];
    int top = label.rect.top;
    int bottom = label.rect.top + label.rect.height; // one past
    for (std::size_t i = index + 1; i < controls.size(); ++i) {
        const ControlRow &field = controls[i];
        if (field.kind != Field
            || std::string_view(field.frame ? field.frame : "")
                != std::string_view(label.frame ? label.frame : "")
            || label.rect.left < field.rect.left + fieldCorner
            || label.rect.left + label.rect.width
                > field.rect.left + field.rect.width - fieldCorner)
            continue;
        const int fieldBottom = field.rect.top + field.rect.height;
        if (field.rect.top > top && field.rect.top < bottom && fieldBottom >= bottom)
            bottom = field.rect.top;
        else if (field.rect.top <= top && fieldBottom > top && fieldBottom < bottom)
            top = fieldBottom;
    }
    return { label.rect.left, top, label.rect.width, bottom - top };
}

// Legend lines: a bracket from the count line to each legend label.
inline constexpr std::array lines {
    //       name     from       to         colour  width               accessible name
    LineRow { "Line1",  8, 136,   8, 120, blue, &EditorState::Line1, "Race gates bracket, upright" },
    LineRow { "Line2", 16, 120,   8, 120, blue, &EditorState::Line2, "Race gates bracket, across" },
    LineRow { "Line3", 24, 136,  24, 128, cyan, &EditorState::Line3, "Non-race gates bracket, upright" },
    LineRow { "Line4", 24, 128,  88, 128, cyan, &EditorState::Line4, "Non-race gates bracket, across" },
};

// What a screen reader says for the controls whose own text does not name them: a field is named
// by the caption of the label over it; a control with no caption gets a name of its own. Every
// other control is named by its caption (see MainWindow).
struct AccessibleRow
{
    const char *control;
    const char *captionLabel; // the label whose caption names the control, or nullptr
    const char *name; // the name where no label stands over the control
    const char *description; // nullptr where the tooltip says it, or the name is enough
};

inline constexpr std::array accessibleNames {
    //             control     caption    name              description
    AccessibleRow { "Frame1",   nullptr,   "Object type",    nullptr },
    AccessibleRow { "X1val",    "Label1",  nullptr,          "The left post's X, 0 to 255" },
    AccessibleRow { "Y1val",    "Label2",  nullptr,          "The left post's Y, 0 to 255" },
    AccessibleRow { "X2val",    "Label3",  nullptr,          "The right post's X, worked out by Plot" },
    AccessibleRow { "Y2val",    "Label4",  nullptr,          "The right post's Y, worked out by Plot" },
    AccessibleRow { "Zelev",    "Label5",  nullptr,          "The elevation, worked out by Plot" },
    AccessibleRow { "Angle",    "Label6",  nullptr,          nullptr },
    AccessibleRow { "Zval",     "Label7",  nullptr,          nullptr },
    AccessibleRow { "Radius",   "Label8",  nullptr,          "Set by the object type" },
    AccessibleRow { "Radian",   "Label9",  nullptr,          nullptr },
    AccessibleRow { "Image1",   nullptr,   "Compass square", nullptr },
    AccessibleRow { "chkCount", nullptr,   "Gate count",     "The number of race gates, then of non-race gates" },
    AccessibleRow { "lstRace",  nullptr,   "Race gates",     nullptr },
    AccessibleRow { "lstOther", nullptr,   "Non-race gates", nullptr },
    AccessibleRow { "Frame3",   nullptr,   "List mode",      nullptr },
};
// clang-format on

} // namespace layout

} // namespace orvanel
