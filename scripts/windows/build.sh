#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare for 64-bit Windows on Debian 12 and runs its tests under
# Wine: installs what is missing, builds a static Qt once into the cache folder
# (~/.cache/tyrecompare, or $TYRECOMPARE_CACHE), cross-builds a single
# tyrecompare.exe, runs the Windows test suite under Wine on a virtual display,
# and writes the portable zip and the installer into build/windows.
# Arguments go to CMake's configure step, e.g. -DTYRECOMPARE_WERROR=ON.
# With TYRECOMPARE_WINDOWS_CACHED_ONLY=1 (as CI sets it) a missing static Qt
# is not built: the script says so loudly and stops without building.
set -euo pipefail
# A failure inside $( ) must stop the script too, not leave a broken Qt
# marked as built in the cache.
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/windows/qt.sh
# The test tree is configured whole (its Linux-only tests are then left out),
# so the Linux test tools are needed as well.
ensure_packages "${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
ensure_locales "${test_locales[@]}"

if [ "${TYRECOMPARE_WINDOWS_CACHED_ONLY:-0}" = 1 ] && ! windows_qt_cached; then
    {
        echo "************************************************************************"
        echo "*** WINDOWS BUILD NOT RUN: no static Qt for Windows in $(qt_prefix)"
        echo "*** Building it takes longer than this run may take; run"
        echo "*** scripts/windows/build.sh once on this machine to fill the cache."
        echo "************************************************************************"
    } >&2
    exit 0
fi

started=$(date +%s)
qt=$(ensure_windows_qt)
cmake --preset windows -DTYRECOMPARE_WINDOWS_QT="$qt" "$@"
cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --preset windows
(cd build/windows && cpack)

echo "Windows build done in $(($(date +%s) - started)) s:"
ls -l build/windows/tyrecompare.exe build/windows/tyrecompare-*-win64.zip build/windows/tyrecompare-*-win64.exe
