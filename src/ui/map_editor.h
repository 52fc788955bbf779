// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor.h"
#include "map/ground_marks.h"
#include "map/map_zoom.h"
#include "map/track_map.h"
#include "map_tool.h"
#include "route/route_check.h"
#include "track_height_map.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvanel {

// What a view of the map has to show again after one user action: each cause a flag, all the
// causes of the action in one update.
enum class MapUpdate : unsigned {
    None = 0,
    Layer = 1u << 0, // the gates, a selection, the height map or the marks: drawn anew
    Appended
    = 1u << 1, // one gate added at the end of a list (appendedGate()), drawn over what is kept
    Zoom = 1u << 2, // the view's size changed, and with it everything drawn
    NextGate = 1u << 3, // the gate Plot would add now
    Preview = 1u << 4, // what the current tool shows
    Tool = 1u << 5, // another tool was chosen
    Route = 1u << 6, // the route was shown or hidden
    RouteMarks = 1u << 7, // the route's findings, and with them its marks
    RouteChosen = 1u << 8, // the gate chosen from the route
    Status = 1u << 9, // the status line
};

constexpr MapUpdate operator|(MapUpdate a, MapUpdate b)
{
    return static_cast<MapUpdate>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr MapUpdate operator&(MapUpdate a, MapUpdate b)
{
    return static_cast<MapUpdate>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr MapUpdate operator~(MapUpdate a)
{
    return static_cast<MapUpdate>(~static_cast<unsigned>(a));
}
constexpr MapUpdate &operator|=(MapUpdate &a, MapUpdate b)
{
    return a = a | b;
}
// Whether the update has any of the causes.
constexpr bool has(MapUpdate update, MapUpdate causes)
{
    return (update & causes) != MapUpdate::None;
}
// What is drawn over the kept picture of the gates.
inline constexpr MapUpdate mapOverlay = MapUpdate::NextGate | MapUpdate::Preview | MapUpdate::Tool
    | MapUpdate::Route | MapUpdate::RouteMarks | MapUpdate::RouteChosen;

// What a right-click asks the window to open.
enum class MapMenu { None, Popup, GroundMenu };

// The map's logic without the map, as Editor is the main window's: owns the zoom, the track's
// height map, the gates of both lists and their marks against the height map, the tools, the
// pointer and the status line, and offers every map action as a method on view coordinates
// (pixels of the whole map at the zoom, from its top-left corner). Tests and the map window
// drive the map only through it.
class MapEditor : public MapToolHost
{
public:
    enum class Tool { Place, Edit, Lay };

    // plot runs Plot as the main window's Enter does; none runs the editor's own.
    MapEditor(Editor &editor, Prompts &prompts, TrackHeightMap::ImageDecoder decoder,
        std::function<void()> plot = {});
    ~MapEditor();
    MapEditor(const MapEditor &) = delete;
    MapEditor &operator=(const MapEditor &) = delete;

    Editor &editor() override { return m_editor; }
    EditorState &state() { return m_editor.state(); }
    const TrackMap &trackMap() const override { return m_map; }
    const MapZoom &zoom() const override { return m_zoom; }
    const GroundMarks &marks() const { return m_marks; }
    // Nothing when no height map is loaded.
    const HeightMap *heightMap() const override { return m_heightMap.heightMap(); }
    // One more after every load and clear, so a view knows when its picture of it is old.
    int heightMapGeneration() const { return m_heightMapGeneration; }

    // The mouse and the keys. A press, drag and release of the left button go to the tool.
    void press(ViewPoint at);
    void drag(ViewPoint at);
    void release(ViewPoint at);
    // The second press of a double click of the left button, in place of its press.
    void doubleClick(ViewPoint at);
    // The window opens what comes back; a gate of the list that takes input is selected first.
    MapMenu rightClick(ViewPoint at);
    // The pointer over the view, without a button; leave when it has left it.
    void hover(ViewPoint at);
    void leave();
    // Whether the map took the key.
    bool key(MapKey key);
    // A move narrower than this many pixels (across plus down) after a press is no drag.
    void setDragDistance(int pixels) { m_dragDistance = pixels; }
    int dragDistance() const override { return m_dragDistance; }

    Tool tool() const { return m_tool; }
    const MapTool &currentTool() const { return *m_tools[toolSlot(m_tool)]; }
    void chooseTool(Tool tool);
    // The Lay tool's spacing between gates, in cells (4 to 128).
    int laySpacing() const;
    void setLaySpacing(int cells);

    // Each returns whether the zoom changed; it stays within 1 to 4.
    bool setZoom(int zoom);
    bool zoomIn() { return setZoom(m_zoom.zoom() + 1); }
    bool zoomOut() { return setZoom(m_zoom.zoom() - 1); }
    // A wheel turn in eighths of a degree: a zoom step per whole notch, the rest kept for the
    // next turn (touchpads send parts of one). Whether the zoom changed.
    bool wheel(int angleDelta);

    // The height map: loaded from a file or the open dialog, or cleared.
    bool loadHeightMap(const std::string &path);
    bool loadHeightMapFromDialog();
    void clearHeightMap();
    // A height map made in memory (a generated ground), as a load would leave it.
    void useHeightMap(HeightMap map);
    bool canClearHeightMap() const { return heightMap() != nullptr; }
    // "Put gates on the ground": each gate of the list that takes input that stands off the
    // ground gets the ground's elevation at its left post, in one undo step.
    bool canPutGatesOnGround() const;
    void putGatesOnGround();

    // The map point under the pointer while it is over the view.
    const std::optional<MapPoint> &pointer() const { return m_pointer; }
    // The gate of the last Appended update.
    const GateRef &appendedGate() const { return m_appended; }
    // The tool's name, where the pointer is, the grey level there, a note of the tool, the gates
    // off the ground and the entries not drawn, each left out when it has nothing to say.
    std::string statusLine() const;
    // The tooltip of the gate under a point; empty where there is none.
    std::string gateTip(ViewPoint at) const;
    // The gate the current tool would leave, drawn dashed.
    std::optional<GateGeometry> preview() const { return currentTool().preview(); }
    // The line and gates the current tool draws dashed; nothing for none.
    const ToolSketch *sketch() const { return currentTool().sketch(); }

    // The route's check: its rows, the gate chosen from it and its marks on the map, over the
    // route model, which is built when the check is first shown.
    RouteCheck &routeCheck() { return m_routeCheck; }
    const RouteCheck &routeCheck() const { return m_routeCheck; }
    // While the route is shown, the map marks the gates with findings, a gate's tooltip gives
    // their notes and the gate chosen from the check is highlighted.
    void showRoute(bool shown);
    void toggleRoute() { showRoute(!m_routeCheck.shown()); }
    // A gate chosen from the check or the profile: selected in its list when that list takes
    // input, and highlighted on the map either way.
    void chooseRouteGate(GateRef gate);
    Prompts &prompts() { return m_prompts; }

    // The gate's entry in the list that takes input, rewritten and selected, after a snapshot
    // taken as Replace takes it. Counters, count line and fields stay as they are.
    bool rewriteEntry(MapList list, int index, const std::string &line) override;
    // Whether the list takes input, so that its gates can be edited.
    bool takesInput(MapList list) const override { return m_map.currentList() == list; }
    GateList &gateList(MapList list) override;
    // What the tools write into the status line; empty for nothing.
    void setToolNote(std::string note) override;
    void runPlot() override;
    // How the window runs one action of the user's (what it does after each); none runs the
    // steps alone.
    using ActionRunner = std::function<void(const std::function<void()> &)>;
    void setActionRunner(ActionRunner run) { m_runAction = std::move(run); }
    void runAction(const std::function<void()> &steps) override;
    // Something a tool shows changed.
    void toolChanged() override { notify(MapUpdate::Preview); }

    // Once per user action, with all its causes; a change made outside any action is told at
    // once.
    Signal<MapUpdate> changed;

private:
    static std::size_t toolSlot(Tool tool) { return static_cast<std::size_t>(tool); }
    void heightMapChanged();
    // A cause of the update the current action sends when it ends.
    void notify(MapUpdate update);
    void flush();
    MapTool &tool(Tool which) { return *m_tools[toolSlot(which)]; }

    Editor &m_editor;
    Prompts &m_prompts;
    std::function<void()> m_plot;
    ActionRunner m_runAction;
    MapZoom m_zoom;
    TrackHeightMap m_heightMap;
    TrackMap m_map;
    GroundMarks m_marks;
    std::unique_ptr<MapTool> m_tools[3];
    Tool m_tool = Tool::Place;
    std::optional<MapPoint> m_pointer;
    std::optional<GateRef> m_hovered;
    std::string m_toolNote;
    GateRef m_appended { MapList::Race, -1 };
    int m_dragDistance = 10;
    int m_wheelRest = 0;
    int m_heightMapGeneration = 0;
    MapUpdate m_pending = MapUpdate::None;
    // After the height map and the lists it follows, so it ends before them.
    RouteCheck m_routeCheck;
    // Last, so they end first.
    Connections m_subscriptions;
};

} // namespace orvanel
