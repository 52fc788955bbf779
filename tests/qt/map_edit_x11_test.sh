#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The map's Edit tool in the real program under its own X server, with real keys and drags: a
# gate placed on the map, E, its left post dragged to a new place, Save through the real
# dialog and the file's bytes checked; a second drag taken back with Undo from the list's
# popup, Save again and the bytes checked again.
#
#   map_edit_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
grab="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

file_holds() { [ -f "$1" ] && cmp -s <(printf '%b' "$2") "$1"; }

# Saves through the main window's SAVE and the real dialog under the typed name, and checks
# the bytes written.
save_and_check() {
    local name="$1" want="$2"
    xdotool mousemove --window "$main" 484 148 click 1
    if ! wait_for_window Save 10 >/dev/null; then
        fail "SAVE opened no dialog"
        return
    fi
    xdotool type --delay 30 "$name"
    xdotool key --clearmodifiers Return
    if wait_until file_holds "$work/$name.chk" "$want"; then
        echo "ok   $name.chk holds the edited entry"
    else
        fail "$name.chk holds: $(od -c "$work/$name.chk" 2>&1 | head -n 4)"
    fi
}

# Drags with button 1 from one view pixel of the map to another, through a point between.
drag() {
    xdotool mousemove --window "$map" "$1" "$2" mousedown 1 \
        mousemove --window "$map" $((($1 + $3) / 2)) $((($2 + $4) / 2)) \
        mousemove --window "$map" "$3" "$4" mouseup 1
}

XVFB_SCREEN=1280x800x24 start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The dialog starts in the work folder, where the files are saved.
(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb exec "$orvanel") \
    >"$work/orvanel.log" 2>&1 &
app_pid=$!
main="$(wait_for_window Orvanel 30)" || { cat "$work/orvanel.log"; exit 1; }
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+m
if ! map="$(wait_for_window "Track map" 10)"; then
    fail 'Ctrl+M opened no window "Track map"'
    cat "$work/orvanel.log"
    exit 1
fi

# Place: a press at view (200, 100) puts the left post at (100, 50), Enter in the map plots the
# start pole with the start's heading 0, its right post at (100, 55).
xdotool mousemove --window "$map" 200 100 click 1
xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers Return
wait_until pixel_is "$map" 201,101 "0 0 255" || fail "no gate plotted at view (200, 100)"

# Edit: the left post dragged by (40, 20) pixels moves the gate by (20, 10) cells at zoom 2.
xdotool key --clearmodifiers e
drag 200 100 240 120
moved="120.000 060.000  120.000 065.000  00.00 BANNERS STRPOLE"
wait_until pixel_is "$map" 241,121 "0 0 255" || fail "the gate was not drawn at its new place"
save_and_check moved "1 0\r\n$moved\r\n\r\n"

# A second drag, then Undo from the list's popup takes it back.
xdotool windowfocus --sync "$map"
drag 240 120 300 120
wait_until pixel_is "$map" 301,121 "0 0 255" || fail "the second drag did not move the gate"
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 200 166 click 3
if wait_until popup_open; then
    xdotool key --clearmodifiers u
else
    fail "no popup over the race list"
fi
wait_until pixel_is "$map" 241,121 "0 0 255" || fail "Undo did not put the gate back"
save_and_check again "1 0\r\n$moved\r\n\r\n"

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
"$close" "$main"
expect_end 0 "closing the main window after the save"

finish "map edit X11 test"
