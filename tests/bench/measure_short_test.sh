#!/usr/bin/env bash
# A short run of scripts/measure-performance on this build ends well and
# writes every section of the report with a number in every figure, so that
# the script keeps working as the program changes; what the figures say is
# no test. With "earlier", the build is also its own earlier build, which
# adds the section that sets two builds side by side.
# Usage: measure_short_test.sh SOURCE_DIR BUILD_DIR [earlier]
set -euo pipefail
source_dir=$1
build_dir=$2
earlier=${3:-}

for tool in Xvfb xdotool xprop openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup installs it)" >&2
        exit 77
    fi
done

report=$(mktemp "${TMPDIR:-/tmp}/tessal-measure-test.XXXXXX")
trap 'rm -f "$report" "$report.err"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "the report:" >&2
    cat "$report" >&2
    exit 1
}

environment=(TESSAL_BUILD_DIR="$build_dir")
if [[ $earlier == earlier ]]; then
    environment+=(TESSAL_EARLIER_BUILD_DIR="$build_dir")
fi
status=0
env "${environment[@]}" "$source_dir/scripts/measure-performance" --short >"$report" \
    2>"$report.err" || status=$?
if ((status != 0)); then
    cat "$report.err" >&2
    fail "the script ended with status $status"
fi

sections=("# Performance figures of tessalvorkantion" "## Benchmarks:"
    "## Sweep pacing in the window backend:" "## The real window's sweep"
    "## CPU share of the window process" "## Resident memory over 2 passes"
    "Headless peak (VmHWM at exit" "Headless --record (VmHWM at exit"
    "Headless typical road, in its sweep: VmHWM: "
    "Load average after:")
if [[ $earlier == earlier ]]; then
    sections+=("## This build against an earlier one, in one run"
        "| pictures presented from b to the wait for m | scale-2 |"
        "Headless typical road as a process, both builds")
fi
for section in "${sections[@]}"; do
    grep -qF -- "$section" "$report" || fail "no \"$section\" in the report"
done

# Every window run went as far as the headless run of its keys, and no
# figure is left empty: a unit after nothing, a table cell with nothing.
! grep -q "NOT the same" "$report" || fail "a window did not go as far as its keys"
[[ $(grep -c "the same as a headless run of its keys" "$report") == 5 ]] ||
    fail "not every window was held against a headless run"
empty=$(grep -nE '  (us|ms|KiB|%)( |,|$)|\|  \||of  us|: +KiB|[^0-9] s recorded' "$report" || true)
[[ -z $empty ]] || fail "figures left empty: $empty"
grep -qE '^  [0-9]+ pictures presented from the first frame' "$report" ||
    fail "no count of the sweep's pictures"
grep -qE '^  present starts: mean time between pictures x 61 frames [0-9]+ us \([-+][0-9.]+ % of [0-9]+ us\); frame-to-frame deviation from the pace: median [0-9]+ us, 95th percentile [0-9]+ us, largest [0-9]+ us$' "$report" ||
    fail "the sweep's pace is not all numbers"
grep -qE '^  1 pass: +[0-9]+ KiB, [0-9]+ s recorded$' "$report" ||
    fail "the recording's playing time is not a number"
echo "PASS"
