#!/usr/bin/env bash
# A body typed in at the window, with Backspace, Left and Esc while typing,
# through the views and the whole sweep; the window is closed at the wait for
# "m". Every wrongly mapped editing key would change the body and the picture.
source "$(dirname "$0")/x_session.sh" "$@"

start_x_server
start_program --scale 2 --frame-ms 0 --screenshot "$work/closed.png"
wait_idle
type_keys x
type_keys 3 BackSpace 2 Return        # "3" taken back: choice 2
expect_window_shows_typed "first prompt of the body entry"
type_keys x Escape 3 Return           # the "x" erased: 3 points
type_keys 1 2 Left                    # the block on the "2"
expect_window_shows_typed "block moved left"
type_keys BackSpace 3 Return          # "1" deleted, "3" over the "2": 3 edges
type_keys 1 Return 0 Return 0 Return  # point 1 (1, 0, 0)
type_keys 0 Return 1 Return 0 Return  # point 2 (0, 1, 0)
type_keys 0 Return 0 Return 1 Return  # point 3 (0, 0, 1)
type_keys 1 Return 2 Return           # edges 1-2, 2-3, 3-1
type_keys 2 Return 3 Return
type_keys 3 Return 1 Return
expect_window_shows_typed "magnification prompt"
type_keys 4 5 Left Left Right 0 Return  # "0" over the "5": magnification 40
expect_window_shows_typed "front and top views"
type_keys a
expect_window_shows_typed "side view"
type_keys b
expect_window_shows_typed "last frame of the sweep"
close_window
expect_exit_status 0
expect_screenshot_of_typed "$work/closed.png" "closed after the sweep"
pass
