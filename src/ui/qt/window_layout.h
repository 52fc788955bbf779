#pragma once

#include "system_colours.h"
#include "ui/surface.h"

#include <array>
#include <optional>

namespace orvanel {

// The window's controls, one row each, in client-area pixels (96 dpi, 15 twips a pixel). Options
// are placed relative to the frame that holds them. Rows are created in this order, so a later
// row lies above an earlier one.

enum class ControlKind { Frame, Option, Label, Field, Button, List, Image };

// The design's font faces; each stands for the nearest font of this platform.
enum class Face {
    Default, // the design platform's default sans of 8.25 pt
    Arial,
    System, // a bold sans
    TimesNewRoman,
};

struct DesignFont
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

struct ControlRow
{
    const char *name;
    ControlKind kind;
    const char *frame; // the frame holding the control, or nullptr for the window
    PixelRect rect;
    DesignFont font;
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
    const char *text; // UTF-8; nullptr where the editor state gives the text
    const char *tooltip; // nullptr for none
    unsigned flags;
};

struct LineRow
{
    const char *name;
    int x1;
    int y1;
    int x2;
    int y2;
    Rgb colour; // the width comes from the editor state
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

namespace layout {

using enum ControlKind;
using namespace control;
using namespace colour;
inline constexpr std::nullopt_t none = std::nullopt;

constexpr DesignFont arial(int px)
{
    return { Face::Arial, px };
}
constexpr DesignFont arialBold(int px)
{
    return { Face::Arial, px, true };
}
constexpr DesignFont systemBold(int px)
{
    return { Face::System, px, true };
}
constexpr DesignFont timesBoldItalic(int px)
{
    return { Face::TimesNewRoman, px, true, true };
}
constexpr DesignFont defaultFont()
{
    return { Face::Default, 11 };
}

// The credit line: the makers and the version.
inline constexpr const char *creditLine = "© the Orvanel developers, v" ORVANEL_VERSION;

// clang-format off
inline constexpr std::array controls {
    //          name         kind    frame     left, top, w × h        font             background  text colour text                tooltip  flags
    // Object type strip
    ControlRow { "Frame1",     Frame,  nullptr,  {   0,   0, 433, 33 }, arial(13),       none,      none,     "",                   nullptr, None },
    ControlRow { "optBanner1", Option, "Frame1", {   8,  16,  81, 14 }, arial(11),       none,      none,     "BANNER1",            nullptr, TabStop },
    ControlRow { "optBanner2", Option, "Frame1", { 112,  16,  81, 14 }, arial(11),       none,      none,     "BANNER2",            nullptr, TabStop },
    ControlRow { "optBanner3", Option, "Frame1", { 224,  16,  81, 14 }, arial(11),       none,      none,     "BANNER3",            nullptr, TabStop },
    ControlRow { "optSTRpole", Option, "Frame1", { 344,  16,  81, 14 }, arialBold(11),   none,      none,     "STRPOLE",            nullptr, TabStop },
    // Caption labels over the fields
    ControlRow { "Label1",     Label,  nullptr,  {   8,  32,  65, 17 }, arialBold(12),   none,      darkBlue, "X1 (Left)",          nullptr, Centred },
    ControlRow { "Label2",     Label,  nullptr,  {  88,  32,  65, 17 }, arialBold(12),   none,      darkBlue, "Y1 (Left)",          nullptr, Centred },
    ControlRow { "Label3",     Label,  nullptr,  { 184,  32,  65, 17 }, arialBold(12),   none,      yellow,   "X2 (Right)",         nullptr, Centred },
    ControlRow { "Label4",     Label,  nullptr,  { 272,  32,  65, 17 }, arialBold(12),   none,      yellow,   "Y2 (Right)",         nullptr, Centred },
    ControlRow { "Label5",     Label,  nullptr,  { 344,  32,  97, 17 }, arialBold(12),   none,      yellow,   "Z (Elevation)",      nullptr, Centred },
    ControlRow { "Label6",     Label,  nullptr,  {   8,  72,  65, 17 }, arialBold(12),   none,      darkBlue, "Angle °",            nullptr, Centred },
    ControlRow { "Label7",     Label,  nullptr,  {  88,  72,  65, 17 }, arialBold(12),   none,      darkBlue, "Z Value",            nullptr, Centred },
    ControlRow { "Label10",    Label,  nullptr,  { 184,  72,  65, 17 }, arialBold(12),   none,      darkBlue, nullptr,              nullptr, Centred | Wraps },
    ControlRow { "Label8",     Label,  nullptr,  { 272,  72,  65, 17 }, arialBold(12),   none,      purple,   "Radius",             nullptr, Centred },
    ControlRow { "Label9",     Label,  nullptr,  { 360,  72,  65, 17 }, arialBold(12),   none,      yellow,   "Radians",            nullptr, Centred },
    // Fields
    ControlRow { "X1val",      Field,  nullptr,  {   0,  48,  81, 19 }, systemBold(13),  green,     none,     nullptr,              nullptr, RightAligned | KeepsSelection | TabStop },
    ControlRow { "Y1val",      Field,  nullptr,  {  88,  48,  81, 19 }, systemBold(13),  green,     none,     nullptr,              nullptr, RightAligned | KeepsSelection | TabStop },
    ControlRow { "X2val",      Field,  nullptr,  { 176,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly },
    ControlRow { "Y2val",      Field,  nullptr,  { 264,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly },
    ControlRow { "Zelev",      Field,  nullptr,  { 352,  48,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              nullptr, RightAligned | ReadOnly },
    ControlRow { "Angle",      Field,  nullptr,  {   0,  88,  81, 19 }, systemBold(13),  green,     none,     nullptr,              "Enter Degrees(0-360)", RightAligned | KeepsSelection | TabStop },
    ControlRow { "Zval",       Field,  nullptr,  {  88,  88,  81, 19 }, systemBold(13),  green,     none,     nullptr,              "Height in greyscale(0-255)", RightAligned | KeepsSelection | TabStop },
    ControlRow { "Radius",     Field,  nullptr,  { 264,  88,  81, 19 }, systemBold(13),  pink,      none,     nullptr,              "You're not supposed to change this, but allright.", RightAligned },
    ControlRow { "Radian",     Field,  nullptr,  { 352,  88,  81, 19 }, systemBold(13),  darkRed,   yellow,   nullptr,              "Rotation Value for Objects", RightAligned | ReadOnly },
    // The Plot button, in the value row
    ControlRow { "cmdPLOT",    Button, nullptr,  { 176,  88,  81, 17 }, arialBold(13),   none,      none,     "Plot",               "Press Enter at any time to calculate and plot current data.", None },
    // Preview square and compass
    ControlRow { "Image1",     Image,  nullptr,  { 456,  56,  57, 57 }, defaultFont(),   none,      none,     "",                   "Right-click for the track map", None },
    ControlRow { "Label11",    Label,  nullptr,  { 472,  40,  25, 17 }, defaultFont(),   none,      none,     "180",                nullptr, Centred },
    ControlRow { "Label12",    Label,  nullptr,  { 432,  80,  25, 25 }, defaultFont(),   none,      none,     "270",                nullptr, Centred },
    ControlRow { "Label13",    Label,  nullptr,  { 512,  80,  17, 25 }, defaultFont(),   none,      none,     "90",                 nullptr, Centred },
    ControlRow { "Label14",    Label,  nullptr,  { 472, 120,  25, 17 }, defaultFont(),   none,      none,     "0",                  nullptr, Centred },
    // Legend, credit line and count line
    ControlRow { "Label15",    Label,  nullptr,  {  16, 112,  65, 17 }, arialBold(12),   none,      blue,     "Race Gates",         "Total, including STRPOLE", None },
    ControlRow { "Label16",    Label,  nullptr,  {  88, 120,  97, 17 }, arial(12),       none,      cyan,     "Non-Race Gates",     "For best results, plot 80", None },
    ControlRow { "Label17",    Label,  nullptr,  { 184, 112, 241, 25 }, timesBoldItalic(16), window, none,   creditLine,           nullptr, Centred },
    ControlRow { "chkCount",   Field,  nullptr,  {   0, 136, 433, 21 }, arial(13),       none,      none,     nullptr,              nullptr, ReadOnly | KeepsSelection },
    // Lists, list mode and buttons
    ControlRow { "lstRace",    List,   nullptr,  {   0, 160, 433, 57 }, arial(11),       lightBlue, none,     "",                   nullptr, None },
    ControlRow { "lstOther",   List,   nullptr,  {   0, 216, 433, 65 }, arial(11),       lightCyan, none,     "",                   nullptr, None },
    ControlRow { "cmdLoad",    Button, nullptr,  { 440,   8,  89, 25 }, arialBold(13),   none,      none,     "LOAD",               nullptr, None },
    ControlRow { "cmdSave",    Button, nullptr,  { 440, 136,  89, 25 }, arialBold(13),   none,      none,     "SAVE",               nullptr, None },
    ControlRow { "Frame3",     Frame,  nullptr,  { 440, 168,  89, 81 }, defaultFont(),   none,      none,     "",                   nullptr, None },
    ControlRow { "optRace",    Option, "Frame3", {   8,  16,  65, 21 }, arialBold(13),   none,      blue,     "Race",               "Plot Race Checkpoints", None },
    ControlRow { "optOther",   Option, "Frame3", {   8,  48,  73, 23 }, arial(13),       none,      cyan,     "Other",              "Plot Non-Race Checkpoints", None },
    ControlRow { "cmdNew",     Button, nullptr,  { 440, 256,  89, 25 }, arialBold(13),   none,      none,     "NEW",                nullptr, None },
};

// Legend lines: a bracket from the count line to each legend label.
inline constexpr std::array lines {
    //       name     from       to         colour
    LineRow { "Line1",  8, 136,   8, 120, blue },
    LineRow { "Line2", 16, 120,   8, 120, blue },
    LineRow { "Line3", 24, 136,  24, 128, cyan },
    LineRow { "Line4", 24, 128,  88, 128, cyan },
};
// clang-format on

} // namespace layout

} // namespace orvanel
