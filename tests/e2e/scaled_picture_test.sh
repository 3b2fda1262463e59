#!/usr/bin/env bash
# The window shows the picture scaled up with sharp pixels, square or 1.2
# times as tall: the axis crosses and a text cell at their scaled places,
# uniform blocks of the four colours only. Keys come from --keys here, then the
# window takes over, and the screenshot is the headless one of the same script.
source "$(dirname "$0")/x_session.sh" "$@"

# A body of no points and no edges: the front and top views show only their
# axis crosses while they wait for a key.
keys='x2<Enter>0<Enter>0<Enter>1<Enter>'
printf '%s' "$keys" >"$work/crosses.keys"

# what | options | window size
cases=(
    "square pixels|--scale 3|960x600"
    "tall pixels, rows of 4|--scale 3 --aspect 4:3|960x800"
)

# The glyph of "G" in the 8 x 8 font, which begins the status line.
glyph_g=(
    "..####.."
    ".##..##."
    "##......"
    "##......"
    "##..###."
    ".##..##."
    "..###.#."
    "........"
)

light_blue=5555FF
light_magenta=FF55FF
bright_white=FFFFFF

# Adds the screen pixel (column, row) to the expected colours.
expect_pixel() {
    expected_pixels+=("$1 $2 $3")
}

start_x_server
for entry in "${cases[@]}"; do
    IFS='|' read -r what options size <<<"$entry"
    read -r -a option_words <<<"$options"
    screenshot=$work/closed-$((run_number + 1)).png
    start_program "${option_words[@]}" --keys "$work/crosses.keys" --screenshot "$screenshot"
    typed_script=$keys
    wait_idle
    capture "window-$run_number-pixels"
    [[ "${window_width}x$window_height" == "$size" ]] ||
        fail "$what: the window is ${window_width}x$window_height, expected $size"
    picture=$last_capture.png

    # Sharp: sampling one pixel of each block and scaling that up again gives
    # the capture back, and only the four colours of the palette appear.
    convert "$picture" -sample 320x200! -sample "${picture_width}x$picture_height!" \
        "$last_capture.resampled.png"
    difference=$(pixel_difference "$picture" "$last_capture.resampled.png" null:)
    [[ $difference == 0 ]] || fail "$what: $difference pixels blend into their neighbours"
    colours=$(convert "$picture" -format '%c' histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
    for colour in $colours; do
        case $colour in
            "#$light_blue" | "#55FFFF" | "#$light_magenta" | "#$bright_white") ;;
            *) fail "$what: colour $colour is none of the palette" ;;
        esac
    done

    expected_pixels=()
    for ((row = 0; row <= 95; row++)); do
        expect_pixel 79 "$row" $light_magenta  # front view, vertical axis
    done
    for ((row = 105; row <= 190; row++)); do
        expect_pixel 79 "$row" $light_magenta   # top view, vertical axis
    done
    for ((column = 5; column <= 155; column++)); do
        expect_pixel "$column" 51 $light_magenta   # front view, horizontal axis
        expect_pixel "$column" 149 $light_magenta  # top view, horizontal axis
    done
    for ((row = 0; row < 8; row++)); do
        line=${glyph_g[row]}
        for ((column = 0; column < 8; column++)); do
            if [[ ${line:column:1} == '#' ]]; then
                expect_pixel "$column" $((192 + row)) $bright_white
            else
                expect_pixel "$column" $((192 + row)) $light_blue
            fi
        done
    done
    expect_pixel 120 25 $light_blue
    expect_pixel 319 0 $light_blue
    expect_pixel 319 199 $light_blue

    # Each screen pixel is looked at in the middle of its block.
    format=""
    wanted=""
    for pixel in "${expected_pixels[@]}"; do
        read -r column row colour <<<"$pixel"
        x=$(((2 * column + 1) * picture_width / 640))
        y=$(((2 * row + 1) * picture_height / 400))
        format+="%[hex:p{$x,$y}] "
        wanted+="$colour "
    done
    shown=$(convert "$picture" -format "$format" info:)
    if [[ $shown != "$wanted" ]]; then
        read -r -a shown_colours <<<"$shown"
        for index in "${!expected_pixels[@]}"; do
            read -r column row colour <<<"${expected_pixels[index]}"
            [[ ${shown_colours[index]} == "$colour" ]] ||
                fail "$what: screen pixel ($column, $row) shows #${shown_colours[index]}, expected #$colour"
        done
        fail "$what: the pixels read back do not match"
    fi

    expect_typed_then_close "$screenshot" "$what"
done
pass
