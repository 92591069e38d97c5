#!/bin/sh
# Checks a program's translations: each .ts holds every text of the code as it
# is now (lupdate over a copy changes nothing), and lrelease finds every text
# translated and finished. Usage: check-translations.sh LUPDATE LRELEASE ROOT "FOLDERS" TS...
# (includes are written from ROOT, the source root)
set -eu
lupdate=$1 lrelease=$2 root=$3 folders=$(echo "$4" | tr ";" " ")
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    # shellcheck disable=SC2086 # the folders are a list
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I "$root" $folders -ts "$work/$name"
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name: not up to date with the code (build the update_translations target):"
        diff -u "$ts" "$work/$name" | grep '^[-+] *<source>' | head -20
        status=1
    fi
    report=$("$lrelease" "$work/$name" -qm "$work/$name.qm")
    echo "$name: $(echo "$report" | tr '\n' ' ')"
    if echo "$report" | grep -q 'untranslated' ||
        ! echo "$report" | grep -q 'and 0 unfinished'; then
        echo "$name: has texts not translated or not finished"
        status=1
    fi
done
exit $status
