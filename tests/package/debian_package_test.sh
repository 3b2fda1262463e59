#!/usr/bin/env bash
# The Debian package as a user gets it, in steps that share one .deb:
#   build      makes it with cpack into BUILD/package/
#   lintian    lintian finds no error in it
#   contents   dependencies filled in from the binaries, every module the
#              build loads, every binary stripped, the compressed manual page
#              and changelog, copyright, icons, metainfo, all of VERSION
#   installed  unpacked into a scratch root, the program there draws what the
#              build's program draws, and opens its window from the modules
#              that came with it
# Usage: debian_package_test.sh STEP BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
step=$1
build=$(cd "$2" && pwd)
source_dir=$(cd "$3" && pwd)
version=$4
package_dir=$build/package

work=$(mktemp -d "${TMPDIR:-/tmp}/tessal-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

the_package() {
    local packages=("$package_dir"/tessalvorkantion_*.deb)
    [[ -f ${packages[0]} ]] || fail "no package in $package_dir: the step 'build' makes it"
    echo "${packages[0]}"
}

build_package() {
    rm -rf "$package_dir"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package_dir" >"$work/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$work/cpack.log")"
    echo "made $(the_package)"
}

run_lintian() {
    command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"
    # Errors fail the test; warnings and notes are shown for the reader.
    lintian --fail-on error --display-info "$(the_package)"
}

check_contents() {
    local deb root
    deb=$(the_package)
    root=$work/root
    dpkg-deb -x "$deb" "$root"

    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libsdl2-2.0-0 libpng16-16 libgif7 libc6; do
        [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
    done
    [[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"

    # Every module the build's program loads came along.
    local module
    for module in "$build"/*.so; do
        [[ -e $module ]] || continue
        find "$root" -name "$(basename "$module")" | grep -q . ||
            fail "the package lacks the module $(basename "$module")"
    done
    local elf
    while read -r elf; do
        file "$elf" | grep -q ', stripped' || fail "${elf#"$root"} is not stripped"
    done < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print)

    for gz in usr/share/man/man1/tessalvorkantion.1.gz usr/share/doc/tessalvorkantion/changelog.gz; do
        [[ -f $root/$gz ]] || fail "$gz is missing"
        gzip -t "$root/$gz" || fail "$gz is not gzip"
        # Bytes 4..7 of a gzip header hold a time stamp: zero for a reproducible file.
        [[ $(od -An -tx1 -j4 -N4 "$root/$gz" | tr -d ' \n') == 00000000 ]] ||
            fail "$gz holds a time stamp (gzip without -n)"
    done
    zcat "$root/usr/share/doc/tessalvorkantion/changelog.gz" | head -n 1 |
        grep -q "^tessalvorkantion ($version) " || fail "the changelog's newest entry is not $version"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$root/usr/share/doc/tessalvorkantion/copyright" || fail "copyright is not machine-readable"

    for size in 16 32 48 64 128 256; do
        local icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tessalvorkantion.png
        file "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size x $size icon"
    done
    local metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
    [[ -f ${metainfo[0]} ]] || fail "no AppStream metainfo"
    grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "metainfo has no release $version"
    grep -q '^Icon=tessalvorkantion$' "$root/usr/share/applications/tessalvorkantion.desktop" ||
        fail "the desktop entry does not name the icon"
    echo "the package holds its files"
}

# The same key script through the installed program and the build's one.
check_installed_run() {
    local root=$work/root keys=$source_dir/docs/pictures/halted.keys
    dpkg-deb -x "$(the_package)" "$root"
    "$root/usr/bin/tessalvorkantion" --headless --keys "$keys" --screenshot "$work/installed.png"
    "$build/tessalvorkantion" --headless --keys "$keys" --screenshot "$work/built.png"
    cmp "$work/installed.png" "$work/built.png" || fail "the installed program draws another picture"
    echo "the installed program draws what the build draws"
    # A window (SDL's dummy driver) loads each module from the package's own
    # files, found relative to the installed program.
    local module
    while read -r module; do
        printf 'x1<Enter>1<Enter>ab<wait 61>m3<Enter>' >"$work/road.keys"
        (cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_DEBUG=libs \
            LD_DEBUG_OUTPUT="$work/loader" "$root/usr/bin/tessalvorkantion" --frame-ms 0 \
            --keys "$work/road.keys") || fail "the installed program's window run failed"
        cat "$work"/loader.* | grep 'calling init: ' | sed 's/.*calling init: //' |
            xargs -r realpath | grep -qx "$(realpath "$module")" ||
            fail "the window did not load ${module#"$root"}"
        echo "the window opened from ${module#"$root"}"
    done < <(find "$root" -name '*.so' -type f)
}

case $step in
    build) build_package ;;
    lintian) run_lintian ;;
    contents) check_contents ;;
    installed) check_installed_run ;;
    *) fail "unknown step $step" ;;
esac
