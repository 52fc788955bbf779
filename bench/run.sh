#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of a Release build with ORVANEL_BENCH=ON, prints the table of medians
# against their budgets, and ends with one PASS or FAIL line per budget. Exits 1 when a budget
# fails.
#
#   bash bench/run.sh BUILD_DIR
#
# BENCH_RUNS (default 15) is the number of starts of each program in the whole-program
# comparison; BENCH_REPETITIONS (default 15) the repetitions of each micro-benchmark.
set -euo pipefail

build="${1:-build/bench}"
bin="$build/bin"
results="$build/results"
runs="${BENCH_RUNS:-15}"
repetitions="${BENCH_REPETITIONS:-15}"
settle_ms=500
mkdir -p "$results"

# Qt wants a private runtime folder; one of our own keeps the runs alike and quiet.
runtime_dir="$(mktemp -d)"
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
# shellcheck source=../scripts/xvfb_session.sh
source "$(dirname "$0")/../scripts/xvfb_session.sh"
cleanup() {
    stop_xvfb
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

gbench_flags=(
    --benchmark_repetitions="$repetitions"
    --benchmark_min_time=0.05
    --benchmark_report_aggregates_only=true
    --benchmark_out_format=csv
)

# The median of one Google Benchmark entry of a CSV file, in microseconds; empty when missing.
median_us() {
    local csv="$1" name="$2"
    [ -f "$csv" ] || return 0
    awk -F, -v a="\"$name""_median\"" -v b="\"$name/manual_time_median\"" '
        ($1 == a || $1 == b) && $9 == "" {
            scale = ($5 == "ns") ? 0.001 : ($5 == "us") ? 1 : ($5 == "ms") ? 1000 : 1000000
            printf "%.3f", $3 * scale
            exit
        }' "$csv"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) exit
        if (NR % 2) printf "%.3f", v[(NR + 1) / 2]
        else printf "%.3f", (v[NR / 2] + v[NR / 2 + 1]) / 2
    }'
}

# ---------------------------------------------------------------------------------------------
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== Headless actions (Google Benchmark, median of $repetitions repetitions)"
headless_csv="$results/headless.csv"
rm -f "$headless_csv"
"$bin/headless_bench" "${gbench_flags[@]}" --benchmark_out="$headless_csv" >"$results/headless.txt" \
    2>&1 || echo "headless_bench failed; see $results/headless.txt"

