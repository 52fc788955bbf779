#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that make package builds: its name, control fields and contents
# with dpkg-deb, lintian's verdict at its most particular where Debian offers lintian, and in
# the unpacked files the program's version, the licence, no placeholder address, Debian's
# hardening and the menu entry.
#
#   package_test.sh PACKAGE.deb
set -euo pipefail

deb="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }

version="$(field Version)"
[ "$(field Package)" = orvanel ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(basename "$deb")" = "orvanel_${version}_amd64.deb" ] || fail "file name $(basename "$deb")"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | head -n 1)" = "lay out checkpoint gates on a track map" ] \
    || fail "Description: $(field Description | head -n 1)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
# dpkg-shlibdeps' form: every library the program links, each with its lowest version.
depends="$(field Depends)"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "(^|, )${library//+/\\+} \(>= [0-9][^)]*\)" <<<"$depends" \
        || fail "Depends lacks $library: $depends"
done
grep -qE '(^|, )fonts-liberation(,|$| )' <<<"$depends" || fail "Depends lacks fonts-liberation: $depends"

# Everything under /usr, owned by root, with the usual modes.
expected="./usr/bin/orvanel 755
./usr/share/applications/org.orvanel.Orvanel.desktop 644
./usr/share/doc/orvanel/changelog.gz 644
./usr/share/doc/orvanel/copyright 644
./usr/share/icons/hicolor/128x128/apps/orvanel.png 644
./usr/share/icons/hicolor/16x16/apps/orvanel.png 644
./usr/share/icons/hicolor/256x256/apps/orvanel.png 644
./usr/share/icons/hicolor/32x32/apps/orvanel.png 644
./usr/share/icons/hicolor/48x48/apps/orvanel.png 644
./usr/share/icons/hicolor/64x64/apps/orvanel.png 644
./usr/share/icons/hicolor/scalable/apps/orvanel.svg 644
./usr/share/icons/hicolor/128x128/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/16x16/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/256x256/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/32x32/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/48x48/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/64x64/mimetypes/application-x-orvanel-checkpoint.png 644
./usr/share/icons/hicolor/scalable/mimetypes/application-x-orvanel-checkpoint.svg 644
./usr/share/lintian/overrides/orvanel 644
./usr/share/man/man1/orvanel.1.gz 644
./usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml 644
./usr/share/mime/packages/orvanel.xml 644"
contents="$(dpkg-deb -c "$deb")"
files="$(awk '$1 !~ /^d/ {
        mode = 0
        for (i = 2; i <= 10; i++) mode = mode * 2 + (substr($1, i, 1) != "-")
        printf "%s %o\n", $6, mode
    }' <<<"$contents" | LC_ALL=C sort)"
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] \
    || fail "contents differ:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$files") || true)"
awk '{ print $2 }' <<<"$contents" | grep -vqx 'root/root' && fail "files not owned by root"
awk '{ print $6 }' <<<"$contents" | grep -vqE '^\./(usr(/.*)?)?$' && fail "files outside /usr"

if command -v lintian >/dev/null; then
    # At its most particular (pedantic and experimental tags too): nothing may be reported above
    # the classification tags, which only describe the package. Overridden tags are not shown.
    status=0
    report="$(lintian --pedantic -I -E "$deb" 2>&1)" || status=$?
    report="$(grep -v 'running with root privileges' <<<"$report" || true)"
    [ -n "$report" ] && echo "lintian:"$'\n'"$report"
    [ "$status" = 0 ] || fail "lintian failed (status $status)"
    above="$(grep -E '^[EWIPX]: ' <<<"$report" || true)"
    [ -z "$above" ] || fail "lintian reports tags above classification:"$'\n'"$above"
else
    echo "lintian is not installed: skipped"
fi

# Unpacked, the program tells its version without a display, and the menu entry is valid and
# names what the package holds.
dpkg-deb -x "$deb" "$work/unpacked"
shown="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/unpacked/usr/bin/orvanel" --version)" \
    || fail "the unpacked program's --version failed"
[ "$(head -n 1 <<<"$shown")" = "Orvanel $version" ] \
    || fail "--version begins \"$(head -n 1 <<<"$shown")\", not \"Orvanel $version\""
grep -q '^License GPLv3+: ' <<<"$shown" || fail "--version names no licence: $shown"

