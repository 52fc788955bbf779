// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// Where a key or mouse action works.
enum class HelpPlace { BothWindows, MainWindow, TrackMap, DriverView };

enum class HelpInput { Key, Mouse };

// One row of the help: the keys (or the mouse action) that do one thing, in one place. Several
// keys of one row are separated by ", ". The help window, the README's "Keyboard" section and
// the manual page's KEYS section each list exactly these rows' entries.
struct HelpRow
{
    HelpPlace place;
    HelpInput input;
    const char *keys;
    const char *action;
};

// clang-format off
inline constexpr std::array helpRows {
    //       place                   input             keys                        what it does
    HelpRow { HelpPlace::BothWindows, HelpInput::Key,   "Ctrl+O",                   "Load a checkpoint file, as LOAD does." },
    HelpRow { HelpPlace::BothWindows, HelpInput::Key,   "Ctrl+S",                   "Save the track, as SAVE does." },
    HelpRow { HelpPlace::BothWindows, HelpInput::Key,   "Ctrl+N",                   "Start a new track, as NEW does: it asks first." },
    HelpRow { HelpPlace::BothWindows, HelpInput::Key,   "Ctrl+Q",                   "Quit, as the main window's close button does: changes that are not saved are asked about first." },
    HelpRow { HelpPlace::BothWindows, HelpInput::Key,   "F1",                       "Open the help window, Orvanel Help." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Key,   "Enter",                    "Plot: work out the gate from the fields and add its entry to the list." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Key,   "Tab, Shift+Tab",           "Go through X1, Y1, Angle, Z Value and the object type." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Key,   "Ctrl+M",                   "Open the track map beside the window, or bring it back." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Mouse, "Right-click on a list",    "Open the lists' menu: Undo, Delete, Replace and Insert." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Mouse, "Right-click on the compass square", "Open its menu: the track map, the height map's entries and About Orvanel." },
    HelpRow { HelpPlace::MainWindow,  HelpInput::Mouse, "Drop a checkpoint file",   "Load it, as LOAD does." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Enter",                    "Plot, as in the main window. Lay tool: lay the gates along the line." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "P",                        "Choose the Place tool." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "E",                        "Choose the Edit tool." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "L",                        "Choose the Lay tool." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Ctrl+plus, Ctrl+minus",    "Zoom in or out, from 1 to 4 pixels a cell." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Ctrl+R",                   "Show or hide the route panel: the check of the race route and its elevation profile." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Ctrl+D",                   "Open the driver's view: the track seen from the driver's seat at a race gate." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Menu, Shift+F10",          "Open the menu that a right-click opens: over the selected gate when it is in view, else over empty ground at the middle of the view." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Left, Right, Up, Down",    "Edit tool: move the selected gate by a cell." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Delete",                   "Edit tool: delete the selected gate." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "F",                        "Edit tool: turn the selected gate about: its posts swap places." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Backspace",                "Lay tool: take the line's last point back." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Key,   "Esc",                      "Edit tool: stop a drag and leave the gate where it was. Lay tool: drop the line." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Left press and drag",      "Place tool: the press sets the left post (and, with a height map, the Z value to the ground there), a drag from it the heading. Edit tool: drag a left post to move a gate, a right post to turn it. Lay tool: a click adds a point to the line." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Double-click",             "Lay tool: add the last point and lay the gates along the line." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Right-click",              "On a gate's left post: select its entry and open the lists' menu. On empty ground: the map's menu, with the height map's entries and Save image." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Wheel",                    "Zoom about the cell under the pointer, a step a notch." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Middle drag",              "Move the map in its window." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Drop a height map file",   "Load it as the track's height map." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Click a row of the check", "Select its gate in its list, when the list takes input, and ring it on the map." },
    HelpRow { HelpPlace::TrackMap,    HelpInput::Mouse, "Click a dot of the profile", "Select that gate, as a row of the check does." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Key,   "Right, Page Down",         "Go to the next race gate." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Key,   "Left, Page Up",            "Go to the previous race gate." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Key,   "Home, End",                "Go to the first or the last race gate." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Key,   "Space",                    "Play the fly-through along the route, or pause it." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Mouse, "Left drag",                "Look around: across turns the view, up and down tilts it, until the next gate." },
    HelpRow { HelpPlace::DriverView,  HelpInput::Mouse, "Right-click",              "The view's menu, with Save image." },
};

// The route check's findings, by the name its rows' tooltips give.
struct FindingHelp
{
    const char *name;
    const char *meaning;
};

inline constexpr std::array findingHelp {
    FindingHelp { "Facing",         "The gate faces away from the route: the way to the next race gate makes an angle of more than 90° with forward (the last gate: the way into it)." },
    FindingHelp { "Stacked gates",  "Two gates whose posts are each less than 1 cell from a post of the other." },
    FindingHelp { "Crossing gates", "The lines between the posts of two gates cross." },
    FindingHelp { "Crossing route", "Two stretches of the route between race gates cross, other than two that follow each other." },
    FindingHelp { "Start pole",     "The race list does not begin with a start pole, or a start pole stands at another place." },
    FindingHelp { "Not drawn",      "An entry whose posts are not numbers on the map: the map and the route leave it out." },
    FindingHelp { "Off the ground", "With a height map: a post more than 1/16 above or below the ground." },
    FindingHelp { "Buried leg",     "With a height map: the ground rises more than 1/16 above the straight line between two race gates." },
};
// clang-format on

// "Both windows", "Main window", "Track map", "Driver's view".
const char *helpPlaceName(HelpPlace place);

// The entries of a row: its keys, one each, or its mouse action.
std::vector<std::string> helpEntries(const HelpRow &row);

} // namespace orvanel
