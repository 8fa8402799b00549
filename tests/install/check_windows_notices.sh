#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the third-party notices beside the Windows program against what the
# linker put into it: Qt's LGPL-3.0 text, FreeSans' licence with its font
# exception, the licence of Qt's French translation, and a section for each library the static Qt bundles (its
# libQt6Bundled*.a archives) exactly when the link map shows it linked.
# Called as: check_windows_notices.sh <THIRD-PARTY-NOTICES.txt> <link map> <static Qt lib folder>
set -euo pipefail
notices=$1
map=$2
qt_lib=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -s "$notices" ] || fail "no notices at $notices"
[ -s "$map" ] || fail "no link map at $map"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$notices" || fail "Qt's LGPL-3.0 text is missing"
grep -q 'Version 3, 29 June 2007' "$notices" || fail "the LGPL text is not version 3"
grep -q 'As a special exception, if you create a document which uses this font' "$notices" ||
    fail "FreeSans' font exception is missing"
grep -q 'The Qt Company GPL Exception 1.0' "$notices" || fail "the licence of Qt's French translation is missing"
# Section titles are the lines between two rules.
titles=$(tr -d '\r' <"$notices" | awk '/^====/ && before ~ /^====/ { print line } { before = line; line = $0 }')
[ -n "$titles" ] || fail "no section titles found in $notices"
echo "sections:"$'\n'"$titles"

archives=$(find "$qt_lib" -maxdepth 1 -name 'libQt6Bundled*.a' -printf '%f\n' | sort)
[ -n "$archives" ] || fail "no bundled libraries in $qt_lib"
for archive in $archives; do
    name=${archive#libQt6Bundled}
    name=${name%.a}
    if grep -qF "$archive(" "$map"; then
        grep -qi -- "$name" <<<"$titles" || fail "the program links $archive, but no notice names $name"
        echo "linked, with its notice: $name"
    else
        ! grep -qi -- "$name" <<<"$titles" || fail "a notice names $name, which the program does not link"
        echo "not linked, no notice: $name"
    fi
done
echo "PASS: Qt, FreeSans, Qt's French and every bundled library linked have their notices"
