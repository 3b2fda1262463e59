#!/usr/bin/env bash
# The Windows program's headless runs under wine give what the Linux
# program's give: the same screenshots and recordings byte for byte, the same
# exit statuses and messages, keys from a file or from standard input, in a
# folder whose name Windows' ANSI code page cannot spell.
# Usage: program_runs_test.sh WINDOWS_PROGRAM LINUX_PROGRAM SOURCE_DIR
set -euo pipefail
windows_program=$1
linux_program=$2
source_dir=$3
here=$(dirname "$0")

work=$(mktemp -d "${TMPDIR:-/tmp}/tessal-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A teacher's folder: "ü" is in the ANSI code page of a German Windows, "ł"
# in none of the Western ones, so only the wide command line and wide file
# calls reach it.
folder="$work/Jürgen Małecki/Übungen"
mkdir -p "$folder" "$work/linux"

# Runs one program (windows or linux) with options; the status goes to
# $status, standard output and error to $work/NAME.out and NAME.err with
# Windows' line ends made Linux's.
run() {
    local which=$1 name=$2
    shift 2
    status=0
    if [[ $which == windows ]]; then
        "$here/wine_run.sh" "$windows_program" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    else
        "$linux_program" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    fi
    sed -i 's/\r$//' "$work/$name.out" "$work/$name.err"
}

# The same options on both; the Windows run's paths are in $folder, the
# Linux run's in $work/linux, and the messages must agree but for them.
expect_same_run() {
    local what=$1
    shift
    local windows_arguments=() linux_arguments=() argument
    for argument in "$@"; do
        windows_arguments+=("${argument//@/$folder}")
        linux_arguments+=("${argument//@/$work/linux}")
    done
    run windows windows "${windows_arguments[@]}" </dev/null
    local windows_status=$status
    run linux linux "${linux_arguments[@]}" </dev/null
    [[ $windows_status == "$status" ]] ||
        fail "$what: status $windows_status on Windows, $status on Linux ($(cat "$work/windows.err"))"
    sed -i "s|$folder|@|g" "$work/windows.out" "$work/windows.err"
    sed -i "s|$work/linux|@|g" "$work/linux.out" "$work/linux.err"
    cmp -s "$work/windows.out" "$work/linux.out" || fail "$what: standard output differs:
$(diff "$work/windows.out" "$work/linux.out")"
    cmp -s "$work/windows.err" "$work/linux.err" || fail "$what: standard error differs:
$(diff "$work/windows.err" "$work/linux.err")"
}

expect_same_file() {
    local what=$1 name=$2
    [[ -s "$folder/$name" ]] || { fail "$what: the Windows program wrote no $name"; return; }
    cmp -s "$folder/$name" "$work/linux/$name" || fail "$what: $name differs from the Linux program's"
}

# Every picture of the README, as a screenshot and as a recording.
for keys in "$source_dir"/docs/pictures/*.keys; do
    name=$(basename "$keys" .keys)
    cp "$keys" "$folder/Körper $name.keys"
    cp "$keys" "$work/linux/Körper $name.keys"
    expect_same_run "$name" --headless --keys "@/Körper $name.keys" \
        --screenshot "@/Bild $name.png" --record "@/Film $name.gif"
    expect_same_file "$name" "Bild $name.png"
    expect_same_file "$name" "Film $name.gif"
done

# Exit statuses and what the program says.
printf 'x12<Ctrl+C>' >"$folder/break.keys"
printf 'x12<Ctrl+C>' >"$work/linux/break.keys"
printf 'x\n1<Enter>\n  <Foo>' >"$folder/bad.keys"
printf 'x\n1<Enter>\n  <Foo>' >"$work/linux/bad.keys"
expect_same_run "--help" --help
expect_same_run "--version" --version
expect_same_run "a bad option" --headless --scale 0
expect_same_run "*Break*" --headless --keys "@/break.keys" --screenshot "@/break.png"
expect_same_file "*Break*" break.png
expect_same_run "a bad key script" --headless --keys "@/bad.keys"
expect_same_run "a missing key script" --headless --keys "@/absent.keys"
expect_same_run "a screenshot that cannot be written" --headless --keys "@/break.keys" \
    --screenshot "@/no such folder/x.png"

# Names as Windows compares them: without regard to case, so that two
# options naming one file in two spellings are refused as on Linux the same
# spelling is; and NUL, the device of every folder, takes an output as
# /dev/null does, also named twice.
run windows windows --headless --keys "$folder/break.keys" --screenshot "$folder/a.png" \
    --record "$folder/A.PNG"
[[ $status == 2 ]] && grep -q "name the same file" "$work/windows.err" ||
    fail "a.png and A.PNG: status $status ($(cat "$work/windows.err"))"
[[ ! -e $folder/a.png && ! -e $folder/A.PNG ]] || fail "a.png and A.PNG: a file was written"
for outputs in "--screenshot NUL" "--screenshot nul --record NUL" "--record NUL.gif"; do
    read -r -a options <<<"$outputs"
    pushd "$folder" >/dev/null
    run windows windows --headless --keys break.keys "${options[@]}"
    popd >/dev/null
    [[ $status == 1 && $(cat "$work/windows.err") == "tessalvorkantion: *Break*" ]] ||
        fail "$outputs: status $status ($(cat "$work/windows.err"))"
done
leftover=$(ls -A "$folder" | grep -i -e '^nul' -e '\.part' || true)
[[ -z $leftover ]] || fail "NUL: left in the folder: $leftover"

# Keys from standard input are the bytes a file would give: Windows line
# ends are two keys-script characters there too, and Ctrl+Z ends nothing.
for case in "Windows line ends|x1<Enter>\r\n1<Enter>\r\nab" "a Ctrl+Z|x1<Enter>\x1a"; do
    what=${case%%|*}
    printf "${case#*|}" >"$work/stdin.keys"
    run windows windows --headless --keys - --screenshot "$folder/stdin.png" <"$work/stdin.keys"
    windows_status=$status
    run linux linux --headless --keys - --screenshot "$work/linux/stdin.png" <"$work/stdin.keys"
    [[ $windows_status == "$status" ]] ||
        fail "keys from standard input with $what: status $windows_status on Windows, $status on Linux"
    if [[ -e $work/linux/stdin.png ]]; then
        expect_same_file "keys from standard input with $what" stdin.png
    fi
    rm -f "$folder/stdin.png" "$work/linux/stdin.png"
done

if ((failures > 0)); then
    exit 1
fi
echo "PASS"
