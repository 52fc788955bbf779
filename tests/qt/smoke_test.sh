#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program in an X server of its own and checks its window from outside: caption,
# size, no maximise button, the window's colours on the screen, Enter drawing a preview marker
# that stays through unmapping and resizing, closing asking before an unsaved track is lost,
# SIGTERM ending the program without asking, a named file that cannot be loaded showing its
# message over the window, and the controls' names over the accessibility bus.
#
#   smoke_test.sh ORVANEL WINDOW_GRAB WINDOW_CLOSE
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"
orvanel="$1" grab="$2" close="$3"

start_xvfb
echo "Xvfb on $DISPLAY"
start_program
window="$(require_window Orvanel 30 'no window "Orvanel" appeared')" || exit 1
echo "window $window"

# Size of the client area.
geometry="$(xwininfo -id "$window")"
width="$(awk '/  Width:/ { print $2 }' <<<"$geometry")"
height="$(awk '/  Height:/ { print $2 }' <<<"$geometry")"
[ "$width" = 530 ] && [ "$height" = 282 ] || fail "client area ${width}x${height}, not 530x282"

# No maximise button: the Motif hints give the functions and decorations the window manager
# offers. A plain Qt window has MWM_FUNC_MAXIMIZE (0x10) and MWM_DECOR_MAXIMIZE (0x40) set.
hints="$(xprop -id "$window" _MOTIF_WM_HINTS)"
echo "$hints"
read -r hint_flags functions decorations < <(sed -E 's/.*= *//; s/,/ /g' <<<"$hints" | awk '{ print $1, $2, $3 }')
if [ -z "${decorations:-}" ]; then
    fail "no _MOTIF_WM_HINTS on the window"
else
    (( hint_flags & 0x1 )) || fail "the hints do not restrict the functions"
    (( hint_flags & 0x2 )) || fail "the hints do not restrict the decorations"
    (( functions & 0x10 )) && fail "maximising is offered (functions $functions)"
    (( decorations & 0x40 )) && fail "a maximise button is asked for (decorations $decorations)"
    (( functions & 0x2 )) || fail "resizing is not offered (functions $functions)"
    (( decorations & 0x20 )) || fail "no minimise button (decorations $decorations)"
fi
# A resizable border: no maximum size equal to the minimum.
normal_hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
if grep -q "program specified maximum size" <<<"$normal_hints"; then
    max="$(grep "program specified maximum size" <<<"$normal_hints" | sed -E 's/.*: //')"
    min="$(grep "program specified minimum size" <<<"$normal_hints" | sed -E 's/.*: //' || true)"
    [ "$max" != "$min" ] || fail "the window has a fixed size ($max)"
fi

# Colours at fixed places of the window, in window coordinates.
points=(
    "20,57 0 128 0 X1val green"
    "108,57 0 128 0 Y1val green"
    "20,97 0 128 0 Angle green"
    "108,97 0 128 0 Zval green"
    "196,57 192 0 0 X2val dark red"
    "284,57 192 0 0 Y2val dark red"
    "372,57 192 0 0 Zelev dark red"
    "372,97 192 0 0 Radian dark red"
    "284,97 255 192 255 Radius pink"
    "300,200 128 128 255 lstRace light blue"
    "300,260 128 255 255 lstOther light cyan"
    "445,125 212 208 200 window background"
    "484,104 212 208 200 empty preview square"
)
expect_pixels "$window" "${points[@]}"

# The first paint, the group boxes' frames included, loads no image format plugin.
plugins="$(grep -o '[^/]*/imageformats/[^ ]*' "/proc/$app_pid/maps" | sort -u || true)"
[ -z "$plugins" ] || fail "the first paint loaded image format plugins: $(tr '\n' ' ' <<<"$plugins")"

# Enter runs Plot: heading 0 draws the marker down to (484, 104).
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
marker=("484,104 192 0 0 marker end" "484,94 192 0 0 marker line")
expect_pixels "$window" "${marker[@]}"

# Unmapped and mapped again, the window shows the marker still.
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
expect_pixels "$window" "${marker[@]}"

# Resized, the window paints itself anew: the marker comes from the persistent surface, the
# controls keep their places, and the new area is background.
xdotool windowsize --sync "$window" 640 360
expect_pixels "$window" "${marker[@]}" "20,57 0 128 0 X1val green" \
    "300,260 128 255 255 lstOther light cyan" "600,330 212 208 200 new area"

kill -0 "$app_pid" 2>/dev/null || fail "the program has ended on its own"

