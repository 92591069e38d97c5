#!/usr/bin/env bash
# Whether the C++ sources follow .clang-format (Debian's clang-format);
# with --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (packages.txt, [test])" >&2; exit 1; }
mapfile -d '' files < <(find common roster campsite fernwick tests bench \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run --Werror "${files[@]}"
    echo "check-format: ${#files[@]} files follow .clang-format"
fi
