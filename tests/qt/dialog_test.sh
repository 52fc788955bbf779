#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Goes through the real Save and Load dialogs, the message boxes and the lists' popup menu with
# real keys and clicks, and checks from outside: the bytes saved, the text of the dialog's file
# name box (read through its own Copy), and after every step the program's mapped windows and
# where the keyboard focus is.
#
#   dialog_test.sh ORVANEL CLIPBOARD_TEXT WINDOW_CLOSE
set -euo pipefail

orvanel="$(realpath "$1")"
clipboard="$2"
close="$3"
# shellcheck source=x11_test.sh
source "$(dirname "$0")/x11_test.sh"

# Centres of the main window's controls, in its client area.
declare -A controls=(
    [LOAD]="484 20" [SAVE]="484 148" [NEW]="484 268" [Plot]="216 96" [lstRace]="200 166"
    [compass]="484 84"
)
# Places in a file dialog: its buttons keep their distance to the bottom right corner, the
# file list's first row to the top left one.
declare -A dialog_places=([open]="-52 -54" [cancel]="-52 -24" [row1]="150 70")

# A gate plotted from the start values, and a file that a Load accepts.
E0="000.000 000.000  000.000 005.000  00.00 BANNERS STRPOLE"
T="1 0\r\n010.000 010.000  010.000 015.000  00.00 BANNERS STRPOLE\r\n\r\n"

# The program's mapped windows, one word each, sorted: the title, or "popup" for a window that
# bypasses the window manager (completion lists, menus, tooltips).
mapped_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes"; then
            echo popup
        else
            xdotool getwindowname "$id" 2>/dev/null || echo "?"
        fi
    done | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

main_window() {
    xdotool search --onlyvisible --pid "$app_pid" --name '^Orvanel$' 2>/dev/null | head -n 1
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
main_window_mapped() { [ -n "$(main_window)" ]; }
main_window_up_or_gone() { main_window_mapped || program_ended; }
windows_are() { [ "$(mapped_windows)" = "$1" ]; }
focus_is_main() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wm_up_or_gone() { wm_running || ! kill -0 "$wm_pid" 2>/dev/null; }
clipboard_is() { [ "$("$clipboard" 2>/dev/null)" = "$1" ]; }

file_dialog() {
    xdotool search --onlyvisible --pid "$app_pid" --name '^(Load|Save)$' 2>/dev/null | tail -n 1
}

# Clicks button 1 ($2 times, once by default) at a named place of the open file dialog.
click_dialog() {
    local place="${dialog_places[$1]}" id x y geometry width height
    id="$(file_dialog)"
    [ -n "$id" ] || return 1
    read -r x y <<<"$place"
    geometry="$(xwininfo -id "$id")"
    width="$(awk '/  Width:/ { print $2 }' <<<"$geometry")"
    height="$(awk '/  Height:/ { print $2 }' <<<"$geometry")"
    ((x < 0)) && x=$((width + x))
    ((y < 0)) && y=$((height + y))
    xdotool mousemove --window "$id" "$x" "$y" click --repeat "${2:-1}" --delay 80 1
}

# A window's place on the screen and size: x y width height.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /  Width:/ { w = $2 } /  Height:/ { h = $2 } END { print x, y, w, h }'
}

