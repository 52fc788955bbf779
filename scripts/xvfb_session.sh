# Sourced by the real-X11 tests, the benchmark runner and the screenshot script: an X server of
# our own on a free display, and waits for a window by its name and for a dialog over a window.

# Starts Xvfb on a display it picks itself and exports DISPLAY; XVFB_SCREEN may ask for another
# screen size than 1024x768x24.
start_xvfb() {
    xvfb_dir="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$xvfb_dir/display" \
        >"$xvfb_dir/log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        if [ -s "$xvfb_dir/display" ]; then
            DISPLAY=":$(head -n 1 "$xvfb_dir/display")"
            export DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "Xvfb did not start:" >&2
    cat "$xvfb_dir/log" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
    [ -n "${xvfb_dir:-}" ] && rm -rf "$xvfb_dir"
    xvfb_dir=""
}

# Prints the id of the first window whose name is exactly $1, waiting up to $2 seconds.
wait_for_window() {
    local name="$1" seconds="$2" id _
    for _ in $(seq $((seconds * 10))); do
        id="$(xdotool search --name "^${name}\$" 2>/dev/null | head -n 1)"
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Prints the id of a window named exactly $1 that stands over the window $2 (its transient),
# waiting up to $3 seconds: a message box or question of the program.
wait_for_dialog() {
    local name="$1" over="$2" seconds="$3" id _
    for _ in $(seq $((seconds * 10))); do
        for id in $(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null); do
            if [ "$id" != "$over" ] && xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null \
                | grep -qi "$(printf '0x%x' "$over")\$"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}
