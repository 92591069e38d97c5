#!/usr/bin/env bash
# Runs the campsite fuzz targets that the FUZZ=ON tree builds (tests/fuzz;
# ./dev test configures that tree with clang as build-fuzz), each for a bounded
# time (FUZZ_SECONDS, 50 by default), with AddressSanitizer, LeakSanitizer,
# UndefinedBehaviorSanitizer and a memory limit for the whole process.
#   tools/fuzz.sh [BUILD_DIR]
# Seeds: the campsite fixtures (also as clipboard blocks) and every input that
# once broke a target (tests/data/fuzz-regressions, replayed by the unit test
# campsite_tst_fuzzregressions). A finding fails the run and is kept in
# BUILD_DIR/findings; add it to the regressions.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(cd "${1:-$root/build-fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-50}
# Large enough for a layout of a dozen and more pictures.
max_len=${FUZZ_MAX_LEN:-131072}
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0

# The fixtures as clipboard blocks: a 4-byte little-endian length, then the stream.
blocks=$out/seeds/clipboard
mkdir -p "$blocks" "$out/findings"
for fixture in "$root"/tests/data/campsite/*.gnd; do
    size=$(stat -c %s "$fixture")
    {
        printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((size & 255)) $((size >> 8 & 255)) \
            $((size >> 16 & 255)) $((size >> 24 & 255)))"
        cat "$fixture"
    } >"$blocks/$(basename "$fixture")"
done

targets=("$out"/bin/fuzz_*)
[ -x "${targets[0]}" ] || { echo "fuzz: no fuzz targets in $out/bin (configure with -DFUZZ=ON)" >&2; exit 1; }
for binary in "${targets[@]}"; do
    name=$(basename "$binary")
    mkdir -p "$out/corpus/$name"
    echo "fuzz: $name for ${seconds}s"
    if ! "$binary" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=512 -detect_leaks=1 \
        -timeout=10 -dict="$root/tests/fuzz/campsite.dict" -artifact_prefix="$out/findings/$name-" \
        -print_final_stats=1 "$out/corpus/$name" "$root/tests/data/campsite" \
        "$root/tests/data/fuzz-regressions" "$blocks" >"$out/$name.log" 2>&1; then
        tail -n 60 "$out/$name.log" >&2
        echo "fuzz: $name FAILED; the input is in $out/findings" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$out/$name.log" || true
done
echo "fuzz: nothing found"
