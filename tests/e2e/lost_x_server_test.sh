#!/usr/bin/env bash
# The X server killed under the program, while it waits for a key and in the
# middle of the sweep: the program ends with status 1 and one line on
# standard error, and leaves a whole screenshot of the screen as it was and a
# whole recording (its trailer written; at a wait, its last frame that screen).
source "$(dirname "$0")/x_session.sh" "$@"

# what | keys | milliseconds after the window shows before the kill (0: once at rest)
cases=(
    "waiting at the views|x1<Enter>1<Enter>|0"
    "in the sweep|x1<Enter>1<Enter>ab|700"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r what keys after <<<"$entry"
    start_x_server
    printf '%s' "$keys" >"$work/lost.keys"
    screenshot=$work/lost-$((run_number + 1)).png
    recording=$work/lost-$((run_number + 1)).gif
    start_program --scale 2 --frame-ms 40 --keys "$work/lost.keys" --screenshot "$screenshot" \
        --record "$recording"
    if ((after == 0)); then
        typed_script=$keys
        wait_idle
    else
        sleep "$(printf '0.%03d' "$after")"
    fi
    kill_x_server
    wait_exit
    expect_exit_status 1
    errors=$work/program-$run_number.err
    [[ $(grep -c . "$errors") == 1 ]] &&
        grep -q '^tessalvorkantion: the connection to the X server .* broke$' "$errors" ||
        fail "$what: standard error is not the one line: $(cat "$errors")"
    identify "$screenshot" >/dev/null 2>&1 || fail "$what: the screenshot is not a whole PNG"
    identify "$recording" >/dev/null 2>&1 || fail "$what: the recording is not a whole GIF"
    [[ $(tail -c 1 "$recording" | od -An -tx1 | tr -d ' ') == 3b ]] ||
        fail "$what: the recording lacks its trailer"
    if ((after == 0)); then
        expect_screenshot_of_typed "$screenshot" "$what"
        # In the sweep the last picture may have stood too short for a frame of
        # its own; at a wait it stood long and closes the recording.
        convert "$recording" -coalesce "$work/frames-$run_number.png"
        last_frame=$(ls -v "$work"/frames-"$run_number"*.png | tail -n 1)
        difference=$(pixel_difference "$last_frame" "$screenshot" null:)
        [[ $difference == 0 ]] ||
            fail "$what: the recording's last frame differs from the screenshot in $difference pixels"
    fi
done
pass
