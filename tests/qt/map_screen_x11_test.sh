#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The map window under a window manager (openbox) on a 1280 × 800 screen: it opens beside the
# main window and stays within the screen at every zoom, and a wheel step keeps the cell under
# the pointer where the map scrolls.
#
#   map_screen_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
grab="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

screen_width=1280
screen_height=800

# The program's mapped window named exactly $1, waiting up to $2 seconds: under a window
# manager the program also holds unmapped windows of the same name.
found_program_window() {
    found="$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null \
        | head -n 1)"
    [ -n "$found" ]
}
program_window() {
    local found=""
    wait_until -t "$2" found_program_window "$1" && echo "$found"
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# The window's frame, as "left top right bottom" on the screen, its decorations included.
frame_of() {
    local geometry x y w h l r t b
    geometry="$(xwininfo -id "$1")"
    x="$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")"
    y="$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")"
    w="$(awk '/  Width:/ { print $2 }' <<<"$geometry")"
    h="$(awk '/  Height:/ { print $2 }' <<<"$geometry")"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g' \
        | grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$' || echo 0 0 0 0)
    echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
within_screen() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$map")
    ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height))
}
client_width() { xwininfo -id "$map" | awk '/  Width:/ { print $2 }'; }
# The view at zoom $1 is 256 × $1 pixels wide, and a scroll bar may stand beside it.
width_for_zoom() {
    local w
    w="$(client_width)"
    ((w >= 256 * $1 && w <= 256 * $1 + 30)) || ((256 * $1 > screen_width && w <= screen_width))
}

XVFB_SCREEN=${screen_width}x${screen_height}x24 start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
XDG_CONFIG_HOME="$work/openbox.config" openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; cleanup' EXIT
wait_until wm_running || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb exec "$orvanel") \
    >"$work/orvanel.log" 2>&1 &
app_pid=$!
main="$(program_window Orvanel 30)" || { cat "$work/orvanel.log"; exit 1; }
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+m
if ! map="$(program_window "Track map" 10)"; then
    fail 'Ctrl+M opened no window "Track map"'
    cat "$work/orvanel.log"
    exit 1
fi
wait_until within_screen || fail "the map window opened at $(frame_of "$map"), off the screen"
# Beside the centred main window there is no room for zoom 2 on either side: the map goes
# against the screen's edge.
read -r main_left _ main_right _ < <(frame_of "$main")
read -r map_left _ map_right _ < <(frame_of "$map")
((map_right == screen_width || map_left == 0)) \
    || fail "the map (x $map_left to $map_right) is not against an edge of the screen"

# A gate at (0, 150): its left post stays in the view's first column at every zoom.
xdotool mousemove --window "$map" 0 300 click 1
xdotool windowactivate --sync "$map"
xdotool key --clearmodifiers Return
wait_until pixel_is "$map" 1,301 "0 0 255" || fail "no gate plotted at view (0, 300)"

for step in "plus 3" "plus 4" "plus 4" "minus 3" "minus 2" "minus 1" "plus 2" "plus 3"; do
    read -r key zoom <<<"$step"
    xdotool windowactivate --sync "$map"
    xdotool key --clearmodifiers "ctrl+$key"
    if ! wait_until width_for_zoom "$zoom"; then
        fail "zoom $zoom: the window is $(client_width) wide"
        continue
    fi
    if wait_until within_screen; then
        echo "ok   zoom $zoom: the frame $(frame_of "$map") is within the screen"
    else
        fail "zoom $zoom: the frame $(frame_of "$map") leaves the $screen_width × $screen_height screen"
    fi
done

# At zoom 3 the gate's left post is drawn at view (0, 450), with nothing scrolled. A wheel step
# up there zooms to 4 and scrolls so that the post stays under the pointer, where the view
# unscrolled would show cell (0, 112.75) instead.
wait_until pixel_is "$map" 1,451 "0 0 255" || fail "no post at view (0, 450) at zoom 3"
xdotool mousemove --window "$map" 1 451 click 4
wait_until width_for_zoom 4 || fail "the wheel did not zoom in"
if wait_until pixel_is "$map" 1,451 "0 0 255"; then
    echo "ok   the wheel kept the post under the pointer"
else
    fail "after the wheel step the pointer is over $("$grab" "$map" - 1,451), not the post"
fi

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
close_and_discard "$main"
expect_end 0 "closing the main window"

finish "map screen X11 test"
