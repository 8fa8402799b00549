#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the Windows program file carries: a GUI program (no console
# window), no DLL but the system's (runtime and Qt linked in), the tyre icon,
# the version resource and the manifest; and that it stays within its size.
# Called as: check_windows_program.sh <tyrecompare.exe> <version> <most bytes>
set -euo pipefail
program=$1
version=$2
most_bytes=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI subsystem program"
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
echo "imports: $(tr '\n' ' ' <<<"$dlls")"
# The MinGW runtime and Qt would come as lib*.dll and Qt6*.dll.
if grep -Eiq '^(lib|qt)' <<<"$dlls"; then
    fail "needs a DLL beside it: $(grep -Ei '^(lib|qt)' <<<"$dlls" | tr '\n' ' ')"
fi

resources=$(x86_64-w64-mingw32-windres -i "$program" -O rc)
grep -q 'Has [0-9]* elements' <<<"$resources" || fail "no icon group"
IFS=. read -r major minor patch <<<"$version"
grep -q "FILEVERSION $major, $minor, $patch, 0" <<<"$resources" || fail "no file version $version"
for value in '"ProductName", "tyrecompare"' "\"FileVersion\", \"$version\"" '"LegalCopyright"' '"CompanyName"'; do
    grep -qF "VALUE $value" <<<"$resources" || fail "the version resource lacks $value"
done
grep -q 'RT_MANIFEST' <<<"$resources" || fail "no manifest"
for needed in PerMonitorV2 Microsoft.Windows.Common-Controls; do
    grep -q "$needed" <<<"$resources" || fail "the manifest lacks $needed"
done
bytes=$(stat -c %s "$program")
[ "$bytes" -le "$most_bytes" ] || fail "$bytes bytes, more than the $most_bytes allowed"
echo "PASS: GUI program, system DLLs only, icon, version $version, manifest, $bytes bytes (at most $most_bytes)"
