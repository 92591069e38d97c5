#!/usr/bin/env bash
# The layer boundary: a file under a core/ folder may include only headers of
# a core/ folder (written from the source root), generated moc files, QtCore,
# QtGui and headers that are not Qt's. Anything else (a window header,
# QtWidgets, QtPrintSupport, <QWidget>, ...) is reported and fails the check.
#   tools/check-layers.sh [QTCORE_INCLUDE_DIR]
# With Qt's QtCore include folder, a class header such as <QPrinter> is known
# by the module folder that holds it; without it, by its name alone.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
qt=""
[ -n "${1:-}" ] && [ -d "$1" ] && qt=$(dirname "$1")

# qt_module HEADER: the Qt module that holds <HEADER> ("QtWidgets"), or nothing
qt_module() {
    case $1 in
    Qt*/*) echo "${1%%/*}"; return ;;
    QtWidgets | QtPrintSupport) echo "$1"; return ;;
    esac
    [ -n "$qt" ] || return 0
    local dir
    for dir in "$qt"/QtCore "$qt"/QtGui "$qt"/Qt*; do
        if [ -f "$dir/$1" ]; then basename "$dir"; return 0; fi
    done
    return 0
}

status=0
while IFS= read -r -d '' file; do
    line=0
    while IFS= read -r text; do
        line=$((line + 1))
        [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        header=${BASH_REMATCH[2]}
        if [ "${BASH_REMATCH[1]}" = '"' ]; then
            written="\"$header\""
            case $header in
            */core/*) continue ;;
            *.moc | moc_*.cpp) [[ $header == */* ]] || continue ;;
            esac
            why="a header outside every core/ folder"
        else
            written="<$header>"
            module=$(qt_module "$header")
            case $module in
            "" | QtCore | QtGui) continue ;;
            esac
            why="Qt module $module"
        fi
        echo "$file:$line: core file includes $written ($why)" >&2
        status=1
    done <"$file"
done < <(find common roster campsite fernwick tests bench -type f -path '*/core/*' \
    \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
[ $status -eq 0 ] || echo "check-layers: core files may include only core headers, QtCore and QtGui" >&2
exit $status
