#!/usr/bin/env bash
# The folders of src/ depend on each other one way only, and each platform
# library is included only in the folder made for it: SDL in the window,
# emscripten in the page, windows.h in platform/windows/, Xlib in
# window/x11/. Usage: layout_test.sh SOURCE_DIR
set -euo pipefail
cd "$1/src"

# Each folder, and the folders it may include from besides itself. The two
# programs' entry points at the top of src/ are listed as files.
declare -A may_use=(
    [base]=""
    [platform]="base"
    [platform/posix]="platform base"
    [platform/windows]="platform base"
    [numbers]="base"
    [keys]="base"
    [screen]="base numbers"
    [output]="base"
    [icon]=""
    [backends]="base"
    [backends/layers]="backends base keys output"
    [backends/web]="backends base keys"
    [backends/window]="backends backends/window/x11 base icon keys platform"
    [backends/window/x11]="base"
    [backends/window/no_x11]="backends/window/x11 base"
    [backends/window/module]="backends/window base"
    [bodies]="base numbers screen"
    [views]="base numbers screen bodies"
    [explain]="base numbers screen bodies views"
    [flow]="base numbers screen bodies views"
    [worksheet]="base numbers screen bodies views explain"
    [app]="base numbers keys screen output backends backends/layers bodies views explain flow worksheet"
    [main.cpp]="app backends backends/window base platform"
    [web_main.cpp]="app backends backends/layers backends/web base screen explain views worksheet"
)

# The libraries of a platform or of a file format, each by the pattern of
# its headers, and the folders that may include each.
declare -A library_pattern=(
    [SDL]='^<SDL'
    [emscripten]='^<emscripten'
    [windows]='^<(windows|shellapi|io)\.h>'
    [X11]='^<X11/'
    [loader]='^<dlfcn\.h>'
    [files]='^<(png|gif_lib)\.h>'
)
declare -A library_folders=(
    [SDL]="backends/window backends/window/x11"
    [emscripten]="backends/web"
    [windows]="platform/windows"
    [X11]="backends/window/x11"
    [loader]="backends/window/module"
    [files]="output"
)
# SDL2_gfx's font is plain data, the glyphs of the text grid, and no platform.
plain_data='^<SDL2/SDL2_gfxPrimitives_font\.h>'

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

# The folder a quoted include names: the longest listed folder its path
# begins with (into $used).
folder_of_include() {
    local path=$1 folder
    used=""
    for folder in "${!may_use[@]}"; do
        if [[ $path == "$folder/"* && ${#folder} -gt ${#used} ]]; then
            used=$folder
        fi
    done
    if [[ -z $used ]]; then
        used=${path%%/*}
    fi
}

# Every source file's folder must be listed, and each of its includes
# allowed there.
while read -r file; do
    owner=${file%/*}
    [[ $file == */* ]] || owner=$file
    if [[ -z ${may_use[$owner]+set} ]]; then
        fail "src/$owner/ is not in the layout's list of folders"
    fi
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' | sort)

while IFS= read -r hit; do
    file=${hit%%:*}
    file=${file#./}
    line=${hit#*:}
    owner=${file%/*}
    [[ $file == */* ]] || owner=$file
    [[ -n ${may_use[$owner]+set} ]] || continue
    if [[ $line =~ ^#include\ \"([^\"]+)\" ]]; then
        folder_of_include "${BASH_REMATCH[1]}"
        if [[ " $owner ${may_use[$owner]} " != *" $used "* ]]; then
            fail "src/$file includes from $used/, which $owner may not use"
        fi
    elif [[ $line =~ ^#include\ (\<[^\>]+\>) ]]; then
        header=${BASH_REMATCH[1]}
        [[ $header =~ $plain_data ]] && continue
        for library in "${!library_pattern[@]}"; do
            if [[ $header =~ ${library_pattern[$library]} &&
                " ${library_folders[$library]} " != *" $owner "* ]]; then
                fail "src/$file includes $header ($library), which only ${library_folders[$library]} may include"
            fi
        done
    fi
done < <(grep -r -H -E '^#include ' --include='*.h' --include='*.cpp' . | sort)

if ((failures > 0)); then
    exit 1
fi
echo "the layout holds"
