#!/usr/bin/env bash
# The folders of src/ depend on each other one way only, and only the
# backends include a platform library. Usage: layout_test.sh SOURCE_DIR
set -euo pipefail
cd "$1/src"

# Each folder and the folders it may include from, besides itself.
declare -A may_use=(
    [base]=""
    [numbers]="base"
    [keys]="base"
    [screen]="base numbers"
    [output]="base"
    [icon]=""
    [backends]="base keys output icon"
    [bodies]="base numbers screen"
    [views]="base numbers screen bodies"
    [explain]="base numbers screen bodies views"
    [flow]="base numbers screen bodies views"
    [worksheet]="base numbers screen bodies views explain"
    [app]="base numbers keys screen output backends bodies views explain flow worksheet"
)

failures=0
for folder in */; do
    folder=${folder%/}
    if [[ -z ${may_use[$folder]+set} ]]; then
        echo "src/$folder/ is not in the layout's list of folders"
        failures=$((failures + 1))
        continue
    fi
    allowed=" $folder ${may_use[$folder]} "
    while IFS=: read -r file used; do
        if [[ $allowed != *" $used "* ]]; then
            echo "$file includes from $used/, which $folder/ may not use"
            failures=$((failures + 1))
        fi
    done < <(grep -o -H -E '^#include "[a-z_]+/' -r "$folder" | sed -E 's|:#include "([a-z_]+)/$|:\1|')
done

# SDL2_gfx's font is plain data, the glyphs of the text grid, and no platform.
platform='^#include <(SDL|emscripten|windows\.h|X11/)'
while read -r line; do
    echo "${line%%:*} includes a platform library outside backends/"
    failures=$((failures + 1))
done < <(grep -H -r -E "$platform" --exclude-dir=backends . | grep -v 'SDL2/SDL2_gfxPrimitives_font\.h>' |
    sed 's|^\./||')

if ((failures > 0)); then
    exit 1
fi
echo "the layout holds"