# ---------------------------------------------------------------------------------------------
echo "== Qt window on the offscreen platform (median of $repetitions repetitions)"
qt_csv="$results/qt.csv"
rm -f "$qt_csv"
if [ -x "$bin/qt_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$bin/qt_bench" "${gbench_flags[@]}" --benchmark_out="$qt_csv" \
        >"$results/qt.txt" 2>&1 || echo "qt_bench failed; see $results/qt.txt"
else
    echo "qt_bench was not built"
fi

# ---------------------------------------------------------------------------------------------
echo "== Height map loading (PGM and raw: median of $repetitions repetitions; PNG: $runs fresh processes)"
height_csv="$results/height_map.csv"
rm -f "$height_csv"
"$bin/height_map_bench" "${gbench_flags[@]}" --benchmark_out="$height_csv" \
    >"$results/height_map.txt" 2>&1 || echo "height_map_bench failed; see $results/height_map.txt"
first_png_us=""
if [ -x "$bin/height_map_first_load" ]; then
    python3 "$(dirname "$0")/../scripts/make-height-map.py" "$results/valley.png"
    : >"$results/first_png.txt"
    for _ in $(seq "$runs"); do
        QT_QPA_PLATFORM=offscreen "$bin/height_map_first_load" "$results/valley.png" \
            >>"$results/first_png.txt" 2>>"$results/first_png.err" || true
    done
    first_png_us="$(median <"$results/first_png.txt")"
fi
hostile_csv="$results/hostile_height_map.csv"
rm -f "$hostile_csv"
if [ -x "$bin/hostile_height_map_bench" ]; then
    "$bin/hostile_height_map_bench" "${gbench_flags[@]}" --benchmark_out="$hostile_csv" \
        >"$results/hostile_height_map.txt" 2>&1 ||
        echo "hostile_height_map_bench failed; see $results/hostile_height_map.txt"
fi
ground_csv="$results/ground.csv"
rm -f "$ground_csv"
if [ -x "$bin/ground_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$bin/ground_bench" "${gbench_flags[@]}" --benchmark_out="$ground_csv" \
        >"$results/ground.txt" 2>&1 || echo "ground_bench failed; see $results/ground.txt"
fi

# ---------------------------------------------------------------------------------------------
echo "== Route check (median of $repetitions repetitions) and route panel, offscreen"
route_csv="$results/route.csv"
rm -f "$route_csv"
"$bin/route_bench" "${gbench_flags[@]}" --benchmark_out="$route_csv" >"$results/route.txt" 2>&1 ||
    echo "route_bench failed; see $results/route.txt"
route_panel_csv="$results/route_panel.csv"
rm -f "$route_panel_csv"
if [ -x "$bin/route_panel_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$bin/route_panel_bench" "${gbench_flags[@]}" \
        --benchmark_out="$route_panel_csv" >"$results/route_panel.txt" 2>&1 ||
        echo "route_panel_bench failed; see $results/route_panel.txt"
fi

# ---------------------------------------------------------------------------------------------
echo "== Driver's view over the sample valley (frame: median of $repetitions repetitions; fly-through: 5 flights; first opening: $runs fresh processes)"
driver_csv="$results/driver_view.csv"
flight_csv="$results/driver_flight.csv"
rm -f "$driver_csv" "$flight_csv"
if [ -x "$bin/driver_view_bench" ]; then
    "$bin/driver_view_bench" "${gbench_flags[@]}" --benchmark_filter='^DriverView/frame$' \
        --benchmark_out="$driver_csv" >"$results/driver_view.txt" 2>&1 ||
        echo "driver_view_bench failed; see $results/driver_view.txt"
    # A benchmark with counters of its own goes to a file of its own: the CSV's columns are
    # those of its first entry.
    "$bin/driver_view_bench" "${gbench_flags[@]}" --benchmark_filter='^DriverView/flyThrough' \
        --benchmark_out="$flight_csv" >"$results/driver_flight.txt" 2>&1 ||
        echo "driver_view_bench failed; see $results/driver_flight.txt"
fi
first_open_us=""
if [ -x "$bin/driver_view_first_open" ]; then
    : >"$results/driver_first_open.txt"
    for _ in $(seq "$runs"); do
        QT_QPA_PLATFORM=offscreen "$bin/driver_view_first_open" \
            >>"$results/driver_first_open.txt" 2>>"$results/driver_first_open.err" || true
    done
    first_open_us="$(median <"$results/driver_first_open.txt")"
fi

# ---------------------------------------------------------------------------------------------
echo "== Whole program under Xvfb against the floor ($runs starts each, alternating)"
process_log="$results/process.txt"
: >"$process_log"
# Appends "program ms kib cpu-ms" to the log; a failed start is logged and leaves no figure.
watch_once() {
    local name="$1" program="$2" line
    if line="$(QT_QPA_PLATFORM=xcb "$bin/map_watch" "$settle_ms" "$program" 2>>"$results/watch.err")"; then
        echo "$name $line" >>"$process_log"
    else
        echo "$name failed to map" >>"$results/watch.err"
    fi
}

if [ -x "$bin/orvanel" ] && [ -x "$bin/bench_floor" ] && [ -x "$bin/map_watch" ] && start_xvfb; then
    : >"$results/watch.err"
    # Two unlogged starts each fill the page cache and the font caches for both.
    for _ in 1 2; do
        QT_QPA_PLATFORM=xcb "$bin/map_watch" 0 "$bin/bench_floor" >/dev/null 2>&1 || true
        QT_QPA_PLATFORM=xcb "$bin/map_watch" 0 "$bin/orvanel" >/dev/null 2>&1 || true
    done
    for i in $(seq "$runs"); do
        # Alternate which goes first, so a drift in the machine's load hits both alike.
        if [ $((i % 2)) -eq 1 ]; then
            watch_once floor "$bin/bench_floor"
            watch_once orvanel "$bin/orvanel"
        else
            watch_once orvanel "$bin/orvanel"
            watch_once floor "$bin/bench_floor"
        fi
    done
else
    echo "the whole-program comparison did not run (orvanel, bench_floor, map_watch or Xvfb missing)"
fi

# ---------------------------------------------------------------------------------------------
# Instructions from exec to the first frame, counted by callgrind, for the program and for a
# calibration program that builds the same controls with no logic (the program's twin), and for
# the one-label floor: figures that do not move with the machine's load. The count stops when the program is ended a while after its window is
# mapped, by when the first frame is painted and the program waits in its event loop.
echo "== Start-up instructions under callgrind (program, its twin and the floor)"
callgrind_settle_ms=3000
instructions() {
    local name="$1" program="$2" out="$results/callgrind.$1.out"
    rm -f "$out"
    MAP_WATCH_SECONDS=300 QT_QPA_PLATFORM=xcb "$bin/map_watch" "$callgrind_settle_ms" \
        "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$out" "$program" \
        >/dev/null 2>>"$results/callgrind.err" || true
    [ -f "$out" ] && awk '/^summary:/ { print $2; exit }' "$out"
}
program_ir=""
calibration_ir=""
floor_ir=""
if command -v valgrind >/dev/null && [ -x "$bin/bench_calibration" ] && [ -n "${DISPLAY:-}" ]; then
    : >"$results/callgrind.err"
    program_ir="$(instructions orvanel "$bin/orvanel" || true)"
    calibration_ir="$(instructions calibration "$bin/bench_calibration" || true)"
    floor_ir="$(instructions floor "$bin/bench_floor" || true)"
else
    echo "the instruction count did not run (valgrind, bench_calibration or Xvfb missing)"
fi

# Instructions per step of each budgeted benchmark: callgrind counts only the timed actions
# (bench/timing.h, countedStep), each put back uncounted, after one warming step. The programs
# run a few at a time: the counts do not depend on the load.
count_steps="${BENCH_COUNT_STEPS:-8}"
count_jobs="${BENCH_COUNT_JOBS:-4}"
echo "== Instructions per step under callgrind ($count_steps counted steps each)"
ir_file() { echo "$results/ir.${1//\//_}"; }
# count_step PROGRAM NAME: writes the instructions per step of benchmark NAME of PROGRAM (an
# empty file when it could not be counted).
count_step() {
    local program="$1" name="$2" file out steps
    file="$(ir_file "$name")"
    out="$file.callgrind"
    rm -f "$out"
    steps="$(ORVANEL_COUNT_STEPS="$count_steps" QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
        --collect-atstart=no --toggle-collect='*countedStep*' --callgrind-out-file="$out" \
        "$bin/$program" --benchmark_filter="^$name(/manual_time)?\$" --benchmark_repetitions=1 \
        --benchmark_min_time=0.01 2>>"$file.err" | awk '$1 == "counted_steps" { n += $2 } END { print n + 0 }')"
    if [ -f "$out" ] && [ "$steps" -gt 0 ]; then
        awk -v n="$steps" '/^summary:/ { printf "%.0f", $2 / n; exit }' "$out" >"$file"
    else
        : >"$file"
    fi
}
# Instructions per frame of the driver's view, at a gate and over the fly-through, and of its
# first opening: callgrind counts only the frames (or the opening) themselves.
echo "== Driver's view under callgrind (instructions per frame and to the first frame)"
frame_instructions() {
    local which="$1" out="$results/callgrind.driver.$1.out"
    rm -f "$out"
    local frames
    frames="$(valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*countedFrame*' \
        --callgrind-out-file="$out" "$bin/driver_view_bench" --benchmark_filter="^Count/$which/" \
        2>>"$results/callgrind.err" | sed -n 's/.*frames=\([0-9]*\).*/\1/p' | head -n 1)"
    [ -f "$out" ] && [ -n "$frames" ] &&
        awk -v n="$frames" '/^summary:/ { printf "%.0f", $2 / n; exit }' "$out"
}
frame_ir=""
flight_ir=""
first_open_ir=""
if command -v valgrind >/dev/null && [ -x "$bin/driver_view_bench" ]; then
    frame_ir="$(frame_instructions frame || true)"
    flight_ir="$(frame_instructions flyThrough || true)"
fi
if command -v valgrind >/dev/null && [ -x "$bin/driver_view_first_open" ]; then
    out="$results/callgrind.driver.firstOpen.out"
    rm -f "$out"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect='*countedFirstOpen*' --callgrind-out-file="$out" \
        "$bin/driver_view_first_open" >/dev/null 2>>"$results/callgrind.err" || true
    [ -f "$out" ] && first_open_ir="$(awk '/^summary:/ { print $2; exit }' "$out")"
fi
counted=(
    "qt_bench Map/firstOpen/199" "qt_bench Map/redraw/199/scattered:0" "qt_bench Map/repaint/199"
    "qt_bench Map/redraw/10000/scattered:0" "qt_bench Map/repaint/10000"
    "qt_bench Map/plotClick/199" "qt_bench MapEditor/plotClick/199" "qt_bench Route/plotClick/199"
    "qt_bench MapEditor/pointerMove/199" "qt_bench MapEditor/moveDragStep/199"
    "qt_bench MapEditor/redraw/10000" "qt_bench MapEditor/zoomStep/10000"
    "qt_bench MapEditor/pointerMove/10000"
    "ground_bench MapGround/redraw/199" "ground_bench MapGround/repaint/199"
    "route_bench Route/analysis/199/scattered:0" "route_bench Route/analysis/10000/scattered:1"
    "route_panel_bench RouteProfile/redraw/199" "route_panel_bench RouteProfile/repaint/199"
    "qt_bench Lay/pointerMove/20x100" "qt_bench Lay/lay/100"
)
if command -v valgrind >/dev/null; then
    # Only the counting jobs are waited for: the X server is a job of this script too.
    counting=()
    for entry in "${counted[@]}"; do
        read -r program name <<<"$entry"
        : >"$(ir_file "$name")"
        [ -x "$bin/$program" ] || continue
        if [ "${#counting[@]}" -ge "$count_jobs" ]; then
            wait "${counting[0]}" || true
            counting=("${counting[@]:1}")
        fi
        count_step "$program" "$name" &
        counting+=("$!")
    done
    for pid in "${counting[@]}"; do
        wait "$pid" || true
    done
else
    echo "the instruction counts did not run (valgrind missing)"
fi
# The instructions per step of a counted benchmark; empty when missing.
ir_of() { [ -f "$(ir_file "$1")" ] && cat "$(ir_file "$1")"; }

column_of() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$process_log"; }
floor_ms="$(column_of floor 2 | median)"
program_ms="$(column_of orvanel 2 | median)"
floor_kib="$(column_of floor 3 | median)"
program_kib="$(column_of orvanel 3 | median)"
floor_cpu="$(column_of floor 4 | median)"
program_cpu="$(column_of orvanel 4 | median)"

# ---------------------------------------------------------------------------------------------
# Table and budgets.
verdicts=()
failed=0
fmt() { [ -n "$1" ] && printf "%s" "$1" || printf "missing"; }
row() { printf "  %-44s %14s  %s\n" "$1" "$2" "$3"; }
# A benchmark's median time in CSV and its instructions per step, against its budgets.
row_ir() { printf "  %-44s %14s %12s  %s\n" "$1" "$(fmt "$(median_us "$2" "$1")")" "$(fmt "$(ir_of "$1")")" "$3"; }

# within VALUE LIMIT: whether a figure is there and at most its limit.
within() { [ -n "$1" ] && awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; }
verdict_of() { within "$1" "$2" && echo PASS || echo FAIL; }

# check LABEL VALUE LIMIT UNIT: one PASS or FAIL line; a missing figure fails.
check() {
    local label="$1" value="$2" limit="$3" unit="$4" verdict
    verdict="$(verdict_of "$value" "$limit")"
    [ "$verdict" = PASS ] || failed=1
    verdicts+=("$(printf "%s  %s: %s %s <= %s %s" "$verdict" "$label" "$(fmt "$value")" "$unit" \
        "$limit" "$unit")")
}

# check_ir LABEL VALUE LIMIT UNIT INSTRUCTIONS: the same, with callgrind's instruction count
# for the same work beside the time.
check_ir() {
    check "$1" "$2" "$3" "$4"
    verdicts[${#verdicts[@]} - 1]+="  ($(fmt "$5") instructions)"
}

# check_at_least LABEL VALUE LIMIT UNIT INSTRUCTIONS: a figure that must reach its limit.
check_at_least() {
    local label="$1" value="$2" limit="$3" unit="$4" verdict
    if [ -n "$value" ] && awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v >= l) }'; then
        verdict="PASS"
    else
        verdict="FAIL"
        failed=1
    fi
    verdicts+=("$(printf "%s  %s: %s %s >= %s %s  (%s instructions)" "$verdict" "$label" \
        "$(fmt "$value")" "$unit" "$limit" "$unit" "$(fmt "$5")")")
}

# A user counter of one Google Benchmark entry of a CSV file; empty when missing.
counter_of() {
    local csv="$1" name="$2" counter="$3"
    [ -f "$csv" ] || return 0
    awk -F, -v n="\"$name\"" -v c="\"$counter\"" '
        $1 == "name" { for (i = 1; i <= NF; i++) if ($i == c) column = i; next }
        column && $1 == n { printf "%.3f", $column; exit }' "$csv"
}

# Instructions allowed per microsecond of a time budget where no count of its own is set: the
# lowest rate of the counts that are set (the zoom step's 25 M in 4 ms), so that a step within
# its count takes its time on a machine of about 2 instructions per cycle at 3 GHz.
ir_per_us=6000
# budget LABEL NAME CSV TIME_LIMIT_US [IR_LIMIT]: one line with the median time of benchmark
# NAME in CSV and its instructions per step, each against its limit (IR_LIMIT, by default the
# time budget at ir_per_us) and each PASS or FAIL; the line fails when either does or either
# figure is missing.
budget() {
    local label="$1" name="$2" csv="$3" time_limit="$4" ir_limit="${5:-}" time ir t i
    [ -n "$ir_limit" ] || ir_limit="$(awk -v t="$time_limit" -v r="$ir_per_us" 'BEGIN { print t * r }')"
    time="$(median_us "$csv" "$name")"
    ir="$(ir_of "$name")"
    t="$(verdict_of "$time" "$time_limit")"
    i="$(verdict_of "$ir" "$ir_limit")"
    [ "$t" = PASS ] && [ "$i" = PASS ] || failed=1
    verdicts+=("$(printf "%s %s  %s: %s us <= %s us; %s <= %s instructions" "$t" "$i" "$label" \
        "$(fmt "$time")" "$time_limit" "$(fmt "$ir")" "$(printf "%.0f" "$ir_limit")")")
}

# The largest of several figures, with the name of the one it came from.
worst() {
    local best_name="" best="" name value
    for name in "$@"; do
        value="$(median_us "$headless_csv" "$name")"
        if [ -z "$value" ]; then
            echo "$name missing"
            return
        fi
        if [ -z "$best" ] || awk -v v="$value" -v b="$best" 'BEGIN { exit !(v > b) }'; then
            best="$value"
            best_name="$name"
        fi
    done
    echo "$best_name $best"
}

echo
echo "Figure                                               median  instructions  budget"
echo "Headless (microseconds)"
actions_100=(TypeKey/accepted TypeKey/rejected Paste7/3rejected Plot/100 Delete/100 Insert/100
    Replace/100 Undo/100)
for name in ClockPair TypeKey/accepted TypeKey/rejected Paste7/3rejected Plot/0 Plot/1 Plot/100 \
    Plot/10000 Delete/100 Delete/10000 Insert/100 Insert/10000 Replace/100 Replace/10000 \
    Undo/100 Undo/10000 chkWrite/199 chkRead/199 Pattern/000.000 Pattern/00.00 Pattern/0.000 \
    Pattern/0.00 "Pattern/###" Parse; do
    budget=""
    case "$name" in
    Plot/10000) budget="<= 1000" ;;
    chk*) budget="<= 100" ;;
    ClockPair) budget="(in every manually timed figure)" ;;
    esac
    for a in "${actions_100[@]}"; do [ "$a" = "$name" ] && budget="<= 10"; done
    row "$name" "$(fmt "$(median_us "$headless_csv" "$name")")" "$budget"
