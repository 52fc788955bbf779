# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the real-X11 tests (smoke, track map, height map, dialogs, signals) and the screenshot
# script: the X session, a work folder and the program's process that end with the script, the
# one wait, a failure count, and the checks and answers they share. The caller sets $close, the
# tool that closes a window as its close button does, and $grab, the tool that reads a window's
# pixels, where it uses them.

# shellcheck source=../../scripts/xvfb_session.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../scripts/xvfb_session.sh"

work="$(mktemp -d)"
app_pid=""

# Ends the process $1, if there is one, and waits for it.
stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# Ends the program under test, if it runs.
stop_program() {
    stop_process "$app_pid"
    app_pid=""
}
bus_pid=""
cleanup() {
    stop_program
    stop_process "$bus_pid"
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs a command (the arguments) every tenth of a second until it succeeds, for 10 seconds or
# the seconds given with -t; fails when it never did.
wait_until() {
    local seconds=10 _
    if [ "$1" = -t ]; then
        seconds="$2"
        shift 2
    fi
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The colour of pixel $2 ("x,y") of window $1, as $grab reads it; whether it is $3.
pixel() { "$grab" "$1" - "$2" 2>/dev/null | cut -d' ' -f2-; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
# Whether one of the program's popups (a menu, a tooltip) is mapped.
popup_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes" && return 0
    done
    return 1
}

# A session bus of the test's own with accessibility on, as a screen reader turns it on, for
# the program started after it; fails when accessibility could not be turned on. Needs
# $XDG_RUNTIME_DIR.
start_accessibility_bus() {
    {
        read -r DBUS_SESSION_BUS_ADDRESS
        read -r bus_pid
    } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
window_gone() { ! window_viewable "$1"; }

# The first window whose name is exactly $1 and that is mapped; nothing where there is none.
viewable_window_named() {
    local id
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)"
    [ -n "$id" ] && window_viewable "$id" && echo "$id"
}

# Starts the program ($orvanel, set by the caller) with the arguments under the X server; its
# output, of every start, goes to $work/orvanel.log.
start_program() {
    QT_QPA_PLATFORM=xcb "${orvanel:?the caller sets orvanel}" "$@" >>"$work/orvanel.log" 2>&1 &
    app_pid=$!
}

# The waits below keep what they found in the caller's $found.
found_window() { found="$(viewable_window_named "$1")"; }
found_dialog() { found="$(dialog_over "$1" "$2")"; }

# Prints the id of the first window whose name is exactly $1, waiting up to $2 seconds.
wait_for_window() {
    local found=""
    wait_until -t "$2" found_window "$1" && echo "$found"
}

# Prints the id of the window named exactly $1, waiting up to $2 seconds; where none comes,
# says so ($3) with the program's output and fails: the test cannot go on.
require_window() {
    local id
    if ! id="$(wait_for_window "$1" "$2")"; then
        echo "FAIL: $3" >&2
        cat "$work/orvanel.log" >&2
        return 1
    fi
    echo "$id"
}

# A window named exactly $1 that stands over the window $2 (its transient), if one is mapped.
dialog_over() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [ "$id" != "$2" ] && xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null \
            | grep -qi "$(printf '0x%x' "$2")\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Prints the id of a window named exactly $1 that stands over the window $2, waiting up to $3
# seconds: a message box or question of the program.
wait_for_dialog() {
    local found=""
    wait_until -t "$3" found_dialog "$1" "$2" && echo "$found"
}

# Waits up to $2 seconds for the process $1 to end.
wait_for_end() {
    wait_until -t "$2" process_ended "$1"
}

# Waits for the program to end with status $1; $2 says what should have ended it.
expect_end() {
    local want="$1" what="$2" status=0
    if wait_for_end "$app_pid" 10; then
        wait "$app_pid" || status=$?
        app_pid=""
        [ "$status" = "$want" ] || fail "$what ended the program with status $status, not $want"
    else
        fail "$what did not end the program"
    fi
}

# Whether the command's output is the caller's $want; the output is left in its $got.
output_is() {
    got="$("$@" 2>/dev/null || true)"
    [ "$got" = "$want" ]
}

# Waits up to 5 seconds for a command's output (the arguments after what and want) to be the
# wanted text; reports either way.
expect_output() {
    local what="$1" want="$2" got=""
    shift 2
    if wait_until -t 5 output_is "$@"; then
        echo "ok   $what: $got"
    else
        fail "$what: \"$got\", want \"$want\""
    fi
}

# Whether the window $1 shows each "x,y r g b what" point's colour; what it shows ("x,y r g b" a
# point) is left in $seen.
shows_colours() {
    local window="$1" coords=() want="" point
    shift
    for point in "$@"; do
        coords+=("${point%% *}")
        want+="$(awk '{ print $2, $3, $4 }' <<<"$point")"$'\n'
    done
    seen="$("${grab:?the caller sets grab}" "$window" - "${coords[@]}" 2>/dev/null)" \
        && [ "$(cut -d' ' -f2- <<<"$seen")"$'\n' = "$want" ]
}

# Waits up to 5 seconds until each "x,y r g b what" point of the window $1 shows its colour (the
# program paints in its own time), then reports every point.
expect_pixels() {
    local window="$1" seen=""
    shift
    wait_until -t 5 shows_colours "$window" "$@" || true
    if [ -z "$seen" ]; then
        fail "could not grab the window $window"
        return
    fi
    local i=0 line point expected
    while read -r line; do
        point="${*:i+1:1}"
        expected="$(awk '{ print $2, $3, $4 }' <<<"$point")"
        if [ "${line#* }" = "$expected" ]; then
            echo "ok   $line $(cut -d' ' -f5- <<<"$point")"
        else
            fail "${line%% *} $(cut -d' ' -f5- <<<"$point"): ${line#* }, want $expected"
        fi
        i=$((i + 1))
    done <<<"$seen"
}

# Answers the question or message over the window $1 with the keys $2 (typed, not sent to the
# window: it is gone before the key's release would reach it) and waits for it to go. Returns 1
# and fails with $3 when none came, returns 2 when it stayed.
answer_question() {
    local window="$1" keys="$2" question
    if ! question="$(wait_for_dialog Orvanel "$window" 10)"; then
        fail "$3"
        return 1
    fi
    xdotool windowfocus --sync "$question"
    # shellcheck disable=SC2086 # one word a key
    xdotool key --clearmodifiers $keys
    wait_until -t 5 window_gone "$question" || return 2
}

# Closes the window $1 over a changed track: the question stands over it, and Discard (Tab from
# the default Save, then Space) goes on closing.
close_and_discard() {
    "${close:?the caller sets close}" "$1"
    answer_question "$1" "Tab space" "closing the changed track asked nothing" || true
}

# Ends the test: its name on success, the program's output with the count of failures else.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed; program output:"
        cat "$work/orvanel.log"
        exit 1
    fi
    echo "$1 passed"
}
