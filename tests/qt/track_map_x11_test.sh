#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The track map in the real program under its own X server, driven with real keys and clicks:
# Ctrl+M opens "Track map" beside the main window, a press on the map sets the left post (the
# next gate appears under it), and Enter in the map plots (the gate's left post is drawn and the
# main window's compass shows the marker). Closing the main window with the map open, after the
# question about the unsaved gate is answered Discard, still ends the program cleanly.
#
#   track_map_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

# shellcheck source=x11_test.sh
source "$(dirname "$0")/x11_test.sh"
orvanel="$1" grab="$2" close="$3"

XVFB_SCREEN=1280x800x24 start_xvfb
start_program
main="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+m
map="$(require_window "Track map" 10 'Ctrl+M opened no window "Track map"')" || exit 1
echo "map window $map"
geometry="$(xwininfo -id "$map")"
width="$(awk '/  Width:/ { print $2 }' <<<"$geometry")"
[ "$width" = 512 ] || fail "map window ${width} wide, not 512 at zoom 2"
main_right="$(xwininfo -id "$main" | awk '/Absolute upper-left X:/ { x = $4 } /  Width:/ { w = $2 } END { print x + w }')"
map_left="$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")"
[ "$map_left" -ge "$main_right" ] || fail "the map (x $map_left) lies over the main window (to x $main_right)"

# A press at view pixel (247, 91) is the left post (123.5, 45.5); with the heading 0 of the
# start, the next gate's dashed line runs down from there in the race blue.
xdotool mousemove --window "$map" 247 91 click 1
expect_pixels "$map" "247,94 0 0 255 next gate below the pressed point" \
    "248,91 150 150 150 no post plotted beside it yet"

# Enter in the map window runs Plot: the left post's dot, and the marker in the compass.
xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers Return
expect_pixels "$map" "248,91 0 0 255 plotted left post's dot"
expect_pixels "$main" "484,104 192 0 0 compass marker end"

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
# The plotted gate is not saved, so closing asks first; Discard goes on closing.
close_and_discard "$main"
expect_end 0 "closing the main window with the map open"

finish "track map X11 test"