done

echo "Qt window, offscreen (microseconds)"
qt_names=(Window/buildAndShow Window/plotClick Window/plotClick/noPaint Window/keyClick
    Window/keyClick/noPaint)
for name in "${qt_names[@]}"; do
    case "$name" in
    */noPaint) budget="(the same without its repaint)" ;;
    Window/buildAndShow) budget="" ;;
    *) budget="<= 500" ;;
    esac
    row "$name" "$(fmt "$(median_us "$qt_csv" "$name")")" "$budget"
done

echo "Track map, offscreen (microseconds)"
map_rows=(
    "Map/firstOpen/199|<= 10000 us, 60 M"
    "Map/redraw/199/scattered:0|<= 2000 us, 12 M"
    "Map/repaint/199|<= 2000 us, 12 M"
    "Map/redraw/10000/scattered:0|<= 8000 us, 48 M"
    "Map/repaint/10000|<= 8000 us, 48 M"
    "Map/redraw/10000/scattered:1|(race gates scattered: the route crosses the map)"
    "Map/plotClick/199|<= 1000 us, 6 M"
)
for entry in "${map_rows[@]}"; do
    row_ir "${entry%%|*}" "$qt_csv" "${entry#*|}"
done

echo "Map editor over a 256 x 256 height map, offscreen (microseconds)"
map_rows=(
    "MapEditor/plotClick/199|<= 250 us, 1.9 M"
    "Route/plotClick/199|<= 600 us, 1.5 x the closed (route panel open)"
    "MapEditor/pointerMove/199|<= 100 us, 0.6 M"
    "MapEditor/moveDragStep/199|<= 1000 us, 6 M"
    "MapEditor/redraw/199|"
    "MapEditor/redraw/10000|<= 2000 us, 20 M"
    "MapEditor/zoomStep/10000|<= 4000 us, 25 M"
    "MapEditor/pointerMove/10000|<= 200 us, 1.2 M"
)
for entry in "${map_rows[@]}"; do
    row_ir "${entry%%|*}" "$qt_csv" "${entry#*|}"
