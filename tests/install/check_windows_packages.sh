#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows packages and checks them: the zip holds the program, its
# readme, its licence and the third-party notices; the installer, run silently
# under Wine, puts the program and the same notices into Program Files with a
# Start-menu shortcut and an "Apps & features" entry, the installed program
# starts, and the silent uninstaller removes all three.
# Called as: check_windows_packages.sh <build dir> <work dir> <wine.sh> <wine prefix>
set -euo pipefail
build=$1
work=$2
wine=("$3" "$4")
export WINEPREFIX=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G "ZIP;NSIS" -B "$work") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack"
}
zip=$(ls "$work"/tyrecompare-*-win64.zip)
installer=$(ls "$work"/tyrecompare-*-win64.exe)

contents=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
echo "zip: $contents"
top=$(basename "$zip" .zip)
[ "$contents" = "$top/LICENSE.txt"$'\n'"$top/README.txt"$'\n'"$top/THIRD-PARTY-NOTICES.txt"$'\n'"$top/tyrecompare.exe" ] ||
    fail "the zip holds more or less than the program, its readme, its licence and the third-party notices"

"${wine[@]}" "$installer" /S
wineserver --wait
drive=$WINEPREFIX/drive_c
program="$drive/Program Files/tyrecompare/tyrecompare.exe"
[ -f "$program" ] || fail "no $program after the silent install"
shortcut=$(find "$drive" -path '*Start Menu/Programs/tyrecompare/tyrecompare.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
echo "shortcut: ${shortcut#"$drive"/}"
uninstall_entry() {
    grep -ci 'CurrentVersion\\\\Uninstall\\\\tyrecompare' "$WINEPREFIX/system.reg" || true
}
[ "$(uninstall_entry)" -gt 0 ] || fail "no uninstaller entry in the registry"
cmp -s "$program" "$build/tyrecompare.exe" || fail "the installed program is not the one built"
for file in LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$drive/Program Files/tyrecompare/$file" ] || fail "no $file beside the installed program"
done

# The installed program starts and keeps running until it is ended.
"${wine[@]}" "C:\\Program Files\\tyrecompare\\tyrecompare.exe" &
running=$!
sleep 8
kill -0 "$running" 2>/dev/null || fail "the installed program did not keep running"
kill "$running"
wineserver --kill || true
wait "$running" 2>/dev/null || true

"${wine[@]}" "C:\\Program Files\\tyrecompare\\Uninstall.exe" /S
wineserver --wait
[ ! -e "$drive/Program Files/tyrecompare" ] || fail "the uninstaller left $drive/Program Files/tyrecompare"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
[ "$(uninstall_entry)" -eq 0 ] || fail "the uninstaller left its registry entry"
if grep -qi '^\[Software\\\\tyrecompare' "$WINEPREFIX/system.reg"; then
    fail "the uninstaller left a registry key under Software\\tyrecompare"
fi
echo "PASS: zip, silent install, start, silent uninstall"
