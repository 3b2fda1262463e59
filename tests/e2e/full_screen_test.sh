#!/usr/bin/env bash
# Alt+Enter and F11 at a menu prompt switch to full screen and back: the same
# picture, scaled by the largest whole multiple, centred between black bars,
# then the window as before; neither key enters the line being typed. Under a
# real window manager (openbox), which does full screen when asked, and on a
# bare X server, where the program sizes its window to the screen itself;
# also when the program starts in full screen. Switching holds nothing up:
# twenty switches and a key take no second longer than twenty plain keys.
source "$(dirname "$0")/x_session.sh" "$@"

managers=(none openbox)

# what | options | where the picture goes on the 1280 x 1024 screen in full screen
cases=(
    "square pixels|--scale 2|1280x800+0+112"
    "tall pixels|--scale 2 --aspect 4:3|1280x1000+0+12"
)

# The screen must show the picture at the given place and size, and black
# everywhere else.
expect_screen_layout() {
    local what=$1 place=$2 screen=$last_capture-screen.png outside=$last_capture-outside.txt
    local picture="${picture_width}x$picture_height+$picture_x+$picture_y"
    [[ $picture == "$place" ]] || fail "$what: the picture is at $picture, expected $place"
    convert "$screen" -fill black \
        -draw "rectangle $picture_x,$picture_y $((picture_x + picture_width - 1)),$((picture_y + picture_height - 1))" \
        -format '%c' histogram:info:- >"$outside"
    if [[ $(grep -c . "$outside") != 1 ]] || ! grep -q "#000000" "$outside"; then
        fail "$what: colours other than black outside the picture: $(cat "$outside")"
    fi
}

window_place() {
    read_window_geometry
    printf '%s' "${window_width}x$window_height+$window_x+$window_y"
}

expect_full_screen() {
    local what=$1 place=$2
    [[ $(window_place) == 1280x1024+0+0 ]] ||
        fail "$what: the window is $(window_place), not the whole screen"
    expect_window_shows_typed "$what"
    expect_screen_layout "$what" "$place"
}

start_x_server
for manager in "${managers[@]}"; do
    start_window_manager "$manager"
    for entry in "${cases[@]}"; do
        IFS='|' read -r what options place <<<"$entry"
        what="$what, window manager: $manager"
        read -r -a option_words <<<"$options"
        screenshot=$work/closed-$((run_number + 1)).png
        start_program "${option_words[@]}" --screenshot "$screenshot"
        wait_idle
        type_keys x 1
        expect_window_shows_typed "$what, prompt with 1 typed"
        windowed=$(window_place)
        for toggle in alt+Return F11; do
            type_keys "$toggle"
            expect_full_screen "$what, $toggle full screen" "$place"
            type_keys "$toggle"
            [[ $(window_place) == "$windowed" ]] ||
                fail "$what, $toggle: the window came back as $(window_place), not $windowed"
            expect_window_shows_typed "$what, $toggle back to the window"
        done
        # Twenty switches and a key against twenty keys that change nothing
        # (Ins twice is no change) and the same key, timed alike in the same
        # run, so that a loaded machine slows both: holding 100 ms at each
        # switch, as SDL did while it waited for a manager that was not
        # there, adds two seconds.
        started_at=$(date +%s%N)
        type_keys Insert Insert Insert Insert Insert Insert Insert Insert Insert Insert \
            Insert Insert Insert Insert Insert Insert Insert Insert Insert Insert BackSpace
        plain=$((($(date +%s%N) - started_at) / 1000000))
        type_keys 1
        started_at=$(date +%s%N)
        type_keys F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 BackSpace
        took=$((($(date +%s%N) - started_at) / 1000000))
        echo "$what: 20 switches and a key took $took ms, 20 plain keys and a key $plain ms"
        ((took < plain + 1000)) ||
            fail "$what: 20 switches of full screen and a key took $took ms, $plain ms without switching"
        [[ $(window_place) == "$windowed" ]] ||
            fail "$what: after 20 switches the window is $(window_place), not $windowed"
        type_keys Return
        expect_window_shows_typed "$what, body menu after one Enter"
        close_window
        expect_exit_status 0
        expect_screenshot_of_typed "$screenshot" "$what, closed at the body menu"
    done

    what="started in full screen, window manager: $manager"
    start_program --scale 2 --fullscreen
    wait_idle
    expect_full_screen "$what" "1280x800+0+112"
    type_keys F11
    read_window_geometry
    [[ "${window_width}x$window_height" == 640x400 ]] ||
        fail "$what: F11 gave a window of ${window_width}x$window_height, not 640x400"
    expect_window_shows_typed "$what, F11 to the window"
    close_window
    expect_exit_status 0
    stop_window_manager
done
pass