done

echo "Lay tool over a height map, 199 gates, offscreen (microseconds; instructions under callgrind)"
row_ir "Lay/pointerMove/20x100" "$qt_csv" "<= 1000 us, 6 M"
row_ir "Lay/lay/100" "$qt_csv" "<= 20000 us, 120 M (route panel open)"

echo "Height map (microseconds)"
row "HeightMap/loadPgm" "$(fmt "$(median_us "$height_csv" HeightMap/loadPgm)")" "<= 500"
row "HeightMap/loadRaw" "$(fmt "$(median_us "$height_csv" HeightMap/loadRaw)")" "<= 500"
row "first 8-bit PNG of a process (first use)" "$(fmt "$first_png_us")" "<= 5000"
hostile_names=(pngSurplusZerosAtTheBound pngImageData16MiB pngLargestImageStored pngMillionChunks
    pngCompressedTexts bmpRunLengthNoMoves16MiB bmpRunLengthNoMovesAtTheBound pgmPlainSpacedOut)
for name in "${hostile_names[@]}"; do
    row "HostileHeightMap/$name" "$(fmt "$(median_us "$hostile_csv" "HostileHeightMap/$name")")" "<= 500000"
done
row_ir MapGround/redraw/199 "$ground_csv" "<= 3000 us, 18 M"
row_ir MapGround/repaint/199 "$ground_csv" "<= 3000 us, 18 M"

