#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare for 64-bit Windows on Debian 12 and runs its tests under
# Wine: installs what is missing, builds a static Qt once into the cache folder
# (~/.cache/tyrecompare, or $TYRECOMPARE_CACHE), cross-builds a single
# tyrecompare.exe, runs the Windows test suite under Wine on a virtual display,
# and writes the portable zip and the installer into build/windows.
# Arguments go to CMake's configure step, e.g. -DTYRECOMPARE_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/windows/qt.sh
ensure_packages "${windows_packages[@]}"
ensure_locales "${test_locales[@]}"

started=$(date +%s)
qt=$(ensure_windows_qt)
cmake --preset windows -DTYRECOMPARE_WINDOWS_QT="$qt" "$@"
cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --preset windows
(cd build/windows && cpack)

echo "Windows build done in $(($(date +%s) - started)) s:"
ls -l build/windows/tyrecompare.exe build/windows/tyrecompare-*-win64.zip build/windows/tyrecompare-*-win64.exe