# Runs one step: a verb and its arguments, the rest of the line.
step() {
    local verb="$1" rest="$2" name want got
    case "$verb" in
    put)
        read -r name _ <<<"$rest"
        mkdir -p "$(dirname "$folder/$name")"
        printf '%b' "${rest#"$name" }" >"$folder/$name"
        ;;
    click | rclick)
        local button=1
        [ "$verb" = rclick ] && button=3
        # shellcheck disable=SC2086
        xdotool mousemove --window "$main" ${controls[$rest]} click "$button"
        ;;
    dclick) click_dialog "$rest" 1 ;;
    ddouble) click_dialog "$rest" 2 ;;
    type) xdotool type --delay 30 "$rest" ;;
    key)
        # shellcheck disable=SC2086 # one word a key
        xdotool key $rest
        ;;
    windows)
        if ! wait_until windows_are "$rest"; then
            echo "mapped windows: $(mapped_windows); want: $rest"
            return 1
        fi
        ;;
    focus)
        if ! wait_until focus_is_main; then
            echo "keyboard focus on $(xdotool getwindowfocus 2>&1), not the main window $main"
            return 1
        fi
        ;;
    namebox)
        xdotool key ctrl+a ctrl+c
        if ! wait_until clipboard_is "$rest"; then
            echo "file name box shows \"$("$clipboard" 2>&1)\", want \"$rest\""
            return 1
        fi
        ;;
    file)
        read -r name _ <<<"$rest"
        want="${rest#"$name" }"
        if ! cmp -s <(printf '%b' "$want") "$folder/$name"; then
            echo "$name holds:"
            od -c "$folder/$name" 2>&1 | head -n 8
            echo "want:"
            printf '%b' "$want" | od -c | head -n 8
            return 1
        fi
        ;;
    discard)
        # Closing a changed track asks first; Discard goes on closing, and ends the program.
        close_and_discard "$main"
        if ! wait_until program_ended; then
            echo "Discard did not end the program"
            return 1
        fi
        ;;
    over)
        # A message box or dialog named $rest stands over the main window: its centre lies in
        # the main window's client area.
        local dialog box area bx by bw bh mx my mw mh
        if ! dialog="$(wait_for_dialog "$rest" "$main" 10)"; then
            echo "no \"$rest\" over the main window; mapped windows: $(mapped_windows)"
            return 1
        fi
        read -r bx by bw bh <<<"$(geometry_of "$dialog")"
        read -r mx my mw mh <<<"$(geometry_of "$main")"
        box="$bx,$by ${bw}x$bh" area="$mx,$my ${mw}x$mh"
        if ((bx + bw / 2 < mx || bx + bw / 2 >= mx + mw || by + bh / 2 < my || by + bh / 2 >= my + mh)); then
            echo "\"$rest\" at $box is not over the main window at $area"
            return 1
        fi
        ;;
    closesave)
        # Closing the changed track, Enter takes the question's default, Save, which writes
        # the track's own file without a dialog and ends the program.
        "$close" "$main"
        local question
        if ! question="$(wait_for_dialog Orvanel "$main" 10)"; then
            echo "closing the changed track asked nothing"
            return 1
        fi
        xdotool windowfocus --sync "$question"
        xdotool key --clearmodifiers Return
        if ! wait_until program_ended; then
            echo "Save did not end the program; mapped windows: $(mapped_windows)"
            return 1
        fi
        ;;
    close)
        # Closes the program's window named $rest as its close button does (--all: of the
        # program and of that name, not either).
        local id
        id="$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$rest\$" 2>/dev/null \
            | head -n 1)"
        if [ -z "$id" ]; then
            echo "no window \"$rest\" to close; mapped windows: $(mapped_windows)"
            return 1
        fi
        "$close" "$id"
        ;;
    files)
        got="$(cd "$folder" && ls | tr '\n' ' ' | sed 's/ $//')"
        if [ "$got" != "$rest" ]; then
            echo "the folder holds \"$got\", want \"$rest\""
            return 1
        fi
        ;;
    *)
        echo "unknown step: $verb"
        return 1
        ;;
    esac
}