echo "Route check and profile (microseconds)"
row_ir Route/analysis/199/scattered:0 "$route_csv" "<= 500 us, 3 M"
row "Route/analysis/10000/scattered:0" "$(fmt "$(median_us "$route_csv" Route/analysis/10000/scattered:0)")" "(race gates round a track)"
row_ir Route/analysis/10000/scattered:1 "$route_csv" "<= 50000 us, 300 M"
row "Route/model/plot/199" "$(fmt "$(median_us "$route_csv" Route/model/plot/199)")" "(an append, then the findings read)"
row_ir RouteProfile/redraw/199 "$route_panel_csv" "<= 2000 us, 12 M"
row_ir RouteProfile/repaint/199 "$route_panel_csv" "<= 2000 us, 12 M"

flight="DriverView/flyThrough/iterations:1/manual_time"
flight_fps="$(counter_of "$flight_csv" "${flight}_median" fps)"
flight_worst_fps="$(counter_of "$flight_csv" "${flight}_min" fps)"
flight_slowest_ms="$(counter_of "$flight_csv" "${flight}_max" slowestFrameUs |
    awk '{ if ($1 != "") printf "%.3f", $1 / 1000 }')"
frame_us="$(median_us "$driver_csv" DriverView/frame)"
echo "Driver's view over the sample valley, 960 x 540"
row "one frame at a gate (microseconds)" "$(fmt "$frame_us")" "<= 4000"
row "  instructions per frame" "$(fmt "$frame_ir")" ""
row "fly-through, 10 s of it: frames per second" "$(fmt "$flight_fps")" "(median of 5 flights)"
row "fly-through: frames per second, slowest flight" "$(fmt "$flight_worst_fps")" ">= 60"
row "fly-through: slowest frame (ms)" "$(fmt "$flight_slowest_ms")" "<= 16"
row "  instructions per frame of the flight" "$(fmt "$flight_ir")" ""
row "first opening to its first frame (microseconds)" "$(fmt "$first_open_us")" "<= 50000"
row "  instructions of the first opening" "$(fmt "$first_open_ir")" ""

