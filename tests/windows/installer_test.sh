#!/usr/bin/env bash
# The MSI under wine as school IT uses it: an older version installed
# silently, the new one installed over it (one product left, the new
# version), the program in Program Files and an entry in the Start menu whose
# name Windows takes from the program in German or English, the guide with
# its examples and its own Start-menu entry, the licences, key scripts
# registered to open with a double-click and body files offered under "Open
# with" only, the installed program making the Linux program's screenshot
# from the installed example and speaking German under a German locale, and
# a silent uninstall that leaves nothing behind.
# Usage: installer_test.sh MSI WINDOWS_BUILD_DIR LINUX_PROGRAM SOURCE_DIR
set -euo pipefail
msi=$1
build=$2
linux_program=$3
source_dir=$4
here=$(dirname "$0")
wine=$here/wine_run.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/tessal-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/Tessalvorkantion"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The display versions of every installed product named Tessalvorkantion.
installed_versions() {
    "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ { name = ""; version = "" }
        $1 == "DisplayName" { name = $3 }
        $1 == "DisplayVersion" { version = $3 }
        name == "Tessalvorkantion" && version != "" { print version; name = "" }'
}

msiexec() {
    local status=0
    "$wine" msiexec "$@" >"$work/msiexec.out" 2>&1 || status=$?
    ((status == 0)) || fail "msiexec $* ended with status $status: $(cat "$work/msiexec.out")"
}

# An older version made from the same sources: only the version differs.
(cd "$build" && "$source_dir/data/windows/make-msi" 0.9.0 "$work/old.msi") ||
    fail "the older MSI could not be made"

started=$SECONDS
msiexec /i "$work/old.msi" /qn
[[ $(installed_versions) == 0.9.0 ]] || fail "after the old MSI: installed '$(installed_versions)'"
msiexec /i "$msi" /qn /l*v 'C:\install.log'
echo "two silent installs in $((SECONDS - started)) s"
versions=$(installed_versions)
[[ $versions == 1.0.0 ]] || fail "after the upgrade, installed: '$versions', expected only 1.0.0"

[[ -f "$program_dir/tessalvorkantion.exe" ]] || fail "no program in Program Files"
cmp -s "$program_dir/tessalvorkantion.exe" "$build/tessalvorkantion.exe" ||
    fail "the installed program is not the one built"
# The Start menu as the installer resolved it: all users' on Windows, the
# user's own under wine, whose installer resolves it so whatever ALLUSERS says.
menu=$(tr -d '\r\0' <"$drive_c/install.log" |
    sed -n 's/^Property(S): ProgramMenuFolder = //p' | sed -n 1p)
[[ -n $menu ]] || fail "the installer's log names no ProgramMenuFolder"
start_menu_entry="$("$wine" winepath -u "$menu" | tr -d '\r')/Tessalvorkantion.lnk"
[[ -f $start_menu_entry ]] || fail "no Start-menu entry at $start_menu_entry"

guide_entry="$(dirname "$start_menu_entry")/Tessalvorkantion - Anleitung.lnk"
[[ -f $guide_entry ]] || fail "no Start-menu entry for the guide at $guide_entry"
for file in anleitung.html LICENSE.txt third-party-licences.txt beispiele/haus.keys \
    beispiele/haus-halt.keys beispiele/haus.record.keys beispiele/haus.obj; do
    [[ -s "$program_dir/$file" ]] || fail "the installer did not install $file"
done
cmp -s "$program_dir/anleitung.html" "$build/anleitung.html" || fail "the installed guide is not the built one"

# The registry as Explorer reads it for a double-click and for "Open with".
registry_value() {
    "$wine" reg query "$1" ${2:+/v "$2"} ${2:-/ve} 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *[^ ].*REG_SZ *//p' | sed -n 1p | sed 's/^(value not set)$//'
}
classes='HKLM\Software\Classes'
[[ $(registry_value "$classes\.keys") == Tessalvorkantion.Keys ]] ||
    fail ".keys is not registered to the program: '$(registry_value "$classes\.keys")'"
command=$(registry_value "$classes\Tessalvorkantion.Keys\shell\open\command")
[[ $command == '"C:\Program Files\Tessalvorkantion\tessalvorkantion.exe" --keys "%1"' ]] ||
    fail "a key script opens with '$command'"
[[ $(registry_value "$classes\Tessalvorkantion.Body\shell\open\command") == *' --body "%1"' ]] ||
    fail "no open verb for body files"
"$wine" reg query "$classes\.obj\OpenWithProgids" /v Tessalvorkantion.Body >/dev/null 2>&1 ||
    fail "body files do not offer the program under Open with"
[[ -z $(registry_value "$classes\.obj") ]] || fail "the installer took .obj: $(registry_value "$classes\.obj")"

# The installed program, started by its Windows path, draws what Linux draws.
keys=$source_dir/docs/pictures/halted.keys
"$wine" 'C:\Program Files\Tessalvorkantion\tessalvorkantion.exe' --headless --keys "$keys" \
    --screenshot "$work/installed.png" || fail "the installed program ended with status $?"
"$linux_program" --headless --keys "$keys" --screenshot "$work/linux.png"
cmp -s "$work/installed.png" "$work/linux.png" ||
    fail "the installed program's screenshot differs from the Linux program's"
# The guide's command with the installed example, as the guide writes it for Windows.
"$wine" 'C:\Program Files\Tessalvorkantion\tessalvorkantion.exe' --headless --keys \
    'C:\Program Files\Tessalvorkantion\beispiele\haus-halt.keys' --screenshot "$work/house.png" ||
    fail "the installed example did not run"
"$linux_program" --headless --keys "$source_dir/docs/anleitung/haus-halt.keys" --screenshot "$work/house-linux.png"
cmp -s "$work/house.png" "$work/house-linux.png" || fail "the installed example draws another house"
# The messages compiled into the program, by the locale as on Linux.
german=$(LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$wine" \
    'C:\Program Files\Tessalvorkantion\tessalvorkantion.exe' --bogus 2>&1 | tr -d '\r' | sed -n 1p || true)
[[ $german == 'tessalvorkantion: unbekannte Option: --bogus' ]] ||
    fail "the installed program does not speak German under a German locale: '$german'"

msiexec /x "$msi" /qn
[[ -z $(installed_versions) ]] || fail "after uninstalling, still installed: $(installed_versions)"
[[ ! -e $program_dir ]] || fail "uninstalling left $program_dir: $(ls -A "$program_dir")"
[[ ! -e $start_menu_entry ]] || fail "uninstalling left the Start-menu entry"
echo "PASS"
