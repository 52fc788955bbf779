#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The route panel in the real program under its own X server: a track whose second race gate
# faces away is opened, Ctrl+R in the map shows the panel with that finding, a click on its row
# selects the gate's row of the race list (read back from the list's pixels), and Ctrl+R hides
# the panel again.
#
#   route_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
grab="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

pixel_is_not() { local got; got="$(pixel "$1" "$2")" && [ -n "$got" ] && [ "$got" != "$3" ]; }
map_width() { xwininfo -id "$map" | awk '/Width:/ { print $2 }'; }
map_width_is() { [ "$(map_width)" = "$1" ]; }
map_width_is_not() { ! map_width_is "$1"; }

# Three race gates along +X: the start pole, a gate turned round, and one facing on.
printf '%s\r\n' "3 0" \
    "100.000 098.000  100.000 102.000  01.00 BANNERS STRPOLE" \
    "130.000 102.000  130.000 098.000  01.00 BANNER3 CHKPOLE" \
    "160.000 098.000  160.000 102.000  01.00 BANNER3 CHKPOLE" "" >"$work/away.chk"

# Wide enough for the map window with its panel beside the main window, which it must not cover.
XVFB_SCREEN=1600x900x24 start_xvfb
start_program "$work/away.chk"
main="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+m
map="$(require_window "Track map" 10 'Ctrl+M opened no window "Track map"')" || exit 1

# The race list's rows, 13 pixels apart from y 167, where their text does not reach.
light_blue="128 128 255"
row_pixel() { echo "328,$((167 + 13 * $1))"; }
for row in 0 1 2; do
    pixel_is "$main" "$(row_pixel $row)" "$light_blue" || fail "race list row $row selected before"
done

# Ctrl+R in the map: the panel opens beside the map (x from 514) with the one finding.
width="$(map_width)"
xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers ctrl+r
wait_until map_width_is_not "$width" || fail "Ctrl+R did not widen the map window"
# The check's first row, white where the text does not reach, until chosen.
wait_until pixel_is "$map" 900,32 "255 255 255" || fail "no route check beside the map"
row_has_text() {
    local points=() x
    for x in $(seq 522 2 760); do points+=("$x,32"); done
    "$grab" "$map" - "${points[@]}" 2>/dev/null | cut -d' ' -f2- | grep -qv "^255 255 255\$"
}
wait_until row_has_text || fail "the check's first row is empty"

# A click on the finding's row selects race gate 2: its row of the list is highlighted, the
# others stay light blue.
xdotool mousemove --window "$map" 700 32 click 1
if wait_until pixel_is_not "$main" "$(row_pixel 1)" "$light_blue"; then
    echo "ok   race list row 2 selected: $(pixel "$main" "$(row_pixel 1)")"
else
    fail "choosing the finding's row did not select race gate 2"
fi
for row in 0 2; do
    pixel_is "$main" "$(row_pixel $row)" "$light_blue" || fail "race list row $row selected too"
done
wait_until pixel_is_not "$map" 900,32 "255 255 255" || fail "the check's row is not selected"

# The keyboard in the check, whose one row is chosen: Down has no row to go to and Enter chooses
# the row again. Neither may reach the map, where Enter would plot a gate: the close below
# ends the program only over an unchanged track.
xdotool key --clearmodifiers Down Return
sleep 0.5
pixel_is_not "$main" "$(row_pixel 1)" "$light_blue" || fail "race gate 2 is no longer chosen"
pixel_is "$main" "$(row_pixel 2)" "$light_blue" || fail "Down chose another gate"

# Ctrl+R again hides the panel: the window is as narrow as before.
xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers ctrl+r
wait_until map_width_is "$width" || fail "Ctrl+R did not hide the panel: $(map_width) wide"

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
"$close" "$main"
expect_end 0 "closing the main window over the unchanged track"

finish "route X11 test"
