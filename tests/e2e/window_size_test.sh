#!/usr/bin/env bash
# The window opens at the scale asked for, or at the largest that fits the
# 1280 x 1024 desktop (a tenth left for the title bar and the borders) when
# none is asked for or the one asked for does not fit, which one line on
# standard error says. The window manager learns the smallest size, the
# picture once, and keeps the user from making the window smaller.
source "$(dirname "$0")/x_session.sh" "$@"

managers=(none openbox)

# options | window size | what standard error says (a pattern; empty: nothing)
cases=(
    "--scale 2|640x400|"
    "|960x600|"
    "--scale 3|960x600|"
    "--scale 6|960x600|^tessalvorkantion: --scale 6 does not fit on the desktop (1280 x 1024); the window opens at 3, the largest that does$"
    "--scale 64|960x600|^tessalvorkantion: --scale 64 does not fit"
    "--scale 4 --aspect 4:3|960x800|^tessalvorkantion: --scale 4 does not fit"
)

start_x_server
for manager in "${managers[@]}"; do
    start_window_manager "$manager"
    for entry in "${cases[@]}"; do
        IFS='|' read -r options size said <<<"$entry"
        what="options '$options', window manager: $manager"
        read -r -a option_words <<<"$options"
        start_program "${option_words[@]}"
        wait_idle
        read_window_geometry
        [[ "${window_width}x$window_height" == "$size" ]] ||
            fail "$what: the window is ${window_width}x$window_height, expected $size"
        errors=$work/program-$run_number.err
        if [[ -z $said ]]; then
            [[ ! -s $errors ]] || fail "$what: standard error: $(cat "$errors")"
        else
            [[ $(grep -c . "$errors") == 1 ]] && grep -q -- "$said" "$errors" ||
                fail "$what: standard error is not the one line '$said': $(cat "$errors")"
        fi
        xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 320 by 200' ||
            fail "$what: no minimum size in the hints: $(xprop -id "$window" WM_NORMAL_HINTS)"
        if [[ $manager != none ]]; then
            xdotool windowsize "$window" 100 100
            sleep 0.3
            read_window_geometry
            ((window_width >= 320 && window_height >= 200)) ||
                fail "$what: the manager let the window shrink to ${window_width}x$window_height"
        fi
        expect_window_shows_typed "$what, title screen"
        close_window
        expect_exit_status 0
    done
    stop_window_manager
done
pass
