#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/orvanel.png, docs/track_map.png, docs/route_panel.png, docs/lay_tool.png and
# docs/driver_view.png: builds the program, runs it in an X server of its own (Xvfb) over a
# generated height map (a valley with a road), plots a few race and non-race gates through the
# keyboard and the mouse, and grabs the window, then the track map beside it with a few more
# gates placed on the road from the map, then the map window with the route panel opened beside
# the map (Ctrl+R) and its first finding chosen; then, over a fresh track, the Lay tool drawing a
# line along the road; last, over a track up the road, the driver's view (Ctrl+D) at race gate 9.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default build/screenshot)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/screenshot}"
out="$root/docs/orvanel.png"
map_out="$root/docs/track_map.png"
route_out="$root/docs/route_panel.png"
lay_out="$root/docs/lay_tool.png"
driver_out="$root/docs/driver_view.png"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvanel window_grab window_close >/dev/null

# shellcheck source=../tests/qt/x11_test.sh
source "$root/tests/qt/x11_test.sh"
orvanel="$build/bin/orvanel" grab="$build/bin/window_grab"

# Wide enough for the track map beside the main window.
XVFB_SCREEN=1280x800x24 start_xvfb
python3 "$root/scripts/make-height-map.py" "$work/valley.png"
start_program --heightmap "$work/valley.png"
window="$(require_window Orvanel 30 'no window "Orvanel" appeared')"
xdotool windowfocus --sync "$window"

keys() { xdotool key --delay 20 "$@"; }
text() { xdotool type --delay 20 "$1"; }
# A click on a list mode option; Tab then goes on to X1val.
choose() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    keys Tab
}

# One gate: the four inputs, each reached with Tab, which selects the old text; then Enter.
# The first gate starts in X1val, which has the focus when the window opens.
gate() {
    text "$1"
    keys Tab
    text "$2"
    keys Tab
    text "$3"
    keys Tab
    text "$4"
    keys Return
    keys Tab Tab # past the object type group, back to X1val
}

gate 12.5 40 90 128
gate 30 52.25 45 131
gate 61 80.5 120 140
choose 478 227 # Other
gate 100 20 200 96
gate 140.75 35 315 90
choose 478 194 # back to Race
gate 75 101 135 150
# The last keys have been handled when the last gate's marker is drawn and Tab, after it, has
# selected all of X1val.
wait_until shows_colours "$window" "499,70 192 0 0 marker at 135" "40,51 48 140 198 X1val selected" \
    || { echo "the window did not come to its last state" >&2; exit 1; }

mkdir -p "$(dirname "$out")"
"$grab" "$window" "$out"

# The track map; the main window made as tall as the map, the two side by side from the
# screen's corner.
keys ctrl+m
map="$(wait_for_window "Track map" 10)"
size() { xwininfo -id "$1" | awk -v f="$2" '$0 ~ "  " f ":" { print $2 }'; }
map_width="$(size "$map" Width)"
map_height="$(size "$map" Height)"
xdotool windowsize --sync "$window" 530 "$map_height" windowmove --sync "$window" 0 0
xdotool windowmove --sync "$map" 530 0
# Gates across the road, placed from the map: a press takes the left post and the grey level
# there, a drag to the right the heading 90, and Enter plots. They stand on the ground; the
# typed gates above mostly do not, and carry the warning rings.
xdotool windowfocus --sync "$map"
for y in 30 78 126 174 222; do
    x="$(awk -v y="$y" 'BEGIN { printf "%d", 2 * (128 + 34 * sin(y / 37) + 8 * sin(y / 11) - 2.5) }')"
    xdotool mousemove --window "$map" "$x" $((2 * y)) mousedown 1 \
        mousemove --window "$map" $((x + 20)) $((2 * y)) mouseup 1
    keys Return
done
# A press on the map sets the next gate's left post: it is drawn dashed there.
xdotool mousemove --window "$map" 300 330 click 1
xdotool mousemove 1200 700
# Drawn, and the status line (the window's last line, under the tools) written.
status_written() {
    local points=() x
    for x in $(seq 2 2 120); do points+=("$x,$((map_height - 10))"); done
    "$grab" "$map" - "${points[@]}" 2>/dev/null | cut -d' ' -f2- | grep -q "^[0-9] [0-9]* [0-9]*\$"
}
wait_until shows_colours "$map" "304,330 0 0 255 next gate's dashed line" \
    || { echo "the track map did not come to its last state: $seen" >&2; exit 1; }
wait_until status_written || { echo "the track map has no status line" >&2; exit 1; }
root="$(xwininfo -root | awk '/Window id:/ { print $4 }')"
"$grab" "$root:$((530 + map_width))x$map_height" "$map_out"

