# Sourced by the end-to-end tests: a private X server, the program in a window
# on it, keys typed through the X keyboard, captures of the screen, and the
# headless run of the same keys that every window run is held against. The
# X servers and the processes are x_processes.sh's, which the measuring
# script shares.
#
# Usage: source x_session.sh PROGRAM WINDOW_TOOL [HEADLESS_PROGRAM]
# PROGRAM may be a script that execs the program (wine for the Windows one);
# the headless runs are then HEADLESS_PROGRAM's. TESSAL_E2E_WAIT_BY=screen
# tells a wait for a key by the program's processor time and the screen
# alone, for a program whose waits the kernel cannot tell (under wine every
# wait is a read from wine's server).

set -euo pipefail

program=$1
window_tool=$2
headless_program=${3:-$1}

for tool in Xvfb xdotool xwininfo import convert compare identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup installs it)" >&2
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessal-e2e.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/x_processes.sh"
passed=0           # set by pass; a failed test keeps its pictures and logs
run_number=0       # program runs so far, to name their logs
program_pid=""
x_server_pid=""
window=""
tall_pixels=0      # the running program was started with --aspect 4:3
typed_script=""    # the key script of everything typed into the running program
exit_status=""

finish_session() {
    end_started
    if ((passed)) && [[ -z ${TESSAL_E2E_KEEP:-} ]]; then
        rm -rf "$work"
    else
        echo "pictures and logs are in $work" >&2
    fi
}
trap finish_session EXIT
# ctest ends a test that runs too long with a signal: clean up then too.
trap "exit 129" HUP
trap "exit 130" INT
trap "exit 143" TERM

fail() {
    echo "FAIL: $*" >&2
    if [[ -n $program_pid && -s $work/program-$run_number.err ]]; then
        echo "the program's standard error:" >&2
        cat "$work/program-$run_number.err" >&2
    fi
    exit 1
}

pass() {
    passed=1
    echo "PASS"
}

# The X server of the programs and tools the test starts, 1280 x 1024.
start_x_server() {
    start_private_x_server xvfb
    DISPLAY=$x_display
    export DISPLAY
}

# Kills the X server under the running program, as a crash or a logout does.
kill_x_server() {
    kill -KILL "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
    forget_process "$x_server_pid"
}

# Runs a real window manager, Debian's openbox, until stop_window_manager;
# "none" leaves the X server bare. Waits until the manager has taken over
# the screen (it names its check window on the root, as EWMH asks).
window_manager_pid=""
start_window_manager() {
    local name=$1
    [[ $name == none ]] && return 0
    command -v "$name" >/dev/null || {
        echo "SKIP: $name is not installed (scripts/setup installs it)" >&2
        exit 77
    }
    start_window_manager_on "$DISPLAY" "$name"
}

stop_window_manager() {
    [[ -n $window_manager_pid ]] || return 0
    stop_process "$window_manager_pid"
    window_manager_pid=""
    # Its check window's name stays on the root, naming a window that is gone,
    # as after a manager that crashed: the program must see that none runs.
}

# Starts the program with the given options and waits for its window to be
# shown and to have the keyboard focus.
start_program() {
    run_number=$((run_number + 1))
    typed_script=""
    exit_status=""
    tall_pixels=0
    local argument
    for argument in "$@"; do
        if [[ $argument == 4:3 ]]; then
            tall_pixels=1
        fi
    done
    "$program" "$@" >"$work/program-$run_number.out" 2>"$work/program-$run_number.err" </dev/null &
    program_pid=$!
    started+=("$program_pid")
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" \
        --name '^Tessalvorkantion$' | head -n 1) || true
    [[ -n $window ]] || fail "no window of the program appeared within 20 s"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not get the focus"
}

# The key script item of an xdotool key name; keys that only the window
# handles (full screen) have none.
script_item() {
    case $1 in
        Return) printf '<Enter>' ;;
        BackSpace) printf '<Backspace>' ;;
        Escape) printf '<Esc>' ;;
        Left) printf '<Left>' ;;
        Right) printf '<Right>' ;;
        Insert) printf "<Ins>" ;;
        period) printf '.' ;;
        minus) printf '-' ;;
        space) printf ' ' ;;
        alt+Return | F11) ;;
        [a-zA-Z0-9]) printf '%s' "$1" ;;
        *) fail "no key script item for the key $1" ;;
    esac
}

