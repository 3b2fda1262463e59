#!/usr/bin/env bash
# The keypad's decimal key, NumLock on, types "." on every keyboard layout:
# on a German one the system makes it "," (KP_Separator), which the program's
# number entry would refuse with "?Redo from start". 2.5 typed with it in the
# body entry must give the picture of the headless "2.5".
source "$(dirname "$0")/x_session.sh" "$@"
command -v setxkbmap >/dev/null || {
    echo "SKIP: setxkbmap is not installed (scripts/setup installs it)" >&2
    exit 77
}

layouts=(de us fr)

start_x_server
for layout in "${layouts[@]}"; do
    setxkbmap -layout "$layout" || fail "setxkbmap could not set the layout $layout"
    start_program --scale 2 --screenshot "$work/closed-$((run_number + 1)).png"
    wait_idle
    type_keys x 2 Return
    # The key by its place: KP_Delete is the same key with NumLock off.
    xdotool key Num_Lock
    typed_script+='2.5<Enter>'
    before=$(screen_hash)
    xdotool key --delay 15 2 KP_Delete 5 Return
    wait_change "$before"
    wait_idle
    xdotool key Num_Lock
    expect_window_shows_typed "layout $layout, 2 and the keypad's decimal key and 5"
    close_window
    expect_exit_status 0
done
pass
