// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_editor.h"

#include "core/undo.h"
#include "edit_tool.h"
#include "lay_tool.h"
#include "map/entry_rewrite.h"
#include "place_tool.h"

#include <cmath>
#include <utility>
#include <vector>

namespace orvanel {

namespace {

// Runs the map's side of the editor: pointer and key input goes to the current tool, and a gate
// edit comes back through rewriteEntry into the editor's own lists. The list's signal then updates
// the ground marks and the hovered gate before changed is emitted, so views read settled values.
// The value sent with changed tells a view how much to redraw. The height map and the route feed
// the same signal.
std::string notDrawnText(int count)
{
    if (count == 0)
        return {};
    return count == 1 ? "1 entry not drawn" : std::to_string(count) + " entries not drawn";
}

} // namespace

MapEditor::MapEditor(Editor &editor, Prompts &prompts, TrackHeightMap::ImageDecoder decoder,
    std::function<void()> plot)
    : m_editor(editor)
    , m_prompts(prompts)
    , m_plot(std::move(plot))
    , m_heightMap(prompts, std::move(decoder))
    , m_map(editor.state())
    , m_routeCheck(
          editor.state(), [this] { return heightMap(); }, &m_heightMap.changed,
          [this](MapList list) { return takesInput(list); })
{
    m_tools[toolSlot(Tool::Place)] = std::make_unique<PlaceTool>(*this);
    m_tools[toolSlot(Tool::Edit)] = std::make_unique<EditTool>(*this);
    m_tools[toolSlot(Tool::Lay)] = std::make_unique<LayTool>(*this);
    m_marks.reset(heightMap(), m_map);

    // Connected after the track map's own subscriptions, so its layers have followed the change.
    EditorState &s = editor.state();
    for (const MapList which : { MapList::Race, MapList::Other }) {
        GateList &list = gateList(which);
        m_subscriptions += list.changed.connect([this, which](ListChange change) {
            m_marks.apply(heightMap(), m_map, which, change);
            if (m_pointer)
                m_hovered = m_map.gateAt(m_zoom, m_zoom.toView(*m_pointer));
            if (change.kind == ListChange::Kind::Appended
                && change.index == gateList(which).size() - 1
                && !has(m_pending, MapUpdate::Appended)) {
                // As Plot adds a gate: a view draws it over what it keeps.
                m_appended = { which, change.index };
                notify(MapUpdate::Appended);
                return;
            }
            notify(MapUpdate::Layer);
        });
    }
    m_subscriptions += m_map.changed.connect([this](MapChange change) {
        if (change == MapChange::NextGate)
            notify(MapUpdate::NextGate);
    });
    // The list that takes input decides what Edit may touch and what the ground menu offers.
    m_subscriptions += s.optRace.changed.connect([this] {
        tool(m_tool).cancel();
        notify(MapUpdate::Status);
    });
    m_subscriptions += m_heightMap.changed.connect([this] { heightMapChanged(); });
    // The marks follow the findings; the lists' and the ground's own updates come first.
    m_subscriptions += m_routeCheck.changed.connect([this] {
        if (m_routeCheck.shown())
            notify(MapUpdate::RouteMarks);
    });
    m_subscriptions += m_routeCheck.gateChosen.connect([this](GateRef gate) {
        const Editor::Action action(m_editor);
        if (takesInput(gate.list))
            m_editor.selectRow(gateList(gate.list), gate.index);
        notify(MapUpdate::RouteChosen);
    });
    m_subscriptions += m_editor.actionEnded.connect([this] { flush(); });
}

MapEditor::~MapEditor() = default;

GateList &MapEditor::gateList(MapList list)
{
    return orvanel::gateList(state(), list);
}

void MapEditor::runPlot()
{
    if (m_plot)
        m_plot();
    else
        m_editor.plot();
}

void MapEditor::runAction(const std::function<void()> &steps)
{
    if (m_runAction)
        m_runAction(steps);
    else
        steps();
}

int MapEditor::laySpacing() const
{
    return static_cast<const LayTool &>(*m_tools[toolSlot(Tool::Lay)]).spacing();
}

void MapEditor::setLaySpacing(int cells)
{
    const Editor::Action action(m_editor);
    static_cast<LayTool &>(tool(Tool::Lay)).setSpacing(cells);
}

void MapEditor::doubleClick(ViewPoint at)
{
    const Editor::Action action(m_editor);
    tool(m_tool).doubleClick(at);
}

void MapEditor::press(ViewPoint at)
{
    const Editor::Action action(m_editor);
    tool(m_tool).press(at);
}

void MapEditor::drag(ViewPoint at)
{
    const Editor::Action action(m_editor);
    hover(at);
    tool(m_tool).drag(at);
}

void MapEditor::release(ViewPoint at)
{
    const Editor::Action action(m_editor);
    tool(m_tool).release(at);
}

MapMenu MapEditor::rightClick(ViewPoint at)
{
    const Editor::Action action(m_editor);
    const auto hit = m_map.gateToEdit(m_zoom, at);
    if (!hit)
        return MapMenu::GroundMenu;
    // As over the lists: only the enabled list takes it.
    GateList &list = gateList(hit->list);
    if (!m_editor.mayOpenPopup(list))
        return MapMenu::None;
    m_editor.selectRow(list, hit->index);
    return MapMenu::Popup;
}

void MapEditor::hover(ViewPoint at)
{
    const Editor::Action action(m_editor);
    m_pointer = m_zoom.toMap(at);
    m_hovered = m_map.gateAt(m_zoom, at);
    // A tool that draws to the pointer draws again; else only the status line is new.
    notify(tool(m_tool).hover(at) ? MapUpdate::Preview | MapUpdate::Status : MapUpdate::Status);
}

void MapEditor::leave()
{
    const Editor::Action action(m_editor);
    m_pointer.reset();
    m_hovered.reset();
    notify(MapUpdate::Status);
}

bool MapEditor::key(MapKey key)
{
    const Editor::Action action(m_editor);
    return tool(m_tool).key(key);
}

void MapEditor::chooseTool(Tool which)
{
    const Editor::Action action(m_editor);
    if (which == m_tool)
        return;
    tool(m_tool).putDown();
    m_tool = which;
    m_toolNote.clear();
    notify(MapUpdate::Tool);
}

void MapEditor::setToolNote(std::string note)
{
    if (note == m_toolNote)
        return;
    m_toolNote = std::move(note);
    notify(MapUpdate::Status);
}

bool MapEditor::setZoom(int zoom)
{
    const Editor::Action action(m_editor);
    if (!m_zoom.setZoom(zoom))
        return false;
    // A drag's press was in pixels of the old zoom.
    tool(m_tool).cancel();
    notify(MapUpdate::Zoom);
    return true;
}

bool MapEditor::wheel(int angleDelta)
{
    constexpr int notch = 120;
    m_wheelRest += angleDelta;
    // Partial turns add up: three deltas of 50 give one step at the third and leave 30. The
    // division truncates towards zero, so turning the other way works alike with a negative rest.
    // The steps are used up even when setZoom refuses the new level.
    const int steps = m_wheelRest / notch;
    m_wheelRest -= steps * notch;
    return steps != 0 && setZoom(m_zoom.zoom() + steps);
}

bool MapEditor::loadHeightMap(const std::string &path)
{
    const Editor::Action action(m_editor);
    return m_heightMap.loadFile(path);
}

bool MapEditor::loadHeightMapFromDialog()
{
    const Editor::Action action(m_editor);
    return m_heightMap.loadFromDialog();
}

void MapEditor::clearHeightMap()
{
    const Editor::Action action(m_editor);
    m_heightMap.clear();
}

void MapEditor::useHeightMap(HeightMap map)
{
    const Editor::Action action(m_editor);
    m_heightMap.set(std::move(map));
}

void MapEditor::heightMapChanged()
{
    ++m_heightMapGeneration;
    m_marks.reset(heightMap(), m_map);
    notify(MapUpdate::Layer);
}

bool MapEditor::canPutGatesOnGround() const
{
    // Gates of the other list do not count, since putGatesOnGround works on the current list
    // alone.
    return heightMap() && m_marks.offCount(m_map.currentList()) > 0;
}

void MapEditor::putGatesOnGround()
{
    const Editor::Action action(m_editor);
    const HeightMap *ground = heightMap();
    if (!ground)
        return;
    const MapList which = m_map.currentList();
    GateList &list = gateList(which);
    const auto &gates = m_map.layer(which).gates();
    std::vector<std::pair<int, std::string>> lines;
    for (int i = 0; i < list.size(); ++i) {
        const GroundCheck *check = m_marks.check(which, i);
        if (!check || !check->off())
            continue;
        const GateGeometry &gate = *gates[static_cast<std::size_t>(i)];
        const auto grey = ground->greyAt(gate.left.x, gate.left.y);
        if (!grey)
            continue;
        if (auto line = groundedEntry(list.at(i), *grey); line && *line != list.at(i))
            lines.emplace_back(i, std::move(*line));
    }
    if (lines.empty())
        return;
    // One snapshot for all of them: one Undo puts every gate back.
    which == MapList::Race ? RaceUndoPrep(state()) : OtherUndoPrep(state());
    for (auto &[index, line] : lines)
        list.replace(index, std::move(line));
}

bool MapEditor::rewriteEntry(MapList which, int index, const std::string &line)
{
    const Editor::Action action(m_editor);
    GateList &list = gateList(which);
    if (!takesInput(which) || index < 0 || index >= list.size())
        return false;
    if (list.at(index) != line) {
        // As Replace takes it, so the one-step Undo puts the entry back.
        which == MapList::Race ? RaceUndoPrep(state()) : OtherUndoPrep(state());
        list.replace(index, line);
    }
    list.select(index);
    return true;
}

std::string MapEditor::statusLine() const
{
    std::vector<std::string> parts { currentTool().name() };
    if (m_pointer) {
        // Where the pointer is, as a press there would write it.
        const int z = m_zoom.zoom();
        parts.push_back("X " + m_zoom.fieldText(m_pointer->x * z) + "  Y "
            + m_zoom.fieldText(m_pointer->y * z));
        if (const HeightMap *ground = heightMap()) {
            if (const auto grey = ground->greyAt(m_pointer->x, m_pointer->y))
                parts.push_back("Grey " + std::to_string(*grey));
        }
    }
    // In Edit, the word on a hovered gate of the other list takes the place of the tool's own
    // note.
    if (m_tool == Tool::Edit && m_hovered && !takesInput(m_hovered->list))
        parts.push_back(EditTool::otherListNote(m_hovered->list));
    else if (!m_toolNote.empty())
        parts.push_back(m_toolNote);
    if (heightMap() && m_marks.offCount() > 0)
        parts.push_back(offGroundCountText(m_marks.offCount()));
    if (const std::string notDrawn = notDrawnText(m_map.notDrawn()); !notDrawn.empty())
        parts.push_back(notDrawn);
    std::string line;
    for (const std::string &part : parts) {
        if (!line.empty())
            line += "    ";
        line += part;
    }
    return line;
}

std::string MapEditor::gateTip(ViewPoint at) const
{
    const auto hit = m_map.gateAt(m_zoom, at);
    if (!hit)
        return {};
    std::string tip(std::string_view(GateName(*hit, true)));
    tip += ": " + m_map.list(hit->list).at(hit->index);
    if (const GroundCheck *check = m_marks.check(hit->list, hit->index); check && check->off()) {
        tip += '\n' + check->text() + '\n';
        if (!takesInput(hit->list))
            tip += hit->list == MapList::Race ? "In Race mode, " : "In Other mode, ";
        tip += "\"Put gates on the ground\" on the map's menu sets it on the ground";
    }
    if (const std::string notes = m_routeCheck.notes({ hit->list, hit->index }); !notes.empty())
        tip += '\n' + notes;
    return tip;
}

void MapEditor::showRoute(bool shown)
{
    const Editor::Action action(m_editor);
    if (m_routeCheck.show(shown))
        notify(MapUpdate::Route);
}

void MapEditor::chooseRouteGate(GateRef gate)
{
    m_routeCheck.choose(gate);
}

void MapEditor::notify(MapUpdate update)
{
    m_pending |= update;
    if (!m_editor.inAction())
        flush();
}

void MapEditor::flush()
{
    if (m_pending == MapUpdate::None)
        return;
    changed.emit(std::exchange(m_pending, MapUpdate::None));
}

} // namespace orvanel
