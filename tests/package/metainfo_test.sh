#!/usr/bin/env bash
# What software centres and menus read: the AppStream metainfo passes
# appstreamcli, the desktop entry desktop-file-validate and has one main
# category; every screenshot the metainfo names is one of the pictures the
# program makes of itself (docs/pictures/), at the size the metainfo gives;
# its newest release is the project's version.
# Usage: metainfo_test.sh SOURCE_DIR VERSION
set -euo pipefail
cd "$1"
version=$2
metainfo=(data/*.metainfo.xml)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

appstreamcli validate --no-net "${metainfo[0]}"
desktop-file-validate data/tessalvorkantion.desktop || fail "the desktop entry is not valid"
# One main category of the freedesktop menu (Education), so the program shows in one menu.
main_categories=" AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility "
count=0
IFS=';' read -r -a categories < <(sed -n 's/^Categories=//p' data/tessalvorkantion.desktop)
for category in "${categories[@]}"; do
    [[ -n $category && $main_categories == *" $category "* ]] && count=$((count + 1))
done
((count == 1)) || fail "the desktop entry has $count main categories: ${categories[*]}"

images=0
while read -r width height url; do
    picture=docs/pictures/${url##*/}
    [[ -f $picture ]] || fail "the screenshot $url is not in docs/pictures/"
    file "$picture" | grep -q "PNG image data, $width x $height," ||
        fail "$picture is not $width x $height"
    images=$((images + 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' \
    "${metainfo[0]}")
((images > 0)) || fail "the metainfo names no screenshot"

newest=$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -n 1)
[[ $newest == "<release version=\"$version\"" ]] || fail "the newest release is not $version: $newest"
echo "metainfo and desktop entry hold"
