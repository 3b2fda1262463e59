#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end a window run as closing it does, with the
# screen as it was in the screenshot and a whole recording, but with their
# own status (130, 143, 129): at a wait for a key, in the middle of the paced
# sweep, and while the window opens (where the window library's own handler
# would make a closed window of it, status 0).
source "$(dirname "$0")/x_session.sh" "$@"

# signal | status | keys typed (xdotool names) | sweep running when signalled
cases=(
    "INT|130|x 1 Return|"
    "TERM|143|x 2 Return 1 period 5|"
    "TERM|143|x 1 Return 1 Return a b|sweeping"
    "HUP|129|x 1 Return|"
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

# Until the program catches SIGINT, its first step (before it, the wrapper
# that gives it the default signals may not have started it yet).
wait_catching() {
    local tick caught
    for ((tick = 0; tick < 2000; tick++)); do
        caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$program_pid/status" 2>/dev/null || true)
        if [[ -n $caught ]] && (((16#$caught & 2) != 0)); then
            return
        fi
        sleep 0.005
    done
    fail "the program did not start within 10 s"
}

# While the window opens: from its first step to its first picture, every
# 8 ms; the files are whole or absent, and nothing is left beside them.
mkdir -p "$work/opening"
for delay in 0.008 0.016 0.024 0.032 0.040 0.048 0.056 0.064 0.080 0.120; do
    for entry in "INT|130" "TERM|143" "HUP|129"; do
        IFS='|' read -r signal status <<<"$entry"
        what="SIG$signal $delay s after the start"
        run_number=$((run_number + 1))
        "$program" --screenshot "$work/opening/s.png" --record "$work/opening/s.gif" \
            >"$work/program-$run_number.out" 2>"$work/program-$run_number.err" </dev/null &
        program_pid=$!
        started+=("$program_pid")
        wait_catching
        sleep "$delay"
        kill -"$signal" "$program_pid"
        wait_exit
        [[ $exit_status == "$status" ]] || fail "$what: exit status $exit_status, expected $status"
        if [[ -e $work/opening/s.png ]]; then
            identify "$work/opening/s.png" >/dev/null || fail "$what: the screenshot does not read"
        fi
        leftover=$(ls -A "$work/opening" | grep -v -x -e s.png -e s.gif || true)
        [[ -z $leftover ]] || fail "$what: left behind: $leftover"
        rm -f "$work/opening/s.png" "$work/opening/s.gif"
    done
done
pass
