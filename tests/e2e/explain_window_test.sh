#!/usr/bin/env bash
# With --explain the window shows the explanation panel to the right of the
# picture at the same whole scale, sharp and side by side, as it opens, once
# resized and in full screen: what it shows is the headless --explain
# screenshot of the same keys with each pixel a whole block.
source "$(dirname "$0")/x_session.sh" "$@"

keys='x1<Enter>3<Enter>ab<wait 30>h'
printf '%s' "$keys" >"$work/halted.keys"
"$program" --headless --explain --keys "$work/halted.keys" --screenshot "$work/expected.png" \
    >"$work/headless.out" 2>&1 || fail "the headless run with --explain failed"
[[ $(identify -format '%wx%h' "$work/expected.png") == 640x200 ]] ||
    fail "the headless screenshot with --explain is not 640 x 200"

# The picture and the panel, 640 screen pixels wide together, must stand at
# the largest whole multiple that fits the window, centred, black around.
expect_side_by_side() {
    local what=$1 name scale width height x y difference
    name=$work/window-$(printf '%s' "$what" | tr -c 'a-zA-Z0-9' '-')
    read_window_geometry
    scale=$((window_width / 640 < window_height / 200 ? window_width / 640 : window_height / 200))
    ((scale >= 1)) || fail "$what: the window ${window_width}x$window_height has no room"
    width=$((640 * scale))
    height=$((200 * scale))
    x=$((window_x + (window_width - width) / 2))
    y=$((window_y + (window_height - height) / 2))
    import -window root "$name-screen.png"
    convert "$name-screen.png" -crop "${width}x$height+$x+$y" +repage "$name.png"
    convert "$work/expected.png" -sample "${width}x$height!" "$name.expected.png"
    difference=$(pixel_difference "$name.png" "$name.expected.png" "$name.difference.png")
    [[ $difference == 0 ]] ||
        fail "$what: $difference pixels differ from the picture and panel at ${width}x$height+$x+$y"
    # Black around them: the whole screen shot has the picture's colours only there.
    convert "$name-screen.png" -crop "${window_width}x$window_height+$window_x+$window_y" +repage \
        -fill black -draw "rectangle $((x - window_x)),$((y - window_y)) $((x - window_x + width - 1)),$((y - window_y + height - 1))" \
        -format '%c' histogram:info:- >"$name.outside.txt"
    if [[ $(grep -c . "$name.outside.txt") != 1 ]] || ! grep -q "#000000" "$name.outside.txt"; then
        fail "$what: colours other than black beside the picture and panel"
    fi
}

start_x_server
# No window manager: the program sizes its window to the screen for full screen.
# Twice 640 and a margin do not fit the 1280 pixels of the desktop: scale 1.
start_program --explain --scale 1 --keys "$work/halted.keys" --screenshot "$work/closed.png"
typed_script=$keys
wait_idle
read_window_geometry
[[ "${window_width}x$window_height" == 640x200 ]] ||
    fail "at scale 1 the window is ${window_width}x$window_height, not 640x200"
expect_side_by_side "as opened"

# Resized: both grow to twice together, then shrink back to once.
for size in "1280 700" "1000 700"; do
    read -r width height <<<"$size"
    before=$(screen_hash)
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
    wait_change "$before"
    wait_idle
    read_window_geometry
    [[ "${window_width}x$window_height" == "${width}x$height" ]] ||
        fail "the window was not resized to $width x $height"
    expect_side_by_side "resized to $width x $height"
done

type_keys F11
read_window_geometry
[[ "${window_width}x$window_height" == 1280x1024 ]] || fail "F11 did not take the whole screen"
expect_side_by_side "full screen"
type_keys F11
expect_side_by_side "back from full screen"

close_window
expect_exit_status 0
[[ $(pixel_difference "$work/closed.png" "$work/expected.png" null:) == 0 ]] ||
    fail "the window's screenshot differs from the headless one"
pass
