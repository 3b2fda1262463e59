#!/usr/bin/env bash
# SIGINT and SIGTERM end a window run as closing it does, with the screen as
# it was in the screenshot and a whole recording, but with their own status
# (130, 143): at a wait for a key and in the middle of the paced sweep.
source "$(dirname "$0")/x_session.sh" "$@"

# signal | status | keys typed (xdotool names) | sweep running when signalled
cases=(
    "INT|130|x 1 Return|"
    "TERM|143|x 2 Return 1 period 5|"
    "TERM|143|x 1 Return 1 Return a b|sweeping"
)

# A job started in the background by a script has SIGINT ignored, and the
# program leaves it so; this one is started with the default handling.
real_program=$program
program=$work/with-default-signals
printf '#!/bin/sh\nexec env --default-signal=INT,TERM "%s" "$@"\n' "$real_program" >"$program"
chmod +x "$program"

start_x_server
for entry in "${cases[@]}"; do
    IFS='|' read -r signal status typed sweeping <<<"$entry"
    read -r -a keys <<<"$typed"
    what="SIG$signal after '$typed'"
    screenshot=$work/stopped-$((run_number + 1)).png
    recording=$work/stopped-$((run_number + 1)).gif
    # The slow pace keeps the sweep going while the signal comes.
    start_program --scale 2 --frame-ms 400 --screenshot "$screenshot" --record "$recording"
    wait_idle
    if [[ -n $sweeping ]]; then
        for key in "${keys[@]}"; do
            typed_script+=$(script_item "$key")
        done
        xdotool key --delay 15 "${keys[@]}"
        sleep 1.5
        kill -0 "$program_pid" 2>/dev/null || fail "$what: the program ended before the signal"
    else
        type_keys "${keys[@]}"
        expect_window_shows_typed "$what"
    fi
    kill -"$signal" "$program_pid"
    wait_exit
    expect_exit_status "$status"
    [[ ! -s $work/program-$run_number.err ]] ||
        fail "$what: standard error holds $(cat "$work/program-$run_number.err")"
    [[ -s $screenshot ]] || fail "$what: no screenshot was written"
    if [[ -z $sweeping ]]; then
        expect_screenshot_of_typed "$screenshot" "$what"
    fi
    # A whole GIF ends with its trailer byte, 0x3B.
    [[ $(tail -c 1 "$recording" | od -An -tx1 | tr -d ' ') == 3b ]] ||
        fail "$what: the recording has no trailer"
    identify "$recording" >/dev/null || fail "$what: the recording does not read"
done
pass