echo "Whole program under Xvfb (median of $runs starts each)"
ratio() { [ -n "$1" ] && [ -n "$2" ] && awk -v p="$1" -v f="$2" 'BEGIN { printf "%.3f", p / f }'; }
time_ratio="$(ratio "$program_ms" "$floor_ms" || true)"
memory_ratio="$(ratio "$program_kib" "$floor_kib" || true)"
row "floor: exec to mapped window (ms)" "$(fmt "$floor_ms")" ""
row "orvanel: exec to mapped window (ms)" "$(fmt "$program_ms")" ""
row "time ratio" "$(fmt "$time_ratio")" "(information: the machine's load moves it)"
row "floor: CPU time until mapped (ms)" "$(fmt "$floor_cpu")" ""
row "orvanel: CPU time until mapped (ms)" "$(fmt "$program_cpu")" ""
row "CPU time ratio" "$(fmt "$(ratio "$program_cpu" "$floor_cpu" || true)")" "(where a time difference comes from)"
row "floor: VmRSS ${settle_ms} ms after mapping (KiB)" "$(fmt "$floor_kib")" ""
row "orvanel: VmRSS ${settle_ms} ms after mapping (KiB)" "$(fmt "$program_kib")" ""
row "memory ratio" "$(fmt "$memory_ratio")" "<= 1.12"
instruction_ratio="$(ratio "$program_ir" "$calibration_ir" || true)"
above() { [ -n "$1" ] && [ -n "$2" ] && awk -v p="$1" -v f="$2" 'BEGIN { printf "%.0f", p - f }'; }
program_above="$(above "$program_ir" "$floor_ir" || true)"
twin_above="$(above "$calibration_ir" "$floor_ir" || true)"
row "floor: instructions to the first frame" "$(fmt "$floor_ir")" ""
row "twin: instructions to the first frame" "$(fmt "$calibration_ir")" ""
row "orvanel: instructions to the first frame" "$(fmt "$program_ir")" ""
row "instruction ratio to the twin" "$(fmt "$instruction_ratio")" "<= 1.05"
row "twin: instructions above the floor" "$(fmt "$twin_above")" ""
row "orvanel: instructions above the floor" "$(fmt "$program_above")" ""
row "above the floor, orvanel to the twin" "$(fmt "$(ratio "$program_above" "$twin_above" || true)")" "(information)"
echo "Plot with the map open over a height map, 199 gates, under callgrind (instructions)"
route_plot_ir="$(ir_of Route/plotClick/199)"
plain_plot_ir="$(ir_of MapEditor/plotClick/199)"
row "route panel open: per Plot" "$(fmt "$route_plot_ir")" "<= 1.5 x closed"
row "route panel closed: per Plot" "$(fmt "$plain_plot_ir")" "<= 1900000"
row "open to closed" "$(fmt "$(ratio "$route_plot_ir" "$plain_plot_ir" || true)")" ""