# Adds to the headless equivalent what the window does without keys (the
# polls of a sweep that finds none).
note_script() {
    typed_script+=$1
}

# Every X client the tests start is given a time limit: one that blocks (a
# server grabbed, a reply that never comes) fails the test with its name
# instead of holding it until ctest ends it without a word.
x_tool_limit=20

screen_hash() {
    local hash
    hash=$(timeout "$x_tool_limit" import -window root ppm:- | md5sum) ||
        fail "import did not capture the screen within $x_tool_limit s"
    echo "${hash%% *}"
}

cpu_time() {
    local stat
    stat=$(cat "/proc/$program_pid/stat") || return 0
    stat=${stat##*) }
    # Fields 14 and 15 of the whole line: user and system time.
    awk '{ print $12 + $13 }' <<<"$stat"
}

# Status 0 while the program's main thread sleeps waiting for input with no
# time limit, 1 when it does anything else (the paced sweep sleeps with a
# limit), 2 when the kernel does not say.
waits_for_input() {
    local call number timeout
    [[ ${TESSAL_E2E_WAIT_BY:-} != screen ]] || return 2
    call=$(cat "/proc/$program_pid/syscall" 2>/dev/null) || return 2
    read -r number _ _ timeout _ <<<"$call"
    case $number in
        7) [[ $timeout == 0xffffffff || $timeout == 0xffffffffffffffff ]] ;;  # poll on x86-64
        271 | 73) [[ $timeout == 0x0 ]] ;;  # ppoll on x86-64 and arm64
        *) return 1 ;;                     # "running", or another call
    esac
}

# Waits until the program has taken every key and waits for the next one: it
# sleeps waiting for input without a time limit, and its processor time and
# the screen stay the same, over three samples in a row. Time and screen alone
# cannot tell a wait from a frame of the paced sweep held for 250 ms.
wait_idle() {
    local limit=40
    local deadline=$((SECONDS + limit)) streak=0 needed=3 previous="" sample waiting
    while ((SECONDS < deadline)); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while it should wait for a key"
        waiting=0
        waits_for_input || {
            if (($? == 2)); then
                needed=8 # no word from the kernel: only the time and the screen tell
            else
                waiting=1
            fi
        }
        sample="$(cpu_time) $(screen_hash)"
        if ((waiting == 0)) && [[ $sample == "$previous" ]]; then
            streak=$((streak + 1))
        else
            streak=0
        fi
        previous=$sample
        ((streak < needed)) || return 0
        sleep 0.05
    done
    fail "the program did not come to rest within $limit s"
}

wait_change() {
    local before=$1 deadline=$((SECONDS + 20))
    while [[ $(screen_hash) == "$before" ]]; do
        ((SECONDS < deadline)) || fail "the screen did not change within 20 s after typing"
        sleep 0.02
    done
}

# Types keys (xdotool key names), then waits for the screen to change (every
# key sequence the tests type changes it) and for the program to rest again.
type_keys() {
    local before key
    before=$(screen_hash)
    for key in "$@"; do
        typed_script+=$(script_item "$key")
    done
    timeout "$x_tool_limit" xdotool key --delay 15 "$@" ||
        fail "xdotool did not type $* within $x_tool_limit s"
    wait_change "$before"
    wait_idle
}

# Types keys after which the program ends by itself.
type_last_keys() {
    local key
    for key in "$@"; do
        typed_script+=$(script_item "$key")
    done
    timeout "$x_tool_limit" xdotool key --delay 15 "$@" ||
        fail "xdotool did not type $* within $x_tool_limit s"
    wait_exit
}

# Closes the window as a window manager does for its close button.
close_window() {
    timeout "$x_tool_limit" "$window_tool" close "$window" || fail "could not send WM_DELETE_WINDOW"
    wait_exit
}

wait_exit() {
    local deadline=$((SECONDS + 20))
    while kill -0 "$program_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not end within 20 s"
        sleep 0.02
    done
    exit_status=0
    wait "$program_pid" || exit_status=$?
    forget_process "$program_pid"
}

