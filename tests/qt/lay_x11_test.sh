#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The map's Lay tool in the real program under its own X server, with real keys and clicks:
# over a height map with a valley, L, four clicks along the valley floor and Enter lay the race
# route; Ctrl+R opens the route panel, whose check reads "No findings" over the accessibility
# bus. Undo from the list's popup takes the whole run back, and Save through the real dialog
# writes the track as it was loaded.
#
#   lay_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
grab="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

file_holds() { [ -f "$1" ] && cmp -s "$2" "$1"; }

# A valley whose floor, grey 80 and 20 cells wide, follows the line through the four points
# clicked below; its sides rise 4 grey levels a cell.
python3 - "$work/valley.pgm" <<'PY'
import math, sys
points = [(40, 60), (100, 90), (160, 90), (220, 150)]
def distance(px, py):
    best = math.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
    return best
cells = bytes(min(255, int(80 + 4 * max(0, distance(x + 0.5, y + 0.5) - 10)))
              for y in range(256) for x in range(256))
open(sys.argv[1], "wb").write(b"P5\n256 256\n255\n" + cells)
PY
# One non-race gate high on the ridge, on the ground there, far from the route.
printf '%s\r\n' "0 1" "020.000 230.000  025.000 230.000  15.94 BANNER3 CHKPOLE" "" >"$work/ridge.chk"

XVFB_SCREEN=1600x900x24 start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_accessibility_bus || fail "the accessibility bus did not start"

# The dialog starts in the work folder, where the file is saved.
cd "$work"
XDG_CONFIG_HOME="$work/config" start_program --heightmap "$work/valley.pgm" "$work/ridge.chk"
main="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1
map="$(require_window "Track map" 10 '--heightmap opened no window "Track map"')" || exit 1

# At zoom 2 the map's cell (x, y) is the view's pixel (2x, 2y). Gate 4 of the line stands at
# the straight's start, its left post at (128.918, 87.5).
gate4=257,175
blue="0 0 255"
pixel_is "$map" "$gate4" "80 80 80" || fail "the valley floor is not drawn at $gate4"

xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers l
for point in "80 120" "200 180" "320 180" "440 300"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$map" $point click 1
done
xdotool key --clearmodifiers Return
if wait_until pixel_is "$map" "$gate4" "$blue"; then
    echo "ok   Enter laid the gates along the line"
else
    fail "no gate laid at $gate4: $(pixel "$map" "$gate4")"
fi

xdotool key --clearmodifiers ctrl+r
if heard="$(timeout 60 /usr/bin/python3 "$here/atspi_names.py" Orvanel 30 \
    "list item:No findings" 2>&1)"; then
    echo "ok   the route panel's check: $heard"
else
    fail "the route panel does not read \"No findings\":"$'\n'"$heard"
fi

# Undo from the race list's popup takes every laid gate back at once.
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 200 166 click 3
if wait_until popup_open; then
    xdotool key --clearmodifiers u
else
    fail "no popup over the race list"
fi
wait_until pixel_is "$map" "$gate4" "80 80 80" || fail "Undo left the gate at $gate4"

xdotool mousemove --window "$main" 484 148 click 1
if wait_for_window Save 10 >/dev/null; then
    xdotool type --delay 30 "undone"
    xdotool key --clearmodifiers Return
    if wait_until file_holds "$work/undone.chk" "$work/ridge.chk"; then
        echo "ok   undone.chk is the track as it was loaded"
    else
        fail "undone.chk holds: $(od -c "$work/undone.chk" 2>&1 | head -n 6)"
    fi
else
    fail "SAVE opened no dialog"
fi

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
"$close" "$main"
expect_end 0 "closing the main window after the save"
kill "$bus_pid" 2>/dev/null || true
bus_pid=""

finish "lay X11 test"