read -r worst_name worst_value <<<"$(worst "${actions_100[@]}")"
check "every headless user action at 100 entries (worst: $worst_name)" \
    "$([ "$worst_value" = missing ] || echo "$worst_value")" 10 us
check "Plot at 10 000 entries" "$(median_us "$headless_csv" Plot/10000)" 1000 us
read -r worst_name worst_value <<<"$(worst chkRead/199 chkWrite/199)"
check "chkRead and chkWrite of 199 entries (worst: $worst_name)" \
    "$([ "$worst_value" = missing ] || echo "$worst_value")" 100 us
qt_worst=""
qt_worst_name=""
for name in Window/plotClick Window/keyClick; do
    value="$(median_us "$qt_csv" "$name")"
    if [ -z "$value" ]; then
        qt_worst=""
        qt_worst_name="$name missing"
        break
    fi
    if [ -z "$qt_worst" ] || awk -v v="$value" -v b="$qt_worst" 'BEGIN { exit !(v > b) }'; then
        qt_worst="$value"
        qt_worst_name="$name"
    fi
done
check "one action through the Qt window (worst: $qt_worst_name)" "$qt_worst" 500 us
# The map's and the route's budgets: time and instructions per step (IR_LIMIT in
# instructions).
budget "track map's first opening up to its first paint, 199 gates" Map/firstOpen/199 "$qt_csv" \
    10000
