#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The height map in the real program under its own X server: --heightmap with a generated PNG
# opens the track map over its ground, a press on the map sets Zval to the grey level there
# (read back through the field's own Copy), and Plot gives the elevation of that grey level.
#
#   height_map_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE CLIPBOARD_TEXT
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"
orvanel="$1" grab="$2" close="$3" clipboard_text="$4"

clipboard() { "$clipboard_text"; }
# A field's text through its own Copy: a click into it, select all, copy.
copy_field() {
    xdotool mousemove --window "$main" "$1" "$2" click 1
    xdotool key --clearmodifiers ctrl+a ctrl+c
}

# The ground, and the grey level of one of its cells as the file holds it.
python3 "$here/../../scripts/make-height-map.py" "$work/valley.png" "$work/valley.raw"
grey_at() { od -An -tu1 -j $(($2 * 256 + $1)) -N1 "$work/valley.raw" | tr -d ' '; }

XVFB_SCREEN=1280x800x24 start_xvfb
start_program --heightmap "$work/valley.png"
main="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1
map="$(require_window "Track map" 10 '--heightmap opened no window "Track map"')" || exit 1

# At zoom 2, cell (200, 30) covers the view pixels from (400, 60): its grey is drawn there.
g="$(grey_at 200 30)"
expect_output "ground under cell (200, 30)" "$g $g $g" pixel "$map" 401,61

# A press at view (121, 201) is the left post (60.5, 100.5), in cell (60, 100).
z="$(grey_at 60 100)"
xdotool mousemove --window "$map" 121 201 click 1
copy_field 128 97
expect_output "Zval after the press" "$z" clipboard

# Enter in the main window plots; the elevation is the grey level / 16 to two decimals.
xdotool key --clearmodifiers Return
elevation="$(python3 -c "print('%05.2f' % round($z / 16, 2))")"
copy_field 392 57
expect_output "Zelev after Plot" "$elevation" clipboard

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
# The plotted gate is a change: closing asks first, and Discard ends the program.
close_and_discard "$main"
expect_end 0 "closing the main window"

finish "height map X11 test"