# The route panel beside the map: Ctrl+R widens the map window by the panel, whose check lists
# the findings; a click on the first one rings its gate on the map in yellow.
xdotool windowfocus --sync "$map"
keys ctrl+r
widened() { [ "$(size "$map" Width)" != "$map_width" ]; }
wait_until widened || { echo "Ctrl+R did not open the route panel" >&2; exit 1; }
# The panel stands right of the map (512 pixels at zoom 2); its first row is 32 pixels down.
xdotool mousemove --window "$map" 600 32 click 1
xdotool mousemove 1200 700
wait_until shows_colours "$map" "900,32 48 141 199 the chosen row" \
    || { echo "the route panel did not come to its last state: $seen" >&2; exit 1; }
"$grab" "$map" "$route_out"
# The plotted gates are unsaved changes, so the close button would ask first; SIGTERM ends the
# program at once without asking.
kill "$app_pid"
wait "$app_pid" || true
app_pid=""
# The Lay tool over a fresh track: five points clicked along the road, the pointer on towards
# the next; the line, its leg to the pointer and the gates it would lay are drawn dashed.
start_program --heightmap "$work/valley.png"
window="$(require_window Orvanel 30 'no window "Orvanel" appeared')"
map="$(require_window "Track map" 10 '--heightmap opened no window "Track map"')"
xdotool windowfocus --sync "$map"
keys l
road() { awk -v y="$1" 'BEGIN { printf "%d", 2 * (128 + 34 * sin(y / 37) + 8 * sin(y / 11)) }'; }
for y in 12 50 88 126 164; do
    xdotool mousemove --window "$map" "$(road "$y")" $((2 * y)) click 1
done
xdotool mousemove --window "$map" "$(road 200)" 400
# The last point's mark drawn in the line's colour (pink: red and blue high, green lower).
point_drawn() {
    local x points=() dx dy
    x="$(road 164)"
    for dx in -2 -1 0 1 2; do
        for dy in -2 -1 0 1 2; do points+=("$((x + dx)),$((328 + dy))"); done
    done
    "$grab" "$map" - "${points[@]}" 2>/dev/null | cut -d' ' -f2- |
        awk '$1 >= 200 && $3 >= 200 && $2 < 180 { found = 1 } END { exit !found }'
}
wait_until point_drawn || { echo "the Lay tool drew no line" >&2; exit 1; }
wait_until status_written || { echo "the track map has no status line" >&2; exit 1; }
"$grab" "$map" "$lay_out"
kill "$app_pid"
wait "$app_pid" || true
app_pid=""

# The driver's view over the sample track, in a second run: race gates across the road every 16
# rows from the bottom of the map up, each on the ground at its left post. Ctrl+D in the map
# opens the view at race gate 1; Right eight times steps to race gate 9, and the height factor
# 2, typed into its box, makes the valley read.
python3 - "$(dirname "$0")/make-height-map.py" "$work/track.chk" <<'PY'
import runpy
import sys
import types

valley = types.SimpleNamespace(**runpy.run_path(sys.argv[1], run_name="valley"))
banners = ["BANNER3 CHKPOLE", "BANNER2 CHKPOLE", "BANNER1 CHKPOLE"]
lines = []
for i, y in enumerate(range(240, 15, -16)):
    x = round(valley.road_x(y), 3) - 2.5
    label = "BANNERS STRPOLE" if i == 0 else banners[(i - 1) % 3]
    elevation = round(valley.ground(int(x), y) / 16, 2)
    lines.append("%07.3f %07.3f  %07.3f %07.3f  %05.2f %s" % (x, y, x + 5, y, elevation, label))
with open(sys.argv[2], "w", newline="") as out:
    out.write("%d 0\r\n" % len(lines) + "".join(line + "\r\n" for line in lines) + "\r\n")
PY
start_program --heightmap "$work/valley.png" "$work/track.chk"
window="$(require_window Orvanel 30 'no window "Orvanel" appeared')"
xdotool windowfocus --sync "$window"
keys ctrl+m
map="$(wait_for_window "Track map" 10)"
xdotool windowfocus --sync "$map"
keys ctrl+d
view="$(wait_for_window "Race gate 1 of 15" 10)" || { echo "Ctrl+D opened no driver's view" >&2; exit 1; }
xdotool windowmove --sync "$view" 0 0
xdotool windowfocus --sync "$view"
keys Right Right Right Right Right Right Right Right
view_at() { [ "$(xdotool getwindowname "$view")" = "Race gate 9 of 15" ]; }
wait_until view_at || { echo "the driver's view did not reach race gate 9" >&2; exit 1; }
# The height factor's box stands right of its caption under the view.
xdotool mousemove --window "$view" 312 553 click 1
keys ctrl+a
text 2
xdotool mousemove 1200 790
# The box takes the typed value at once; the picture is painted anew after it.
sleep 1
"$grab" "$view" "$driver_out"
kill "$app_pid"
wait "$app_pid" || true
app_pid=""
echo "wrote $out, $map_out, $route_out, $lay_out and $driver_out"
