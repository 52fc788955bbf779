#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs Debian's REUSE checker over the checkout's files.
#
#   reuse_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"

# Outside a git checkout the checker would also read the build folders; nothing to check then.
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: skipped"
    exit 77
fi
if ! report="$(reuse --root "$source_dir" lint 2>&1)"; then
    echo "$report"
    echo "FAIL: not every file carries its copyright and licence lines"
    exit 1
fi
tail -n 1 <<<"$report"
