#!/usr/bin/env bash
# The typical road with the octahedron, typed at the window: title, menus,
# views, a sweep halted after its first frame and continued, "m", and "Ende".
# At every wait the window shows what the headless run of the same keys shows.
source "$(dirname "$0")/x_session.sh" "$@"

start_x_server
# The pace holds frame 0 long enough for a typed-ahead "h" to be waiting at
# the poll that follows it; the whole sweep then takes about 15 s.
start_program --scale 2 --frame-ms 250 --screenshot "$work/end.png"
wait_idle
expect_window_shows_typed "title screen"
type_keys x
expect_window_shows_typed "program-selection menu"
type_keys 1 Return
expect_window_shows_typed "body menu"
type_keys 1 Return
expect_window_shows_typed "front and top views"
# "a" and "b" end the two waits of the views while "h" waits in the queue,
# so the poll after frame 0 halts the sweep.
type_keys a b h
expect_window_shows_typed "sweep halted after frame 0"
type_keys w
expect_window_shows_typed "last frame, waiting for m"
# Headless, the polls of frames 1 to 60 would take any key that follows.
note_script '<wait 60>'
type_keys m
expect_window_shows_typed "program-selection menu after the sweep"
type_last_keys 3 Return
expect_exit_status 0
expect_screenshot_of_typed "$work/end.png" "Ende"
pass
