#!/usr/bin/env bash
# Runs a Windows program under wine in the test run's prefix: the emulator
# CTest puts in front of every test executable built for Windows.
set -euo pipefail
if ! command -v wine >/dev/null; then
    echo "SKIP: wine is not installed (scripts/setup installs it)"
    exit 77
fi
: "${WINEPREFIX:?the test run sets WINEPREFIX}"
export WINEDEBUG=-all
exec wine "$@"
