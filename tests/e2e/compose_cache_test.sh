#!/usr/bin/env bash
# An ordinary user's window keeps Xlib's compose table in the program's
# cache folder, so that later starts read it ready-made instead of parsing
# the locale's table: the first start writes it, the next one leaves it be.
# Xlib keeps no cache for root, so the program runs as the user nobody, from
# a copy that user can read, with a home of its own.
source "$(dirname "$0")/x_session.sh" "$@"

if [[ $(id -u) != 0 ]] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root and setpriv to run the window as another user" >&2
    exit 77
fi
user=65534
chmod 0711 "$work"
home=$work/home
install -d -o "$user" -g "$user" "$home"
copy=$work/program
install -d -m 0755 "$copy"
install -m 0755 "$program" "$copy/tessalvorkantion"
module=$(dirname "$program")/tessal-window.so
if [[ -f $module ]]; then
    install -m 0644 "$module" "$copy/"
fi
cat >"$work/as-user" <<END
#!/bin/sh
exec setpriv --reuid=$user --regid=$user --clear-groups \
    env -u XCOMPOSECACHE -u XDG_CACHE_HOME HOME=$home $copy/tessalvorkantion "\$@"
END
chmod 0755 "$work/as-user"
program=$work/as-user

cache=$home/.cache/tessalvorkantion/compose
start_x_server
start_program --scale 1
wait_idle
close_window
expect_exit_status 0
tables=("$cache"/*)
[[ -s ${tables[0]} ]] || fail "no compose table was kept in $cache: $(ls -la "$cache" 2>&1)"
for folder in "$home/.cache" "$home/.cache/tessalvorkantion" "$cache"; do
    [[ $(stat -c '%a %u' "$folder") == "700 $user" ]] ||
        fail "$folder is not the user's own private folder: $(stat -c '%a %u' "$folder")"
done
kept=$(stat -c '%Y %s %i' "${tables[@]}")

start_program --scale 1
wait_idle
close_window
expect_exit_status 0
[[ $(stat -c '%Y %s %i' "$cache"/*) == "$kept" ]] ||
    fail "the second start wrote the table anew instead of reading it"
pass
