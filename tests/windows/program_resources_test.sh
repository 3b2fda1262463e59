#!/usr/bin/env bash
# The Windows program as Windows sees it before it runs: a GUI program (no
# console window), every library but Windows' own linked in, the icon at all
# six sizes, version information in German and English, the Start-menu names
# the installer points at, and a manifest with per-monitor DPI awareness.
# Usage: program_resources_test.sh PROGRAM.exe VERSION
set -euo pipefail
program=$1
version=$2
triple=x86_64-w64-mingw32
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect() {
    local what=$1 pattern=$2 text=$3
    grep -q -E -- "$pattern" <<<"$text" || fail "$what (no match for $pattern)"
}

headers=$($triple-objdump -p "$program")
expect "a GUI program" '^Subsystem[[:space:]]+00000002' "$headers"
libraries=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
for library in $libraries; do
    case $library in
        advapi32.dll | gdi32.dll | imm32.dll | kernel32.dll | msvcrt.dll | ole32.dll | \
            oleaut32.dll | shell32.dll | user32.dll | version.dll | winmm.dll | setupapi.dll) ;;
        *) fail "needs $library, which Windows does not have" ;;
    esac
done

resources=$($triple-windres -i "$program" -J coff -O rc 2>&1 || true)
expect "an icon of six sizes" 'Has 6 elements' "$resources"
# windres writes each size in octal; 256 pixels are written as 0.
for size in 16:020 32:040 48:060 64:100 128:200 256:000; do
    octal=${size#*:}
    expect "the icon at ${size%:*} pixels" "\"\\\\$octal\\\\$octal\\\\000\\\\000\", 1, 32" "$resources"
done
expect "the version" "FILEVERSION ${version//./, }, 0" "$resources"
expect "a German description" '"FileDescription", "Tessalvorkantion - Darstellende Geometrie"' "$resources"
expect "an English description" '"FileDescription", "Tessalvorkantion - Descriptive Geometry"' "$resources"
expect "the German Start-menu name" '101, "Tessalvorkantion - Darstellende Geometrie"' "$resources"
expect "the English Start-menu name" '101, "Tessalvorkantion - Descriptive Geometry"' "$resources"
expect "a manifest" 'RT_MANIFEST' "$resources"
expect "per-monitor DPI awareness" 'dpiAwareness xmlns=.*>PerMonitorV2,PerMonitor<' "$resources"
expect "DPI awareness for older Windows" '>true/pm</dpiAware>' "$resources"

if ((failures > 0)); then
    exit 1
fi
echo "PASS"
