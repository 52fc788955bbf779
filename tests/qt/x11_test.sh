# shellcheck shell=bash
# Sourced by the real-X11 tests of one program run at a time (smoke, track map, height map):
# the X session helpers, a work folder and the program's process that end with the test, a
# failure count, and the waits and answers they share. The caller sets $close, the tool that
# closes a window as its close button does.

# shellcheck source=../../scripts/xvfb_session.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../scripts/xvfb_session.sh"

work="$(mktemp -d)"
app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Waits up to $2 seconds for the process $1 to end.
wait_for_end() {
    local _
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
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

# Closes the window $1 over a changed track: the question stands over it, and Discard (Tab from
# the default Save, then Space) goes on closing.
close_and_discard() {
    local window="$1" question
    "${close:?the caller sets close}" "$window"
    if question="$(wait_for_dialog Orvanel "$window" 10)"; then
        # Typed, not sent to the window: it is gone before the key's release would reach it.
        xdotool windowfocus --sync "$question"
        xdotool key --clearmodifiers Tab space
    else
        fail "closing the changed track asked nothing"
    fi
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