# The plotted gate is not saved: the close button (the window manager protocol's
# WM_DELETE_WINDOW) asks first. Esc is Cancel and keeps the window.
"$close" "$window"
answered=0
answer_question "$window" Escape "closing a changed track asked nothing" || answered=$?
if [ "$answered" != 1 ]; then
    [ "$answered" = 0 ] || fail "Esc left the question open"
    kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
    window_viewable "$window" || fail "Cancel did not keep the window"
fi

# Asked again, Discard ends the program, cleanly (a sanitizer report would make it fail).
close_and_discard "$window"
expect_end 0 "Discard"

# SIGTERM ends the program at once, with a changed track too, and asks nothing.
start_program
if window="$(wait_for_window Orvanel 30)"; then
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    expect_pixels "$window" "${marker[@]}"
    kill -TERM "$app_pid"
    expect_end 143 "SIGTERM"
else
    fail "no window the second time"
fi
# A file named on the command line that cannot be loaded shows its message over the window;
# OK leaves the window open.
printf '12345678\r\n' >"$work/refused.chk"
for named in "$work/refused.chk" "$work/missing.chk"; do
    start_program "$named"
    if ! window="$(wait_for_window Orvanel 30)"; then
        fail "$named: no window"
        continue
    fi
    # The message may be the first window found; the window it stands over is the main one.
    over="$(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')"
    [ -n "$over" ] && window="$((over))"
    answered=0
    answer_question "$window" Return "$named: no message over the window" || answered=$?
    if [ "$answered" != 1 ]; then
        [ "$answered" = 0 ] || fail "$named: OK left the message open"
        window_viewable "$window" || fail "$named: the window went with the message"
    fi
    kill -TERM "$app_pid"
    wait_for_end "$app_pid" 10 || fail "$named: SIGTERM did not end the program"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
done

# A screen reader hears the controls' names: over a session bus of the test's own, with
# accessibility turned on as a screen reader turns it on, the accessibility bus (AT-SPI) gives
# both windows as frames, the names of a field, a list, the count line and the compass square,
# the heading after a Plot, the map's status line by its text after a press on the map, the
# scroll bars' names, and no showing control without a name.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if start_accessibility_bus; then
    QT_QPA_PLATFORM=xcb "$orvanel" >"$work/accessible.log" 2>&1 &
    app_pid=$!
    # Each step: what it is, then what the screen reader must hear.
    hear() {
        local what="$1" heard
        shift
        if heard="$(timeout 60 /usr/bin/python3 "$here/atspi_names.py" "$@" 2>&1)"; then
            echo "over AT-SPI, $what:"$'\n'"$heard"
        else
            fail "over AT-SPI, $what:"$'\n'"$heard"
        fi
    }
    hear "the main window" Orvanel 30 "frame:Orvanel" "text:X1 (Left)" "list:Race gates" \
        "text:Gate count" "filler:Compass square@@No heading. Right-click for the track map" \
        "text:Radius@@Set by the object type"
    if accessible_window="$(wait_for_window Orvanel 10)"; then
        # After a Plot the compass square says the heading it shows.
        xdotool windowfocus --sync "$accessible_window"
        xdotool key --clearmodifiers Return
        hear "after Plot" Orvanel 20 \
            "filler:Compass square@@Heading 0°. Right-click for the track map"
        # The track map, zoomed so that it scrolls: a press on the map, and the status line is
        # read by what it now says.
        xdotool key --clearmodifiers ctrl+m
        if map_window="$(wait_for_window "Track map" 20)"; then
            xdotool windowfocus --sync "$map_window"
            xdotool key --clearmodifiers ctrl+plus ctrl+plus
            xdotool mousemove --window "$map_window" 40 30 click 1
            hear "the track map" Orvanel 20 "frame:Track map" \
                "label:~Place +X [0-9.]+ +Y [0-9.]+" \
                "scroll bar:Scroll the map across" "scroll bar:Scroll the map down"
            # Nothing that shows in either window is without a name, the route panel open too;
            # the check's row is read by its text.
            xdotool key --clearmodifiers ctrl+r
            hear "every showing control" --all-named Orvanel 20 "frame:Orvanel" "frame:Track map" \
                "list:Check" "list item:~[A-Z][a-z]+ .+" \
                "filler:Profile@@~1 race gate, 0 cells, elevation 0"
        else
            fail "no track map over the accessibility bus run"
        fi
    else
        fail "no window in the accessibility bus run"
    fi
    kill -TERM "$app_pid"
    wait_for_end "$app_pid" 10 || fail "SIGTERM did not end the accessible program"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
else
    fail "the accessibility bus did not start"
fi
kill "$bus_pid" 2>/dev/null || true
bus_pid=""

finish "smoke test"
