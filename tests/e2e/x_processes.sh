# Sourced by the end-to-end tests (through x_session.sh) and by
# scripts/measure-performance: the processes a script started, each ended by
# the time the script ends; private X servers, several at once if need be;
# a window manager that has taken over its screen. The sourcing script sets
# `work` (a folder of its own) and defines `fail MESSAGE` (prints, exits).

started=() # the processes started that have not ended yet

# Ends every process still running that was started, the last one first.
end_started() {
    local index
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    started=()
}

forget_process() {
    local pid=$1 index
    for index in "${!started[@]}"; do
        if [[ ${started[index]} == "$pid" ]]; then
            unset 'started[index]'
        fi
    done
    started=("${started[@]}")
}

# Ends one process: asks it first (SIGTERM), kills it if it is still there
# after 2 s.
stop_process() {
    local pid=$1 tries
    kill "$pid" 2>/dev/null || true
    for ((tries = 0; tries < 20; tries++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    forget_process "$pid"
}

# Xvfb on the first free display, with a black root and no key repeat (a key
# held down by a slow xdotool would otherwise repeat). NAME names its files
# in $work; SIZE is 1280x1024 unless given. Sets x_display (":N") and
# x_server_pid.
start_private_x_server() { # NAME [SIZE]
    local name=$1 size=${2:-1280x1024}
    # A name used before would give the number of the server started then.
    rm -f "$work/$name.display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -br -ardelay 600000 -noreset \
        3>"$work/$name.display" >"$work/$name.log" 2>&1 &
    x_server_pid=$!
    started+=("$x_server_pid")
    local deadline=$((SECONDS + 20))
    until grep -qx '[0-9][0-9]*' "$work/$name.display" 2>/dev/null; do
        kill -0 "$x_server_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/$name.log")"
        ((SECONDS < deadline)) || fail "Xvfb gave no display number within 20 s"
        sleep 0.05
    done
    x_display=":$(cat "$work/$name.display")"
}

# Runs a window manager (NAME, e.g. Debian's openbox) on DISPLAY and waits
# until it has taken over the screen: it names its check window on the root,
# as EWMH asks. Sets window_manager_pid.
start_window_manager_on() { # DISPLAY NAME
    local display=$1 name=$2
    DISPLAY=$display "$name" >"$work/$name-${display#:}.log" 2>&1 &
    window_manager_pid=$!
    started+=("$window_manager_pid")
    local deadline=$((SECONDS + 20))
    until DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$window_manager_pid" 2>/dev/null ||
            fail "$name ended: $(cat "$work/$name-${display#:}.log")"
        ((SECONDS < deadline)) || fail "$name did not take over the screen within 20 s"
        sleep 0.05
    done
}
