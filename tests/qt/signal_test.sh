#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# SIGTERM, SIGINT and SIGHUP end the program with the status each signal gives (143, 130, 129):
# during a save held up in the storage layer, the save completes first and leaves no temporary
# file; over a changed track, nothing is asked, and a close question already open is no hold-up.
#
#   signal_test.sh ORVANEL SLOW_SAVE WINDOW_CLOSE
set -euo pipefail

orvanel="$1"
slow_save="$2"
close="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x11_test.sh
source "$here/x11_test.sh"

# Job control, so that a program started in the background keeps SIGINT as it is: without it
# the shell starts background programs with SIGINT ignored, which the program respects.
set -m

signals=("TERM 143" "INT 130" "HUP 129")
printf '2 0\r\nfirst\r\nsecond\r\n\r\n' >"$work/saved.expected"

# A save held up after writing its temporary file, and a signal meanwhile.
for entry in "${signals[@]}"; do
    read -r name status <<<"$entry"
    target="$work/$name track.chk"
    printf '1 0\r\nold\r\n\r\n' >"$target"
    "$slow_save" "$target" >"$work/$name.out" 2>&1 &
    pid=$!
    wait_until -t 20 grep -q '^writing ' "$work/$name.out" || true
    temporary="$(sed -n 's/^writing //p' "$work/$name.out")"
    if [ -z "$temporary" ] || [ ! -f "$temporary" ]; then
        fail "SIG$name: the save never had its temporary file"
    fi
    kill -"$name" "$pid"
    got=0
    wait "$pid" || got=$?
    [ "$got" = "$status" ] || fail "SIG$name during a save: status $got, not $status"
    grep -q "^signal .* caught during the save" "$work/$name.out" ||
        fail "SIG$name: the save did not see the signal"
    grep -qx saved "$work/$name.out" || fail "SIG$name: the save did not complete"
    left="$(find "$work" -maxdepth 1 -name '*.tmp-*')"
    [ -z "$left" ] || fail "SIG$name: temporary file left: $left"
    cmp -s "$target" "$work/saved.expected" || fail "SIG$name: the target is not the saved track"
    cat "$work/$name.out"
done

start_xvfb
echo "Xvfb on $DISPLAY"

# Starts the program and makes its track changed (Enter plots a gate); the close button's
# question shows that the change is in, then Esc cancels it or the question stays open.
start_changed() {
    local keep_question="$1"
    start_program
    if ! window="$(wait_for_window Orvanel 30)"; then
        fail "no window"
        return 1
    fi
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    "$close" "$window"
    if [ "$keep_question" = no ]; then
        local answered=0
        answer_question "$window" Escape "closing the changed track asked nothing" || answered=$?
        [ "$answered" -ne 2 ] || fail "Esc left the close question open"
        [ "$answered" -eq 0 ]
    elif ! wait_for_dialog Orvanel "$window" 10 >/dev/null; then
        fail "closing the changed track asked nothing"
        return 1
    fi
}

for entry in "${signals[@]}"; do
    read -r name status <<<"$entry"
    for question in no open; do
        if start_changed "$question"; then
            kill -"$name" "$app_pid"
            expect_end "$status" "SIG$name over a changed track (close question: $question)"
        fi
    done
done

finish "signal test"
