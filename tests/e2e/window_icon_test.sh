#!/usr/bin/env bash
# The window carries the program's own icon, for task bars and window
# switchers that do not look it up through the desktop entry: the 64-pixel
# drawing, pixel for pixel as installed in the icon theme.
source "$(dirname "$0")/x_session.sh" "$@"

icon=$(dirname "$0")/../../data/icons/64x64/tessalvorkantion.png
command -v xprop >/dev/null || fail "xprop is missing (x11-utils, installed by scripts/setup)"

start_x_server
start_program --scale 1
wait_idle

# _NET_WM_ICON is width, height, then one ARGB number per pixel, row by row.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/, /\n/g' >"$work/window-icon"
[[ $(head -n 2 "$work/window-icon" | paste -sd ' ') == "64 64" ]] ||
    fail "the window's icon is not 64 x 64: $(head -c 200 "$work/window-icon")"
# Transparent pixels count as 0 on both sides, whatever colour they carry.
convert "$icon" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", ($4 == 0) ? 0 : $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' >"$work/theme-icon"
tail -n +3 "$work/window-icon" | awk '{ printf "%.0f\n", (int($1 / 16777216) == 0) ? 0 : $1 }' >"$work/shown-icon"
cmp -s "$work/shown-icon" "$work/theme-icon" || fail "the window's icon differs from $icon"
xprop -id "$window" WM_CLASS >"$work/class"
grep -q '"tessalvorkantion"' "$work/class" ||
    fail "the window's class does not match the desktop entry: $(cat "$work/class")"
close_window
wait_exit
pass
