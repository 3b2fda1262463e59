#!/usr/bin/env bash
# The user closes the window while the program waits: at the title screen, in
# a halted sweep, in a line being typed, after a refused menu choice. Each run
# ends with status 0 and a screenshot of the screen as it was at the close.
source "$(dirname "$0")/x_session.sh" "$@"

# what | keys typed (xdotool names)
cases=(
    "title screen|"
    "halted sweep|x 1 Return 1 Return a b h"
    "line being typed|x 2 Return 1 period 5"
    "refused menu choice|x 7 Return"
)

start_x_server
for entry in "${cases[@]}"; do
    what=${entry%%|*}
    read -r -a keys <<<"${entry#*|}"
    # The pace holds frame 0 long enough for a typed-ahead "h" to be waiting
    # at the poll that follows it.
    screenshot=$work/closed-$((run_number + 1)).png
    start_program --scale 2 --frame-ms 250 --screenshot "$screenshot"
    wait_idle
    if ((${#keys[@]} > 0)); then
        type_keys "${keys[@]}"
    fi
    expect_typed_then_close "$screenshot" "$what"
done
pass
