#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the readers' fuzz target with the fuzz preset (Debian's clang,
# libFuzzer, address and undefined-behaviour sanitizers, the core alone: the
# sources are the build's own) into build/fuzz/ and runs it for the given
# number of seconds (default 600) on build/fuzz/corpus, seeded with a few
# typical markings and wheels. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${build_packages[@]}" clang
seconds="${1:-600}"
out=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p "$out/corpus"
seed=0
for text in "205/55 R16 91V" "225/45 ZR17 94W XL" "P205/55R16" "205/55 R16 C 104/102T" \
    "215/75 R17.5 C 110/108R" "245/35 ZR20 (95Y)" "205/55 r16 91 v" "225/45 R17 94W EXTRA LOAD" \
    "LT265/75R16 123/120R" "205/55 R16 91H M+S 3PMSF TL" "225/45 R17 94W XL RF DOT 4B 3J 8DH 2522" \
    "205/55 R16 DOT 031" "7Jx17 ET45" "7,5J x 17 ET-10" "6.5Jx16H2ET46" "8JJ×18 ET35" "17x7.5J ET45" \
    "17 x 7.5 ET45" "7½Jx17 ET45 5x112" "7 1/2Jx17 ET45 5/114.3" "12,5" " +10.5 " \
    "205-55-16" "205 55 16" "205/55/16" "205 55 R16" "195R15" "31x10.50 R15 109S" "33x12.50R17LT" \
    $'2,2\xc2\xa0bar' $'10\xe2\x80\xafmm'; do
    printf '%s' "$text" >"$out/corpus/seed-$seed"
    seed=$((seed + 1))
done
"$out/tests/fuzz/fuzz_readers" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus"