# Runs one case in a fresh program whose dialogs start in a fresh folder; stops at the first
# step that fails. The window is closed at the end, and the program must end cleanly.
failures=0
run_case() {
    local name="$1" steps="$2" line verb rest number=0
    folder="$work/$name"
    mkdir -p "$folder" "$work/$name.config"
    # put steps come first: the fixture is there before the program starts; args steps give
    # the program's command line.
    local args=()
    while read -r verb rest; do
        [ "$verb" = put ] && step put "$rest"
        # shellcheck disable=SC2206 # one word an argument
        [ "$verb" = args ] && args+=($rest)
    done <<<"$steps"
    local attempt
    for attempt in 1 2; do
        (cd "$folder" && XDG_CONFIG_HOME="$work/$name.config" QT_QPA_PLATFORM=xcb \
            exec "$orvanel" "${args[@]}" >"$work/$name.log" 2>&1) &
        app_pid=$!
        wait_until main_window_up_or_gone || true
        # On a loaded machine the X server has refused a connection now and then; that is
        # not the program's doing, so the start is tried once more.
        if main_window_mapped || [ "$attempt" = 2 ] \
            || ! grep -q "could not connect to display" "$work/$name.log"; then
            break
        fi
        echo "note $name: the X server refused the program's connection; starting it again"
        stop_program
    done
    if ! main_window_mapped; then
        echo "FAIL $name: no window \"Orvanel\" appeared"
        cat "$work/$name.log"
        failures=$((failures + 1))
        stop_program
        return
    fi
    main="$(main_window)"
    local report=""
    while read -r line; do
        read -r verb rest <<<"$line"
        [ -z "$verb" ] && continue
        number=$((number + 1))
        [ "$verb" = put ] || [ "$verb" = args ] && continue
        if ! report="$(step "$verb" "$rest" 2>&1)"; then
            echo "FAIL $name, step $number ($line): $report"
            failures=$((failures + 1))
            stop_program
            return
        fi
    done <<<"$steps"
    program_ended || "$close" "$main"
    local status=0
    if ! wait_until program_ended; then
        echo "FAIL $name: closing the window did not end the program"
        failures=$((failures + 1))
        stop_program
        return
    fi
    wait "$app_pid" || status=$?
    app_pid=""
    if [ "$status" != 0 ]; then
        echo "FAIL $name: the program ended with status $status"
        cat "$work/$name.log"
        failures=$((failures + 1))
        return
    fi
    echo "ok   $name"
}

start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Each case: a name, then one step a line.
cases=()
add_case() { cases+=("$1" "$2"); }

add_case load_typed_name_with_completion_then_enter "
put track.chk $T
click LOAD
windows Load Orvanel
type track
windows Load Orvanel popup
key Return
windows Orvanel
focus
click SAVE
windows Orvanel Save
namebox Map1.chk
type copy
key Return
windows Orvanel
focus
file copy.chk $T"

add_case save_typed_name_without_extension "
click Plot
click SAVE
windows Orvanel Save
namebox Map1.chk
type route
key Return
windows Orvanel
focus
file route.chk 1 0\r\n$E0\r\n\r\n
files route.chk"

add_case save_cancelled_by_escape_and_by_cancel "
put keep.chk x
click Plot
click SAVE
windows Orvanel Save
type gone
key Escape
windows Orvanel
focus
click SAVE
windows Orvanel Save
type gone
dclick cancel
windows Orvanel
focus
files keep.chk
discard"

add_case save_over_an_existing_file "
put route.chk old\r\n
click Plot
click SAVE
windows Orvanel Save
type route.chk
key Return
windows Orvanel Save Save
key n
windows Orvanel Save
file route.chk old\r\n
dclick open
windows Orvanel Save Save
key y
windows Orvanel
focus
file route.chk 1 0\r\n$E0\r\n\r\n"

add_case load_refused_leaves_the_lists "
put bad.chk ABCDEFGH\r\n\r\n
click Plot
click LOAD
windows Load Orvanel
type bad.chk
windows Load Orvanel popup
key Escape
windows Load Orvanel
key Return
windows Orvanel Orvanel
key Return
windows Orvanel
focus
click SAVE
windows Orvanel Save
type after
key Return
windows Orvanel
file after.chk 1 0\r\n$E0\r\n\r\n"

add_case load_by_double_click_and_file_not_found "
put track.chk $T
click LOAD
windows Load Orvanel
type nothere
key Return
windows Load Load Orvanel
key Return
windows Load Orvanel
ddouble row1
windows Orvanel
focus
click SAVE
windows Orvanel Save
type copy
key Return
windows Orvanel
file copy.chk $T"

add_case load_right_after_save_starts_with_its_name "
click Plot
click SAVE
windows Orvanel Save
type mine
key Return
windows Orvanel
click NEW
windows Clear all fields Orvanel
key y
windows Orvanel
click LOAD
windows Load Orvanel
namebox mine.chk
dclick open
windows Orvanel
focus
click SAVE
windows Orvanel Save
type copy
key Return
windows Orvanel
file copy.chk 1 0\r\n$E0\r\n\r\n"

# New answered Yes, No, and Enter on the default button (No).
for row in "yes:y:0 0\r\n\r\n" "no:n:1 0\r\n$E0\r\n\r\n" "enter:Return:1 0\r\n$E0\r\n\r\n"; do
    IFS=: read -r label answer bytes <<<"$row"
    add_case "new_answered_$label" "
