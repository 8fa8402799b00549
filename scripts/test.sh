#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare with its tests (installing what they need) and runs them
# all. "--preset asan" runs them under AddressSanitizer and
# UndefinedBehaviorSanitizer instead; other arguments go to CMake's configure
# step, e.g. -DTYRECOMPARE_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
if [ "${1:-}" = "--preset" ]; then
    preset=$2
    shift 2
fi
source scripts/deps.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}"
ensure_locales "${test_locales[@]}"
cmake --preset "$preset" "$@"
cmake --build --preset "$preset"
ctest --preset "$preset"
