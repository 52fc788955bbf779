#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a folder of its own with cmake --install and checks the desktop files
# there with the desktop's own tools: the menu entry, the file type, the catalogue entry, the
# icons and the manual page. Then runs the installed program's command line without a display.
#
#   desktop_files_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/orvanel
share/applications/org.orvanel.Orvanel.desktop
share/doc/orvanel/changelog.gz
share/doc/orvanel/copyright
share/icons/hicolor/128x128/apps/orvanel.png
share/icons/hicolor/16x16/apps/orvanel.png
share/icons/hicolor/256x256/apps/orvanel.png
share/icons/hicolor/32x32/apps/orvanel.png
share/icons/hicolor/48x48/apps/orvanel.png
share/icons/hicolor/64x64/apps/orvanel.png
share/icons/hicolor/scalable/apps/orvanel.svg
share/icons/hicolor/128x128/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/16x16/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/256x256/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/32x32/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/48x48/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/64x64/mimetypes/application-x-orvanel-checkpoint.png
share/icons/hicolor/scalable/mimetypes/application-x-orvanel-checkpoint.svg
share/lintian/overrides/orvanel
share/man/man1/orvanel.1.gz
share/metainfo/org.orvanel.Orvanel.metainfo.xml
share/mime/packages/orvanel.xml"
installed="$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] \
    || fail "installed files differ:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true)"

# The menu entry opens a file with the program and names the file type.
desktop="$prefix/share/applications/org.orvanel.Orvanel.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
grep -qx 'Exec=orvanel %f' "$desktop" || fail "no Exec=orvanel %f"
grep -qx 'Icon=orvanel' "$desktop" || fail "no Icon=orvanel"
grep -q '^MimeType=.*application/x-orvanel-checkpoint;' "$desktop" || fail "no MimeType"

appstreamcli validate --no-net "$prefix/share/metainfo/org.orvanel.Orvanel.metainfo.xml" \
    || fail "appstreamcli refuses the catalogue entry"
# The menu entry is named by the catalogue entry's id, and the entry's launchable names it.
grep -qx '  <launchable type="desktop-id">org.orvanel.Orvanel.desktop</launchable>' \
    "$prefix/share/metainfo/org.orvanel.Orvanel.metainfo.xml" \
    || fail "the catalogue entry's launchable does not name org.orvanel.Orvanel.desktop"
version="$("$prefix/bin/orvanel" --version | head -n 1 | awk '{ print $2 }')"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.orvanel.Orvanel.metainfo.xml" \
    || fail "the catalogue entry has no release $version"

# The addresses the build was given, and only those: no entry is left empty, and --help names
# the catalogue entry's bug tracker, or none when it has none.
metainfo="$prefix/share/metainfo/org.orvanel.Orvanel.metainfo.xml"
grep -qE '<url type="[a-z]+"> *</url>|<image[^>]*> *</image>' "$metainfo" \
    && fail "the catalogue entry has an empty address"
bugs="$(sed -n 's|.*<url type="bugtracker">\(.*\)</url>.*|\1|p' "$metainfo" | sed 's/&amp;/\&/g')"
help="$("$prefix/bin/orvanel" --help)"
if [ -n "$bugs" ]; then
    grep -qxF "Report bugs to: $bugs" <<<"$help" || fail "--help does not name the bug tracker $bugs"
else
    grep -q 'Report bugs' <<<"$help" && fail "--help names a bug tracker the build was not given"
fi

# The file type, in a database built from the system's types and ours: *.chk at weight 10, below
# the default 50 of any other program's type for it.
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/orvanel.xml" \
    "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the type"
grep -qx '10:application/x-orvanel-checkpoint:\*\.chk' "$work/mime/globs2" \
    || fail "no *.chk glob of weight 10: $(grep chk "$work/mime/globs2" || true)"
grep -qx 'application/x-orvanel-checkpoint text/plain' "$work/mime/subclasses" \
    || fail "the checkpoint type is no kind of text/plain"
grep -q 'Orvanel checkpoint file' "$prefix/share/mime/packages/orvanel.xml" || fail "no comment"

# The desktop opens a checkpoint file with the program: after update-desktop-database, as the
# package's trigger runs it, xdg-mime names the menu entry as the type's default, in a desktop
# of the test's own.
update-desktop-database "$prefix/share/applications" \
    || fail "update-desktop-database refuses the entry"
default="$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" XDG_DATA_DIRS="$prefix/share" \
    xdg-mime query default application/x-orvanel-checkpoint || true)"
[ "$default" = org.orvanel.Orvanel.desktop ] || fail "xdg-mime gives \"$default\" for a .chk file"
rm -f "$prefix/share/applications/mimeinfo.cache"

# The program's icon and the checkpoint file's, each at every size with an alpha channel, and
# as SVG; the file type names its icon.
for icon in apps/orvanel mimetypes/application-x-orvanel-checkpoint; do
    for size in 16 32 48 64 128 256; do
        png="$prefix/share/icons/hicolor/${size}x${size}/$icon.png"
        file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA," \
            || fail "$png: $(file -b "$png")"
    done
    svg="$prefix/share/icons/hicolor/scalable/$icon.svg"
    grep -q 'viewBox="0 0 32 32"' "$svg" || fail "$svg has no 32 x 32 view box"
done
grep -q '<icon name="application-x-orvanel-checkpoint"/>' "$prefix/share/mime/packages/orvanel.xml" \
    || fail "the file type does not name its icon"

# The manual page formats without a warning and names every option the program knows.
man_page="$work/orvanel.1"
zcat "$prefix/share/man/man1/orvanel.1.gz" >"$man_page"
warnings="$(groff -man -ww -z "$man_page" 2>&1)"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
grep -q "Orvanel $version" "$man_page" || fail "the manual page is not of version $version"
for option in $("$prefix/bin/orvanel" --help | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "\\-\\-${option#--}" "$man_page" || fail "the manual page lacks $option"
done

# The command line of the installed program, without a display: help, version and usage errors
# open no window (with xcb and no display, trying to would end the program otherwise).
while IFS='|' read -r name args want_status want_out want_err; do
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/orvanel" $args \
        >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = "$want_status" ] || fail "$name: status $status, want $want_status"
    if [ -n "$want_out" ]; then
        head -n 1 "$work/out" | grep -qx -- "$want_out" || fail "$name: output $(head -c 200 "$work/out")"
    else
        [ ! -s "$work/out" ] || fail "$name: unexpected output $(head -c 200 "$work/out")"
    fi
    if [ -n "$want_err" ]; then
        grep -qx -- "$want_err" "$work/err" || fail "$name: error output $(head -c 300 "$work/err")"
        grep -q '^Usage: orvanel \[options\] \[FILE\]$' "$work/err" || fail "$name: no usage"
    else
        [ ! -s "$work/err" ] || fail "$name: unexpected error output $(head -c 300 "$work/err")"
    fi
done <<'CASES'
--version|--version|0|Orvanel [0-9.]*|
-v|-v|0|Orvanel [0-9.]*|
--help|--help|0|Usage: orvanel \[options\] \[FILE\]|
unknown option|--bogus|2||orvanel: Unknown option 'bogus'.
unknown option before a file|-q track.chk|2||orvanel: Unknown option 'q'.
two files|a.chk b.chk|2||orvanel: Only one FILE can be opened.
CASES

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "desktop files passed"