click Plot
click NEW
windows Clear all fields Orvanel
key $answer
windows Orvanel
focus
click SAVE
windows Orvanel Save
type out
key Return
windows Orvanel
file out.chk $bytes"
done

# The user who loaded oval.chk, changed it, closed the window and pressed Enter on the question
# finds oval.chk saved, and no other file.
add_case loaded_changed_closed_save_writes_the_loaded_file "
put oval.chk $T
click LOAD
windows Load Orvanel
type oval.chk
windows Load Orvanel popup
key Escape
windows Load Orvanel
key Return
windows Orvanel
focus
click Plot
closesave
file oval.chk 2 0\r\n010.000 010.000  010.000 015.000  00.00 BANNERS STRPOLE\r\n$E0\r\n\r\n
files oval.chk"

# The message for a refused FILE on the command line stands over the window, also where a
# window manager has moved the window after it was shown.
add_case refused_file_on_the_command_line_shows_over_the_window "
put bad.chk ABCDEFGH\r\n
args bad.chk
over Orvanel
key Return
windows Orvanel
focus"

# A FILE named in another folder: the Save dialog starts there, proposing Map1.chk.
add_case save_starts_in_the_folder_of_the_named_file "
put sub/track.chk $T
args sub/track.chk
windows Orvanel
click SAVE
windows Orvanel Save
namebox Map1.chk
type copy
key Return
windows Orvanel
focus
file sub/copy.chk $T"

add_case list_popup_closed_then_a_click_reaches_save "
click Plot
rclick lstRace
windows Orvanel popup
key Escape
windows Orvanel
focus
click SAVE
windows Orvanel Save
key Escape
windows Orvanel
focus
discard"

# The keys of the file commands through the real dialogs and questions, and the map's menu from
# the keyboard: Ctrl+S saves, Ctrl+N asks, Ctrl+O loads, Shift+F10 and the Menu key open the
# map's menu over empty ground, and Ctrl+Q over a changed track asks the close question, which
# Esc cancels; F1 opens the help, and the compass square's menu ends in About.
add_case keys_for_the_file_commands_and_the_maps_menu "
put track.chk $T
click Plot
focus
key ctrl+s
windows Orvanel Save
namebox Map1.chk
type keyed
key Return
windows Orvanel
focus
file keyed.chk 1 0\r\n$E0\r\n\r\n
key ctrl+n
windows Clear all fields Orvanel
key n
windows Orvanel
focus
key ctrl+o
windows Load Orvanel
type track.chk
windows Load Orvanel popup
key Escape
windows Load Orvanel
key Return
windows Orvanel
focus
key ctrl+s
windows Orvanel Save
type copy
key Return
windows Orvanel
file copy.chk $T
key ctrl+m
windows Orvanel Track map
key shift+F10
windows Orvanel Track map popup
key Escape
windows Orvanel Track map
key Menu
windows Orvanel Track map popup
key Escape
windows Orvanel Track map
key Return
key ctrl+q
windows Orvanel Orvanel Track map
key Escape
windows Orvanel Track map
key F1
windows Orvanel Orvanel Help Track map
close Orvanel Help
windows Orvanel Track map
rclick compass
windows Orvanel Track map popup
key Up Return
windows About Orvanel Orvanel Track map
key Return
windows Orvanel Track map
discard"

# Openbox with its settings as installed, not the user's. Under a loaded machine it has once
# failed to open the display at the first try, so it gets three.
start_openbox() {
    local _
    for _ in 1 2 3; do
        XDG_CONFIG_HOME="$work/openbox.config" openbox >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        wait_until wm_up_or_gone || true
        wm_running && return 0
        stop_process "$wm_pid"
        wm_pid=""
    done
    return 1
}

# Once with no window manager, where nobody but the program moves the focus, and once under
# one.
wm_pid=""
for wm in none openbox; do
    echo "window manager: $wm"
    if [ "$wm" = openbox ] && ! start_openbox; then
        echo "FAIL: openbox did not start"
        cat "$work/openbox.log"
        kill -0 "$xvfb_pid" 2>/dev/null || echo "(the X server has ended)"
        failures=$((failures + 1))
        break
    fi
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        run_case "$wm.${cases[i]}" "${cases[i + 1]}"
    done
done
stop_process "$wm_pid"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "dialog test passed"
