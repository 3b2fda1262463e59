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
#   depends    its Depends resolve against the library packages of Debian 12,
#              Debian 13 and Ubuntu 24.04 (release_names/), versions included
#   files      desktop entries valid, a key script a double-click opens, body
#              files offered in "Open with" without taking OBJ from a CAD
#              program, the guide one HTML file, the messages' catalog
#   guide      every command of the guide runs against the unpacked program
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

    for gz in usr/share/man/man1/tessalvorkantion.1.gz usr/share/man/de/man1/tessalvorkantion.1.gz \
        usr/share/doc/tessalvorkantion/changelog.gz; do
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

# True when `version` satisfies the relation `op wanted` ("" for none).
satisfies() {
    local version=$1 op=$2 wanted=$3
    [[ -z $op ]] && return 0
    local dpkg_op
    case $op in
        ">=") dpkg_op=ge ;; "<=") dpkg_op=le ;; "=") dpkg_op=eq ;; ">>") dpkg_op=gt ;; "<<") dpkg_op=lt ;;
        *) fail "unknown relation $op" ;;
    esac
    dpkg --compare-versions "$version" "$dpkg_op" "$wanted"
}

# Each clause of Depends (a, b | c, ...) has an alternative the release has,
# at a version the clause allows.
check_depends() {
    local depends release clause alternative name op wanted version resolved
    depends=$(dpkg-deb -f "$(the_package)" Depends)
    for release in "$source_dir"/tests/package/release_names/*.txt; do
        declare -A versions=()
        while read -r name version; do
            [[ -z $name || $name == \#* ]] || versions[$name]=$version
        done <"$release"
        IFS=',' read -ra clauses <<<"$depends"
        for clause in "${clauses[@]}"; do
            resolved=no
            IFS='|' read -ra alternatives <<<"$clause"
            for alternative in "${alternatives[@]}"; do
                [[ $alternative =~ ^\ *([a-z0-9.+-]+)(\ \((>=|<=|=|>>|<<)\ ([^\)]+)\))?\ *$ ]] ||
                    fail "cannot read the dependency '$alternative'"
                name=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} wanted=${BASH_REMATCH[4]}
                if [[ -n ${versions[$name]:-} ]] && satisfies "${versions[$name]}" "$op" "$wanted"; then
                    resolved=yes
                fi
            done
            [[ $resolved == yes ]] || fail "on $(basename "$release" .txt) nothing installs '$clause' of: $depends"
        done
        unset versions
        echo "Depends resolve on $(basename "$release" .txt)"
    done
}

# What a desktop does with the package's files, as xdg-mime asks GNOME's gio.
check_files() {
    local root=$work/root desktop
    dpkg-deb -x "$(the_package)" "$root"
    for desktop in "$root"/usr/share/applications/*.desktop; do
        desktop-file-validate "$desktop" || fail "$(basename "$desktop") is not a valid desktop entry"
    done
    grep -qx 'Exec=xdg-open /usr/share/tessalvorkantion/anleitung.html' \
        "$root/usr/share/applications/tessalvorkantion-anleitung.desktop" ||
        fail "the menu entry Anleitung does not open the installed guide"
    grep -qx 'Name\[de\]=Tessalvorkantion - Anleitung' \
        "$root/usr/share/applications/tessalvorkantion-anleitung.desktop" ||
        fail "the guide's menu entry is not named Anleitung"
    # The databases the package's triggers make on a real system, made here
    # in the unpacked tree; a CAD program that reads OBJ installed beside it,
    # in the same folder, as on a real system.
    local share=$root/usr/share
    cp -r /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
    update-mime-database "$share/mime" >/dev/null
    local cad
    for cad in blender org.freecad.FreeCAD; do
        printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%f\nMimeType=model/obj;\n' \
            "$cad" "$cad" >"$share/applications/$cad.desktop"
    done
    update-desktop-database "$share/applications"
    mkdir -p "$work/home" "$work/config"
    printf '<Home>x' >"$work/lesson.keys"
    printf 'v 0 0 0\nv 1 0 0\nl 1 2\n' >"$work/house.obj"
    local ask=(env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home"
        XDG_CONFIG_HOME="$work/config" xdg-mime query)
    [[ $("${ask[@]}" filetype "$work/lesson.keys") == application/x-tessalvorkantion-keys ]] ||
        fail "a .keys file is not a key script to the desktop: $("${ask[@]}" filetype "$work/lesson.keys")"
    [[ $("${ask[@]}" default application/x-tessalvorkantion-keys) == tessalvorkantion-keys.desktop ]] ||
        fail "a double-click on a key script does not open the program"
    grep -qx 'Exec=tessalvorkantion --keys %f' "$share/applications/tessalvorkantion-keys.desktop" ||
        fail "the key script's entry does not hand the file to --keys"
    [[ $("${ask[@]}" filetype "$work/house.obj") == model/obj ]] || fail "an .obj file is not model/obj"
    [[ $("${ask[@]}" default model/obj) == blender.desktop ]] ||
        fail "the program took OBJ from the CAD programs: $("${ask[@]}" default model/obj)"
    grep -q '^model/obj=.*tessalvorkantion-body.desktop' "$share/applications/mimeinfo.cache" ||
        fail "body files do not offer the program in Open with"
    # The guide is one page: every picture inside it.
    local guide=$share/tessalvorkantion/anleitung.html
    [[ -f $guide ]] || fail "no guide in the package"
    grep -q '<html lang="de">' "$guide" || fail "the guide is not a German HTML page"
    if grep -oE '<img [^>]*src="[^"]*"' "$guide" | grep -v 'src="data:image/' | grep -q .; then
        fail "the guide loads a picture from elsewhere"
    fi
    [[ $(grep -o '<img ' "$guide" | wc -l) -eq $(grep -o '<img ' "$source_dir/docs/anleitung.md" | wc -l) ]] ||
        fail "the guide lost pictures"
    [[ -f $share/tessalvorkantion/beispiele/haus.keys ]] || fail "no example key script"
    [[ -f $share/locale/de/LC_MESSAGES/tessalvorkantion.mo ]] || fail "no German messages"
    # man picks the German page for German, the English one otherwise; asked
    # through LANGUAGE, since man-db sets the locale itself and a test machine
    # need not have a German one generated.
    local page
    page=$(LANGUAGE=de LANG=C.UTF-8 LC_ALL= LC_MESSAGES= MANPATH="$share/man" MANWIDTH=80 man tessalvorkantion 2>/dev/null)
    grep -q '^BEZEICHNUNG' <<<"$page" || fail "man shows no German page under a German locale"
    page=$(LANGUAGE= LANG=C.UTF-8 LC_ALL= LC_MESSAGES= MANPATH="$share/man" MANWIDTH=80 man tessalvorkantion 2>/dev/null)
    grep -q '^NAME' <<<"$page" || fail "man shows no English page under an English locale"
    LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$root/usr/bin/tessalvorkantion" --help |
        head -n 1 | grep -qx 'Aufruf: tessalvorkantion \[Optionen\]' ||
        fail "the installed program does not speak German under a German locale"
    echo "the package's files open as they should"
}

# Every command of the guide, run as written but on the unpacked program and
# its files, without a window: each ends with status 0 and writes what it
# names. A command meant for a window, whose keys a person types, runs
# headless too, where it must at least take its options and files (no status
# 2); the guide's shell lines that make a file for the next command run first.
check_guide_commands() {
    local root=$work/root count=0 line command
    dpkg-deb -x "$(the_package)" "$root"
    mkdir -p "$work/lesson"
    while IFS= read -r command; do
        command=${command//\/usr\/share\//$root/usr/share/}
        if [[ $command == "SETUP "* ]]; then
            (cd "$work/lesson" && eval "${command#SETUP }") || fail "the guide's line failed: $command"
            continue
        fi
        command="$root/usr/bin/$command"
        local status=0 window=no
        [[ $command == *--headless* ]] || { command+=" --headless"; window=yes; }
        (cd "$work/lesson" && eval "$command") >"$work/out" 2>&1 || status=$?
        if [[ $window == yes ]]; then
            ((status != 2)) || fail "the guide's command is refused: $command: $(cat "$work/out")"
            count=$((count + 1))
            continue
        fi
        ((status == 0)) || fail "the guide's command failed (status $status): $command: $(cat "$work/out")"
        local output
        for output in $(grep -oE -- '--(screenshot|record) [^ ]+' <<<"$command" | cut -d ' ' -f 2); do
            [[ -s $work/lesson/$output ]] || fail "the guide's command wrote no $output: $command"
        done
        count=$((count + 1))
    done < <(awk '
        going { sub(/^ +/, ""); command = command $0 }
        !going && /^    +(printf |\(cat )/ { sub(/^ +/, ""); print "SETUP " $0; next }
        !going && /^    +tessalvorkantion( |$)/ { sub(/^ +/, ""); command = $0; going = 1 }
        going && command ~ /\\$/ { sub(/ *\\$/, " ", command); next }
        going { print command; going = 0 }' "$source_dir/docs/anleitung.md")
    local written
    written=$(grep -cE '^    +tessalvorkantion( |$)' "$source_dir/docs/anleitung.md")
    ((count == written && count >= 4)) || fail "$count of the guide's $written commands were run"
    echo "the guide's $count commands run against the installed program"
}

case $step in
    build) build_package ;;
    lintian) run_lintian ;;
    contents) check_contents ;;
    installed) check_installed_run ;;
    depends) check_depends ;;
    files) check_files ;;
    guide) check_guide_commands ;;
    *) fail "unknown step $step" ;;
esac