for gates in 199 10000; do
    limit=$([ "$gates" = 199 ] && echo 2000 || echo 8000)
    budget "whole map drawn anew at $gates gates" "Map/redraw/$gates/scattered:0" "$qt_csv" \
        "$limit"
    budget "whole map repainted over the kept gates at $gates gates" "Map/repaint/$gates" \
        "$qt_csv" "$limit"
done
budget "Plot through the main window with the map open, 199 gates, repaints included" \
    Map/plotClick/199 "$qt_csv" 1000
read -r worst_name worst_value <<<"$(headless_csv="$height_csv" worst HeightMap/loadPgm HeightMap/loadRaw)"
check "loading a PGM or raw height map (worst: $worst_name)" \
    "$([ "$worst_value" = missing ] || echo "$worst_value")" 500 us
check "loading the first 256 x 256 8-bit PNG of a process, the reader's first use included" "$first_png_us" 5000 us
read -r worst_name worst_value <<<"$(headless_csv="$hostile_csv" worst "${hostile_names[@]/#/HostileHeightMap/}")"
check "loading any height map file of up to 16 MiB, loaded or refused (worst: $worst_name)" \
    "$([ "$worst_value" = missing ] || echo "$worst_value")" 500000 us
budget "map over a height map with 199 gates, drawn anew" MapGround/redraw/199 "$ground_csv" 3000
budget "map over a height map with 199 gates, repainted" MapGround/repaint/199 "$ground_csv" 3000
budget "route check over a height map, 199 gates" Route/analysis/199/scattered:0 "$route_csv" 500
budget "route check over a height map, 10 000 scattered gates" Route/analysis/10000/scattered:1 \
    "$route_csv" 50000
budget "route profile at 199 gates, drawn anew after a change" RouteProfile/redraw/199 \
    "$route_panel_csv" 2000
budget "route profile at 199 gates, repainted" RouteProfile/repaint/199 "$route_panel_csv" 2000
budget "Plot with the map open, route panel closed, over a height map, 199 gates" \
    MapEditor/plotClick/199 "$qt_csv" 250 1.9e6
plain_plot_ir="$(ir_of MapEditor/plotClick/199)"
budget "Plot with the map and the route panel open, 199 gates (instructions: 1.5 x the closed)" \
    Route/plotClick/199 "$qt_csv" 600 "$(awk -v c="${plain_plot_ir:-0}" 'BEGIN { print 1.5 * c }')"
budget "a pointer move over the map, 199 gates" MapEditor/pointerMove/199 "$qt_csv" 100
budget "one step of a move-drag, repaint included, 199 gates" MapEditor/moveDragStep/199 \
    "$qt_csv" 1000
budget "full redraw at 10 000 scattered gates" MapEditor/redraw/10000 "$qt_csv" 2000 20e6
budget "a zoom step at 10 000 scattered gates" MapEditor/zoomStep/10000 "$qt_csv" 4000 25e6
budget "a pointer move over the map, 10 000 gates" MapEditor/pointerMove/10000 "$qt_csv" 200
budget "a pointer move drawing a 20-point line of 100 gates, repaint included" \
    Lay/pointerMove/20x100 "$qt_csv" 1000
budget "laying 100 gates with the map and the route panel open, repaint included" Lay/lay/100 \
    "$qt_csv" 20000
check_ir "driver's view: one 960 x 540 frame of the sample valley at a gate" "$frame_us" 4000 us \
    "$frame_ir"
check_at_least "driver's view: fly-through of the sample track, frames per second in the slowest of 5 flights" \
    "$flight_worst_fps" 60 fps "$flight_ir"
check_ir "driver's view: fly-through, slowest frame of 5 flights" "$flight_slowest_ms" 16 ms \
    "$flight_ir"
check_ir "driver's view: first opening up to its first frame" "$first_open_us" 50000 us \
    "$first_open_ir"
check "start-up instructions to the first frame against its twin" "$instruction_ratio" 1.05 x
check "resident memory against the floor" "$memory_ratio" 1.12 x

echo
printf "%s\n" "${verdicts[@]}"
exit "$failed"
