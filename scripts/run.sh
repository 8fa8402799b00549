#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare (installing what the build needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${build_packages[@]}"
cmake --preset dev >/dev/null
cmake --build --preset dev --target tyrecompare
exec build/dev/app/tyrecompare
