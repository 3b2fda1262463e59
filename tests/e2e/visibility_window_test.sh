#!/usr/bin/env bash
# With --visibility the window shows hidden edges dashed as the headless run
# does: the octahedron halted at its isometric frame, where three of its
# edges are hidden, is the headless --visibility screenshot of the same
# keys, and so is the program's own screenshot when the window is closed.
source "$(dirname "$0")/x_session.sh" "$@"

keys='x1<Enter>1<Enter>ab<wait 30>h'
printf '%s' "$keys" >"$work/halted.keys"
"$program" --headless --visibility --keys "$work/halted.keys" --screenshot "$work/expected.png" \
    >"$work/headless.out" 2>&1 || fail "the headless run with --visibility failed"
"$program" --headless --keys "$work/halted.keys" --screenshot "$work/plain.png" \
    >"$work/plain.out" 2>&1 || fail "the headless run without --visibility failed"
[[ $(pixel_difference "$work/expected.png" "$work/plain.png" null:) != 0 ]] ||
    fail "the headless pictures with and without --visibility are the same"

start_x_server
start_program --visibility --scale 2 --keys "$work/halted.keys" --screenshot "$work/closed.png"
wait_idle
capture "window-halted"
expect_picture "$last_capture.png" "$work/expected.png" "the octahedron halted, hidden edges dashed"
close_window
expect_exit_status 0
difference=$(pixel_difference "$work/closed.png" "$work/expected.png" "$work/closed.difference.png")
[[ $difference == 0 ]] || fail "the window's screenshot differs from the headless one in $difference pixels"
pass
