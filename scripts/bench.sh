#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (installing what they need) and runs them all:
# the core's refresh, a real click on the window, the comparison sheet, and
# start-up, memory and idle figures against a minimal Qt window on a virtual
# X display.
# An optional argument sets the number of start-up runs (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}" libbenchmark-dev
cmake --preset bench >/dev/null
cmake --build --preset bench
echo "== core"
build/bench/bench/bench_core --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
echo "== click on the real window (offscreen)"
build/bench/bench/bench_click --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
echo "== the comparison sheet (offscreen)"
build/bench/bench/bench_sheet --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
echo "== start-up against the floor (Xvfb)"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    build/bench/bench/startup_bench build/bench/app/tyrecompare build/bench/bench/floor_window "${1:-7}"