expect_exit_status() {
    [[ $exit_status == "$1" ]] || fail "exit status $exit_status, expected $1"
}

# The headless run of a key script; its screenshot is the picture every
# window run of the same keys must show.
headless_picture() {
    local keys=$1 output=$2 status=0
    printf '%s' "$keys" >"$work/headless.keys"
    "$headless_program" --headless --keys "$work/headless.keys" --screenshot "$output" \
        >"$work/headless.out" 2>"$work/headless.err" || status=$?
    ((status == 0)) || fail "the headless run of '$keys' ended with status $status"
}

# Sets window_x, window_y, window_width, window_height.
read_window_geometry() {
    local line
    window_x="" window_y="" window_width="" window_height=""
    while read -r line; do
        case $line in
            "Absolute upper-left X:"*) window_x=${line##* } ;;
            "Absolute upper-left Y:"*) window_y=${line##* } ;;
            "Width:"*) window_width=${line##* } ;;
            "Height:"*) window_height=${line##* } ;;
        esac
    done < <(timeout "$x_tool_limit" xwininfo -id "$window")
    [[ -n $window_height ]] || fail "xwininfo told nothing of the window"
}

# Sets picture_x, picture_y (on the screen), picture_width, picture_height and
# scale: the largest whole multiple of the picture that fits in the window,
# centred; tall pixels are the nearest whole number to 1.2 times it tall.
read_picture_area() {
    read_window_geometry
    local rows
    scale=$((window_width / 320))
    while ((scale >= 1)); do
        rows=$((tall_pixels ? (12 * scale + 5) / 10 : scale))
        ((200 * rows <= window_height)) && break
        scale=$((scale - 1))
    done
    ((scale >= 1)) || fail "the window ${window_width}x$window_height is smaller than the picture"
    picture_width=$((320 * scale))
    picture_height=$((200 * rows))
    picture_x=$((window_x + (window_width - picture_width) / 2))
    picture_y=$((window_y + (window_height - picture_height) / 2))
}

# Captures the whole screen to NAME-screen.png and the picture area to
# NAME.png, and keeps the path without ".png" in last_capture.
capture() {
    local name=$1
    last_capture=$work/$name
    read_picture_area
    timeout "$x_tool_limit" import -window root "$work/$name-screen.png" ||
        fail "import did not capture the screen within $x_tool_limit s"
    convert "$work/$name-screen.png" \
        -crop "${picture_width}x$picture_height+$picture_x+$picture_y" +repage "$work/$name.png"
}

pixel_difference() {
    compare -metric AE "$1" "$2" "$3" 2>&1 || true
}

# The captured picture must be the headless picture scaled up by repeating
# pixels, nothing blended.
expect_picture() {
    local captured=$1 reference=$2 what=$3 difference
    convert "$reference" -sample "${picture_width}x$picture_height!" "$captured.expected.png"
    difference=$(pixel_difference "$captured" "$captured.expected.png" "$captured.difference.png")
    [[ $difference == 0 ]] ||
        fail "$what: the window shows $difference pixels other than the headless picture ($captured)"
}

# The window must show what the headless run of everything typed so far shows.
expect_window_shows_typed() {
    local what=$1 name
    name=window-$run_number-$(printf '%s' "$what" | tr -c 'a-zA-Z0-9' '-')
    capture "$name"
    headless_picture "$typed_script" "$last_capture.headless.png"
    expect_picture "$last_capture.png" "$last_capture.headless.png" "$what"
}

# The window shows what was typed; closed, the program ends well and its
# screenshot is the headless one of everything typed.
expect_typed_then_close() {
    local screenshot=$1 what=$2
    expect_window_shows_typed "$what"
    close_window
    expect_exit_status 0
    expect_screenshot_of_typed "$screenshot" "$what"
}

# The program's own screenshot must be the headless one of everything typed.
expect_screenshot_of_typed() {
    local screenshot=$1 what=$2 difference
    [[ -s $screenshot ]] || fail "$what: no screenshot was written"
    headless_picture "$typed_script" "$screenshot.headless.png"
    difference=$(pixel_difference "$screenshot" "$screenshot.headless.png" "$screenshot.difference.png")
    [[ $difference == 0 ]] ||
        fail "$what: the screenshot differs from the headless one in $difference pixels"
}
