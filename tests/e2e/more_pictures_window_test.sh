#!/usr/bin/env bash
# With --more-pictures the window's wait after the sweep takes the keys of
# the further pictures from the real keyboard as the headless run takes
# them from its script: "k" shows the Kavalierriss, "f" with angles typed on
# the line a normal axonometry, each the headless screenshot of the same
# keys, and so is the program's own screenshot when the window is closed.
source "$(dirname "$0")/x_session.sh" "$@"

swept='x1<Enter>2<Enter>ab<wait 61>'
printf '%s' "$swept" >"$work/swept.keys"
headless_more() {
    printf '%s' "$1" >"$work/headless-more.keys"
    "$program" --headless --more-pictures --keys "$work/headless-more.keys" --screenshot "$2" \
        >"$work/headless-more.out" 2>&1 || fail "the headless run of '$1' failed"
}
headless_more "${swept}k" "$work/cavalier.png"
headless_more "${swept}kf30<Enter>20<Enter>" "$work/typed.png"

start_x_server
start_program --more-pictures --scale 2 --frame-ms 0 --keys "$work/swept.keys" \
    --screenshot "$work/closed.png"
wait_idle
type_keys k
capture "window-cavalier"
expect_picture "$last_capture.png" "$work/cavalier.png" "the Kavalierriss after k"
type_keys f 3 0 Return 2 0 Return
capture "window-typed"
expect_picture "$last_capture.png" "$work/typed.png" "the angles 30 and 20 typed after f"
close_window
expect_exit_status 0
difference=$(pixel_difference "$work/closed.png" "$work/typed.png" "$work/closed.difference.png")
[[ $difference == 0 ]] || fail "the window's screenshot differs from the headless one in $difference pixels"
pass
