#!/usr/bin/env bash
# Makes the wine prefix of a test run and keeps its wine server running until
# the run ends, or stops the server and removes the prefix.
# Usage: wine_prefix.sh start|stop PREFIX
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "SKIP: wine or Xvfb is not installed (scripts/setup installs them)"
    exit 77
fi
display_pid=$WINEPREFIX.xvfb-pid
stop() {
    wineserver -k 2>/dev/null || true
    if [[ -s $display_pid ]]; then
        kill "$(cat "$display_pid")" 2>/dev/null || true
    fi
    rm -rf "$WINEPREFIX" "$WINEPREFIX.log" "$display_pid" "$WINEPREFIX.display"
}

case $action in
    start)
        stop
        mkdir -p "$WINEPREFIX"
        started=$SECONDS
        # Wine's desktop process needs a display of its own to let any program
        # open a window (each program's window goes to that program's display):
        # an X server for the whole run, holding none of the test's output.
        Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp \
            3>"$WINEPREFIX.display" </dev/null >/dev/null 2>&1 &
        echo $! >"$display_pid"
        deadline=$((SECONDS + 20))
        until grep -qx '[0-9][0-9]*' "$WINEPREFIX.display" 2>/dev/null; do
            ((SECONDS < deadline)) || { echo "Xvfb gave no display within 20 s"; exit 1; }
            sleep 0.05
        done
        export DISPLAY=":$(cat "$WINEPREFIX.display")"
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
        stop
        ;;
esac
