#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in a Wine prefix of its own, set up on
# first use without the Mono and Gecko install prompts. CTest runs the Windows
# build's tests through it: wine.sh <prefix> <program.exe> [arguments...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompts, and no Linux menu entries or icons for the
# shortcuts the installer test makes.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# Wine keeps QT_* variables from Windows programs (they are meant for the
# system's Qt) unless they come as WINEQT_*: hand over the ones given here
# (QT_SCALE_FACTOR, QT_QPA_PLATFORM, ...). Qt Test writes to the debugger
# rather than to standard output when it sees no Windows console.
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
export WINEQT_FORCE_STDERR_LOGGING=1
if [ ! -f "$prefix/.ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$prefix/.ready" ]; then
            wineboot --init >/dev/null 2>&1
            wineserver --wait
            touch "$prefix/.ready"
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
