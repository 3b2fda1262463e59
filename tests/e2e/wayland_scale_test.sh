#!/usr/bin/env bash
# The window on a HiDPI display, where window sizes are points and each point
# two device pixels: Debian's weston, on its X11 back end in a private X
# server, with an output scale of 2. The window's pixels are not the
# display's there, so the picture goes through SDL's renderer, which must
# fill the device pixels sharply. Held pixel for pixel against the headless
# screenshot of the same keys: the opened window, the window resized by the
# full-screen key, and the same with the explanation panel beside the
# picture. (Weston's headless back end has no seat, and SDL's Wayland video
# does not start without one.)
source "$(dirname "$0")/x_session.sh" "$@"

for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || {
        echo "SKIP: $tool is not installed (scripts/setup installs weston)" >&2
        exit 77
    }
done

keys='x1<Enter>1<Enter>'  # the octahedron's views, waiting for a key
printf '%s' "$keys" >"$work/views.keys"

# The output: 960 x 500 points, 1920 x 1000 device pixels. Full screen, the
# largest whole multiple of the picture that fits the device pixels is odd
# (5, or 3 with the panel), so that a picture laid out in points and doubled
# by the compositor (4, or 2) cannot pass for it.
output_width=1920
output_height=1000

start_x_server
# The pointer where no window goes: weston's panel at the top.
xdotool mousemove 2 2

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=tessal-e2e
weston --backend=x11-backend.so --use-pixman --width=$((output_width / 2)) \
    --height=$((output_height / 2)) --scale=2 --shell=desktop-shell.so \
    --socket="$WAYLAND_DISPLAY" --debug --idle-time=0 --no-config \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
started+=("$weston_pid")
# Its window on the X server, by the name weston gives it.
weston_window=""
deadline=$((SECONDS + 20))
until [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY && -n $weston_window ]]; do
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
    ((SECONDS < deadline)) || fail "weston did not start within 20 s"
    sleep 0.1
    weston_window=$(timeout "$x_tool_limit" xwininfo -root -tree |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
done

# The screen as weston composes it, into $work/NAME.png.
screenshot_number=0
take_screenshot() {
    local name=$1 folder
    screenshot_number=$((screenshot_number + 1))
    folder=$work/shot-$screenshot_number
    mkdir "$folder"
    (cd "$folder" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$folder"/*.png "$work/$name.png"
    rmdir "$folder"
}

# The picture (and panel) must show up in the composed screen as the
# headless screenshot REFERENCE scaled up by whole blocks, within 20 s, at
# PLACE: WIDTHxHEIGHT+X+Y, or "found" for wherever the shell put the window
# (the box around the picture's background colour, which fills the rows and
# columns at its edges), scaled by what its width says.
expect_shown() {
    local what=$1 reference=$2 place=$3 name difference="" at width
    name=$(printf '%s' "$what" | tr -c 'a-zA-Z0-9' '-')
    width=$(identify -format '%w' "$reference")
    deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        take_screenshot "$name.screen"
        at=$place
        if [[ $at == found ]]; then
            at=$(convert "$work/$name.screen.png" -alpha off -fill black +opaque '#5555FF' \
                -trim -format '%wx%h%O' info: 2>/dev/null)
        fi
        local size=${at%%+*}
        if ((${size%x*} % width == 0)); then
            convert "$reference" -sample "$size!" -alpha off "$work/$name.expected.png"
            convert "$work/$name.screen.png" -alpha off -crop "$at" +repage "$work/$name.png"
            difference=$(pixel_difference "$work/$name.png" "$work/$name.expected.png" \
                "$work/$name.difference.png")
            [[ $difference == 0 ]] && return 0
            difference="$difference pixels"
        else
            difference="a picture at $at, no whole multiple of the headless one,"
        fi
        sleep 0.2
    done
    fail "$what: the display shows ${difference:-nothing} other than the headless picture ($work/$name.png)"
}

# what | options | the picture's place in full screen
cases=(
    "the picture|--keys $work/views.keys|1600x1000+160+0"
    "the picture and the panel|--explain --keys $work/views.keys|1920x600+0+200"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r what options full_place <<<"$entry"
    read -r -a option_words <<<"$options"
    run_number=$((run_number + 1))
    reference=$work/headless-$run_number.png
    headless_options=()
    [[ $options == --explain* ]] && headless_options=(--explain)
    printf '%s' "$keys" >"$work/headless.keys"
    "$headless_program" --headless "${headless_options[@]}" --keys "$work/headless.keys" \
        --screenshot "$reference" >/dev/null 2>&1 || fail "$what: the headless run failed"

    SDL_VIDEODRIVER=wayland "$program" "${option_words[@]}" \
        >"$work/program-$run_number.out" 2>"$work/program-$run_number.err" </dev/null &
    program_pid=$!
    started+=("$program_pid")
    expect_shown "$what in the opened window" "$reference" found

    # Weston hands the X keyboard to the window it gave the focus, the program's.
    timeout "$x_tool_limit" xdotool windowfocus --sync "$weston_window" ||
        fail "weston's window did not get the X focus"
    timeout "$x_tool_limit" xdotool key F11
    expect_shown "$what in full screen" "$reference" "$full_place"

    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    forget_process "$program_pid"
    program_pid=""
done
pass
