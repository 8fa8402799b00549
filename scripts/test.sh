#!/usr/bin/env bash
# Builds tyrecompare with its tests (installing what they need) and runs them
# all. Extra arguments go to CMake's configure step, e.g. -DTYRECOMPARE_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}"
ensure_locales "${test_locales[@]}"
cmake --preset dev "$@"
cmake --build --preset dev
ctest --preset dev
