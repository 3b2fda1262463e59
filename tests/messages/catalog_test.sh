#!/usr/bin/env bash
# The German catalog against the sources: xgettext gathers every message
# marked with tr() as the build's update-po does, and msgcmp fails for any
# without its German in po/de.po; msgfmt --check fails for a translation
# whose "%s" places differ from the English. A message changed in the
# sources without po/de.po fails here until a translator follows.
# Usage: catalog_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find src -name '*.cpp' | sort)
xgettext --language=C++ --keyword=tr --from-code=UTF-8 --no-wrap -o "$work/messages.pot" \
    "${sources[@]}"
[[ -s $work/messages.pot ]] || { echo "FAIL: xgettext found no message marked with tr()" >&2; exit 1; }
msgcmp po/de.po "$work/messages.pot"
msgfmt --check --check-format -o /dev/null po/de.po
# A fuzzy entry is one msgmerge guessed: msgfmt leaves it out of the catalog.
if grep -q '^#, fuzzy' po/de.po; then
    echo "FAIL: po/de.po has fuzzy entries, which the catalog leaves out" >&2
    exit 1
fi
echo PASS
