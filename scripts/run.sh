#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tyrecompare (installing what the build needs) and starts it. The
# release build leaves the tests out, so it needs none of their tools.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${build_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target tyrecompare
exec build/release/app/tyrecompare
