# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the benchmark runner and, through tests/qt/x11_test.sh, by the real-X11 tests and the
# screenshot script: an X server of our own on a free display.

# Starts Xvfb on a display it picks itself and exports DISPLAY; XVFB_SCREEN may ask for another
# screen size than 1024x768x24.
start_xvfb() {
    xvfb_dir="$(mktemp -d)"
    mkfifo "$xvfb_dir/display"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$xvfb_dir/display" \
        >"$xvfb_dir/log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes the display's number once it takes connections; were it to end first, the
    # read would end at once with nothing.
    local number=""
    if read -r -t 30 number <"$xvfb_dir/display" && [ -n "$number" ]; then
        DISPLAY=":$number"
        export DISPLAY
        return 0
    fi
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
