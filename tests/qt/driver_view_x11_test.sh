#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The driver's view in the real program under its own X server, with real keys and the real
# save dialog: the sample valley and a track of race gates up its road are opened, Ctrl+D in the
# map opens the view at race gate 1, Right twice moves it to race gate 3 (its title), and "Save
# image…" from its right-click menu writes a PNG of the view's size whose top row is the sky.
#
#   driver_view_x11_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
grab="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

# The sample valley, and six race gates across its road every 32 rows from the bottom up, each
# on the ground at its left post: the driver faces up the valley.
python3 - "$here/../../scripts/make-height-map.py" "$work/valley.png" "$work/road.chk" <<'PY'
import runpy
import sys
import types

valley = types.SimpleNamespace(**runpy.run_path(sys.argv[1], run_name="valley"))
open(sys.argv[2], "wb").write(valley.png(valley.cells()))
lines = []
for i, y in enumerate(range(232, 40, -32)):
    x = round(valley.road_x(y), 3) - 2.5
    elevation = valley.ground(int(x), y) / 16
    label = "BANNERS STRPOLE" if i == 0 else "BANNER3 CHKPOLE"
    lines.append("%07.3f %07.3f  %07.3f %07.3f  %05.2f %s" % (x, y, x + 5, y, elevation, label))
with open(sys.argv[3], "w", newline="") as out:
    out.write("%d 0\r\n" % len(lines) + "".join(line + "\r\n" for line in lines) + "\r\n")
PY

# The width, height and the colour of one pixel of a PNG that Qt wrote (8-bit RGB or RGBA).
png_pixel() {
    python3 - "$1" "$2" "$3" <<'PY'
import struct
import sys
import zlib

data = open(sys.argv[1], "rb").read()
at, chunks = 8, {}
while at < len(data):
    size, kind = struct.unpack(">I4s", data[at:at + 8])
    chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + size]
    at += 12 + size
width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
channels = {2: 3, 6: 4}[colour]
raw = zlib.decompress(chunks[b"IDAT"])
stride = width * channels
rows, previous, at = [], bytearray(stride), 0
for _ in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b = previous[i]
        c = previous[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    previous = line
x, y = int(sys.argv[2]), int(sys.argv[3])
print(width, height, *rows[y][x * channels:x * channels + 3])
PY
}

title_is() { xdotool getwindowname "$view" 2>/dev/null | grep -qx "$1"; }

XVFB_SCREEN=1600x900x24 start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_program --heightmap "$work/valley.png" "$work/road.chk"
main="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+m
map="$(require_window "Track map" 10 'Ctrl+M opened no window "Track map"')" || exit 1

# Ctrl+D in the map opens the view at the first race gate.
xdotool windowfocus --sync "$map"
xdotool key --clearmodifiers ctrl+d
view="$(require_window "Race gate 1 of 6" 10 'Ctrl+D opened no window "Race gate 1 of 6"')" ||
    exit 1
echo "ok   Ctrl+D opened \"Race gate 1 of 6\""
xdotool windowfocus --sync "$view"
xdotool key --clearmodifiers Right Right
if wait_until title_is "Race gate 3 of 6"; then
    echo "ok   Right twice: \"Race gate 3 of 6\""
else
    fail "after Right twice the view is \"$(xdotool getwindowname "$view")\""
fi

# The top row of the view is the sky: its deepest colour, the one at the top.
sky="74 127 200"
wait_until shows_colours "$view" "480,0 $sky sky" || fail "the view's top row is not the sky: $seen"

# "Save image…", the only entry of the view's right-click menu, through the real dialog.
xdotool mousemove --window "$view" 480 300 click 3
wait_until popup_open || fail "no menu over the view"
xdotool key --clearmodifiers Down Return
if save="$(wait_for_dialog Save "$main" 10)"; then
    xdotool windowfocus --sync "$save"
    xdotool type --delay 30 "$work/gate3"
    xdotool key --clearmodifiers Return
    if wait_until test -s "$work/gate3.png"; then
        read -r width height red green blue <<<"$(png_pixel "$work/gate3.png" 480 0)"
        if [ "$width x $height" = "960 x 540" ]; then
            echo "ok   gate3.png is 960 x 540"
        else
            fail "gate3.png is $width x $height, not 960 x 540"
        fi
        if [ "$red $green $blue" = "$sky" ]; then
            echo "ok   gate3.png shows the sky at (480, 0)"
        else
            fail "gate3.png at (480, 0) is $red $green $blue, not the sky's $sky"
        fi
    else
        fail "no gate3.png was written"
    fi
else
    fail "\"Save image…\" opened no dialog"
fi

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"
"$close" "$main"
expect_end 0 "closing the main window over the unchanged track"

finish "driver's view X11 test"
