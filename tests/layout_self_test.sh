#!/usr/bin/env bash
# The layout test catches a forbidden include in every folder: each row puts
# one include into a copy of src/ and says what the layout test must answer.
# Usage: layout_self_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_dir/src" "$copy/src"

# file the include goes into | the include | what the answer must contain
cases=(
    'base/probe.h|#include "numbers/format_real.h"|includes from numbers/, which base may not use'
    'platform/probe.h|#include <windows.h>|(windows), which only platform/windows may include'
    'platform/posix/probe.cpp|#include <windows.h>|(windows), which only platform/windows may include'
    'platform/posix/probe.cpp|#include "backends/headless_backend.h"|includes from backends/'
    'platform/windows/probe.cpp|#include <windows.h>|the layout holds'
    'platform/windows/probe.cpp|#include <SDL.h>|(SDL), which only'
    'numbers/probe.cpp|#include "screen/font.h"|includes from screen/, which numbers may not use'
    'keys/probe.cpp|#include "screen/console.h"|includes from screen/, which keys may not use'
    'screen/probe.cpp|#include "bodies/body.h"|includes from bodies/, which screen may not use'
    'screen/probe.cpp|#include <SDL2/SDL2_gfxPrimitives_font.h>|the layout holds'
    'screen/probe.cpp|#include <SDL.h>|(SDL), which only'
    'output/probe.cpp|#include "screen/font.h"|includes from screen/, which output may not use'
    'output/probe.cpp|#include <png.h>|the layout holds'
    'icon/probe.cpp|#include "base/palette.h"|includes from base/, which icon may not use'
    'backends/probe.cpp|#include "backends/layers/scripted_backend.h"|includes from backends/layers/, which backends may not use'
    'backends/probe.cpp|#include <SDL.h>|(SDL), which only'
    'backends/layers/probe.cpp|#include <emscripten.h>|(emscripten), which only backends/web may include'
    'backends/layers/probe.cpp|#include "backends/window/window_backend.h"|includes from backends/window/'
    'backends/web/probe.cpp|#include <SDL.h>|(SDL), which only'
    'backends/web/probe.cpp|#include <emscripten/html5.h>|the layout holds'
    'backends/web/probe.cpp|#include "backends/window/sdl_keys.h"|includes from backends/window/'
    'backends/window/probe.cpp|#include <emscripten.h>|(emscripten), which only backends/web may include'
    'backends/window/probe.cpp|#include <windows.h>|(windows), which only platform/windows may include'
    'backends/window/probe.cpp|#include <X11/Xlib.h>|(X11), which only backends/window/x11 may include'
    'backends/window/probe.cpp|#include "backends/web/browser_keys.h"|includes from backends/web/'
    'backends/window/x11/probe.cpp|#include "backends/window/window_backend.h"|includes from backends/window/, which backends/window/x11 may not use'
    'backends/window/x11/probe.cpp|#include <emscripten.h>|(emscripten), which only'
    'backends/window/no_x11/probe.cpp|#include <X11/Xlib.h>|(X11), which only backends/window/x11 may include'
    'backends/window/module/probe.cpp|#include <X11/Xlib.h>|(X11), which only'
    'backends/window/module/probe.cpp|#include <dlfcn.h>|the layout holds'
    'bodies/probe.cpp|#include "views/axis_cross.h"|includes from views/, which bodies may not use'
    'bodies/probe.cpp|#include <dlfcn.h>|(loader), which only backends/window/module may include'
    'views/probe.cpp|#include "explain/frame_explanation.h"|includes from explain/, which views may not use'
    'explain/probe.cpp|#include "flow/program.h"|includes from flow/, which explain may not use'
    'flow/probe.cpp|#include "explain/explanation_panel.h"|includes from explain/, which flow may not use'
    'flow/probe.cpp|#include <gif_lib.h>|(files), which only output may include'
    'app/probe.cpp|#include "backends/window/window_backend.h"|includes from backends/window/, which app may not use'
    'app/probe.cpp|#include <SDL.h>|(SDL), which only'
    'main.cpp|#include "backends/web/web_backend.h"|includes from backends/web/, which main.cpp may not use'
    'web_main.cpp|#include "backends/window/window_backend.h"|includes from backends/window/, which web_main.cpp may not use'
    'sound/probe.cpp|#include "base/key.h"|src/sound/ is not in the layout'
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$case"
    target=$copy/src/$file
    mkdir -p "$(dirname "$target")"
    if [[ -f $target ]]; then
        cp "$target" "$copy/kept"
    fi
    echo "$include" >>"$target"
    status=0
    answer=$(bash "$source_dir/tests/layout_test.sh" "$copy" 2>&1) || status=$?
    if [[ -f $copy/kept ]]; then
        mv "$copy/kept" "$target"
    else
        rm "$target"
        rmdir "$(dirname "$target")" 2>/dev/null || true
    fi
    if [[ $expected == "the layout holds" ]]; then
        want_status=0
    else
        want_status=1
    fi
    if [[ $status != "$want_status" || $answer != *"$expected"* ]]; then
        echo "src/$file with $include: the layout test answered (status $status):"
        echo "$answer"
        echo "expected (status $want_status) a line with: $expected"
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    exit 1
fi
echo "the layout test caught all ${#cases[@]} cases"
