#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare for 64-bit Windows on Debian 12 and runs its tests under
# Wine: builds a static Qt once into the cache folder (~/.cache/tyrecompare,
# or $TYRECOMPARE_CACHE) when it lacks one, cross-builds a single
# tyrecompare.exe, runs the Windows test suite under Wine on a virtual
# display, and writes the portable zip and the installer into build/windows.
# Each step installs what it needs first, and only then.
# Arguments go to CMake's configure step, e.g. -DTYRECOMPARE_WERROR=ON;
# "--qt-only" makes sure of the static Qt and stops there.
set -euo pipefail
# A failure inside $( ) must stop the script too, not leave a broken Qt
# marked as built in the cache.
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/windows/qt.sh

started=$(date +%s)
ensure_packages "${windows_build_packages[@]}"
qt=$(ensure_windows_qt)
if [ "${1:-}" = "--qt-only" ]; then
    echo "Static Qt for Windows ready: $qt"
    exit 0
fi

# The program's build registers its tests, so their tools come first.
ensure_packages "${windows_test_packages[@]}"
ensure_locales "${test_locales[@]}"
# A build folder that found another Qt is configured anew: CMake would keep
# the Qt it found first.
fresh=()
if [ -f build/windows/CMakeCache.txt ] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build/windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" -DTYRECOMPARE_WINDOWS_QT="$qt" "$@"
cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --preset windows
(cd build/windows && cpack)

echo "Windows build done in $(($(date +%s) - started)) s:"
ls -l build/windows/tyrecompare.exe build/windows/tyrecompare-*-win64.zip build/windows/tyrecompare-*-win64.exe
