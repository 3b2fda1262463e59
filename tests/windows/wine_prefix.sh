#!/usr/bin/env bash
# Makes the wine prefix of a test run and keeps its wine server running until
# the run ends, or stops the server and removes the prefix.
# Usage: wine_prefix.sh start|stop PREFIX
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "SKIP: wine is not installed (scripts/setup installs it)"
    exit 77
fi
case $action in
    start)
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        started=$SECONDS
        # A persistent server, and wine's own services started once with it:
        # every wine start after this one is quick, and nothing that wine
        # leaves running holds a test's output open.
        wineserver -p </dev/null >/dev/null 2>&1
        # No Mono or Gecko: the program needs neither, and installing them
        # would ask for downloads.
        WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1 ||
            { cat "$WINEPREFIX.log"; exit 1; }
        echo "wine prefix made in $((SECONDS - started)) s"
        ;;
    stop)
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX" "$WINEPREFIX.log"
        ;;
esac
