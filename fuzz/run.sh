#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for FUZZ_SECONDS seconds, all at once, each on its own
# working corpus (seeded from fuzz/corpus/<name>, kept in the build folder). Any finding, and a
# target that fails to run, makes the script fail; the reproducer lands in <build>/artifacts.
set -uo pipefail

build=${1:?usage: run.sh <build folder>}
seconds=${FUZZ_SECONDS:-60}
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/bin"

# The editor target saves files; a memory-backed temporary folder keeps that quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

targets=()
for exe in "$bin"/*_fuzzer; do
    [ -x "$exe" ] && targets+=("$exe")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "run.sh: no fuzz targets in $bin" >&2
    exit 1
fi

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for exe in "${targets[@]}"; do
    target=$(basename "$exe")
    name=${target%_fuzzer}
    work="$build/corpus/$name"
    mkdir -p "$work" "$build/artifacts/$name"
    seeds=()
    [ -d "$here/corpus/$name" ] && seeds+=("$here/corpus/$name")
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name/" "$work" "${seeds[@]}" \
        >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    name=$(basename "${targets[$i]}")
    name=${name%_fuzzer}
    if wait "${pids[$i]}"; then
        result=ok
    else
        result=FAILED
        status=1
    fi
    # The last status line and the final stats say how far the target got.
    stats=$(grep -E '^#[0-9]+' "$build/logs/$name.log" | tail -n 1)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/logs/$name.log")
    echo "$name: $result; ${execs:-?} runs, ${rate:-?}/s; $stats"
    if [ "$result" = FAILED ]; then
        tail -n 40 "$build/logs/$name.log"
    fi
done
exit $status
