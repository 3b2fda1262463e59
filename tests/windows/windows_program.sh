#!/usr/bin/env bash
# The Windows program under wine, started as the end-to-end tests start a
# program: the same process id all the way down, its exit status its own.
# Usage: windows_program.sh OPTIONS... (TESSAL_WINDOWS_PROGRAM names the .exe)
exec "$(dirname "$0")/wine_run.sh" "${TESSAL_WINDOWS_PROGRAM:?}" "$@"