# The licence: the copyright file in Debian's machine-readable form, GPL-3+ for every file and
# the full text where Debian keeps it; the catalogue entry says the same.
copyright="$work/unpacked/usr/share/doc/orvanel/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable form"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file points at no full text"
grep -q 'License: none' "$copyright" && fail "the copyright file still grants nothing"
metainfo="$work/unpacked/usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
    || fail "the catalogue entry names no project licence"
# The catalogue entry's own licence is in the copyright file too, for that file.
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" \
    || fail "the catalogue entry names no metadata licence"
grep -qx 'License: CC0-1.0' "$copyright" || fail "the copyright file does not cover CC0-1.0"
grep -qx 'Files: data/org.orvanel.Orvanel.metainfo.xml.in' "$copyright" \
    || fail "the copyright file names no files under CC0-1.0"

# The control file's Homepage is the catalogue entry's home page, and neither is there without
# the other.
homepage="$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo" | sed 's/&amp;/\&/g')"
[ "$(field Homepage)" = "$homepage" ] \
    || fail "Homepage \"$(field Homepage)\", but the catalogue entry's home page is \"$homepage\""

# No placeholder address in any installed file (compressed ones read unpacked) or the control
# fields.
placeholders="$(
    dpkg-deb -f "$deb" >"$work/control"
    grep -qi 'example\.org' "$work/control" && echo "the control fields"
    find "$work/unpacked" -type f | while read -r file; do
        case "$file" in
        *.gz) zcat "$file" | grep -qi 'example\.org' && echo "$file" ;;
        *) grep -qi 'example\.org' "$file" && echo "$file" ;;
        esac
    done || true
)"
[ -z "$placeholders" ] || fail "example.org in: $placeholders"

# Debian's hardening: no RUNPATH or RPATH, the stack protector's symbol, a read-only GOT bound
# at start-up, and a position-independent program.
program="$work/unpacked/usr/bin/orvanel"
dynamic="$(readelf -d "$program")"
grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" && fail "the program has a library path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not bound at start-up (no BIND_NOW)"
grep -qE 'FLAGS_1.* PIE' <<<"$dynamic" || fail "the program is not position-independent"
# Read whole, not piped into grep -q: readelf would end on a closed pipe, and pipefail count it.
segments="$(readelf -lW "$program")"
grep -q 'GNU_RELRO' <<<"$segments" || fail "the program has no RELRO segment"
symbols="$(readelf --dyn-syms -W "$program")"
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector (__stack_chk_fail)"
desktop="$work/unpacked/usr/share/applications/org.orvanel.Orvanel.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
exec_program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$work/unpacked/usr/bin/$exec_program" ] || fail "the menu entry runs $exec_program, not in /usr/bin"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -f "$work/unpacked/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon"
mime="$(sed -n 's/^MimeType=\([^;]*\);.*/\1/p' "$desktop")"
grep -q "type=\"$mime\"" "$work/unpacked/usr/share/mime/packages/orvanel.xml" \
    || fail "the menu entry's type $mime is not the package's"
# The catalogue entry's launchable names the menu entry, and a .chk file (of the package's type,
# by its glob) opens with it, as xdg-mime finds it once the desktop database is built, in a
# desktop of the test's own.
grep -qx '  <launchable type="desktop-id">org.orvanel.Orvanel.desktop</launchable>' \
    "$work/unpacked/usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml" \
    || fail "the catalogue entry's launchable does not name org.orvanel.Orvanel.desktop"
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml \
    "$work/unpacked/usr/share/mime/packages/orvanel.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the type"
chk_type="$(awk -F: '$3 == "*.chk" { print $2 }' "$work/mime/globs2" | head -n 1)"
[ "$chk_type" = "$mime" ] || fail "a .chk file is of type \"$chk_type\", not $mime"
update-desktop-database "$work/unpacked/usr/share/applications" \
    || fail "update-desktop-database refuses the menu entry"
default="$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    XDG_DATA_DIRS="$work/unpacked/usr/share" xdg-mime query default "$chk_type" || true)"
[ "$default" = org.orvanel.Orvanel.desktop ] || fail "xdg-mime gives \"$default\" for a .chk file"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package passed: $(basename "$deb")"
