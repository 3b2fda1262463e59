#!/usr/bin/env bash
# Storms during the sweep, under a real window manager (openbox) and under
# none: 3,000 keys in about a second, resizes (below the smallest size too),
# unmaps and maps, F11 again and again. Through each the program lives on and
# ends the sweep on the picture of the headless run of the same keys; the
# storm's own keys are none of the sweep's (h, w, m), so they change nothing.
source "$(dirname "$0")/x_session.sh" "$@"

managers=(none openbox)
storms=(keys resizes maps full-screen)

storm_keys() {
    local keys started_at
    read -r -a keys <<<"$(printf 'x %.0s' $(seq 3000))"
    started_at=$(date +%s%N)
    xdotool key --delay 0 "${keys[@]}"
    echo "3000 keys typed in $((($(date +%s%N) - started_at) / 1000000)) ms"
}

storm_resizes() {
    local size
    for size in 100x100 900x700 321x201 1200x300 300x900 640x400 50x50 1000x640; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        xdotool windowsize "$window" 700 500
    done
    xdotool windowsize --sync "$window" 640 400 || true
}

storm_maps() {
    "$window_tool" map-storm "$window" 1500 || fail "the map storm did not run"
    xdotool windowmap --sync "$window" || true
}

storm_full-screen() {
    local keys=()
    for ((round = 0; round < 20; round++)); do
        keys+=(F11)
    done
    xdotool key --delay 20 "${keys[@]}"
}

start_x_server
for manager in "${managers[@]}"; do
    start_window_manager "$manager"
    for storm in "${storms[@]}"; do
        what="$storm during the sweep, window manager: $manager"
        screenshot=$work/closed-$((run_number + 1)).png
        start_program --scale 2 --frame-ms 30 --screenshot "$screenshot"
        wait_idle
        type_keys x 1 Return 1 Return a
        typed_script+=b
        xdotool key b
        "storm_$storm"
        kill -0 "$program_pid" 2>/dev/null || fail "$what: the program ended"
        timeout 10 xdotool windowfocus --sync "$window" || fail "$what: the window took no focus"
        wait_idle
        read_window_geometry
        [[ "${window_width}x$window_height" == 640x400 ]] ||
            fail "$what: the window is ${window_width}x$window_height after the storm, not 640x400"
        expect_window_shows_typed "$what, last frame"
        close_window
        expect_exit_status 0
        expect_screenshot_of_typed "$screenshot" "$what, closed at the wait for m"
        [[ ! -s $work/program-$run_number.err ]] ||
            fail "$what: standard error: $(cat "$work/program-$run_number.err")"
    done
    stop_window_manager
done
pass
