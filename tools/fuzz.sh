#!/usr/bin/env bash
# Runs the campsite fuzz targets that the FUZZ=ON tree builds (tests/fuzz;
# ./dev configures that tree with clang as build-fuzz), with AddressSanitizer,
# LeakSanitizer, UndefinedBehaviorSanitizer and a memory limit for the whole
# process.
#   tools/fuzz.sh [BUILD_DIR]                 the test command's run: the same every time
#   tools/fuzz.sh --explore SECONDS [BUILD_DIR]   open-ended fuzzing (./dev fuzz)
# The test command's run first replays the kept inputs (the campsite fixtures,
# also as clipboard blocks, and every input that once broke a target:
# tests/data/fuzz-regressions), then fuzzes from them alone with a fixed seed
# for a fixed number of runs per target (FUZZ_RUNS, FUZZ_SEED): whether it
# passes depends on the code, never on chance or on the machine's speed.
# Exploring starts from the same inputs and from what earlier explorations
# found interesting (BUILD_DIR/corpus), with a new seed each time, for SECONDS
# per target. A finding fails either run and is kept in BUILD_DIR/findings;
# once mended, add it to tests/data/fuzz-regressions.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
explore=""
if [ "${1:-}" = --explore ]; then
    explore=${2:?usage: tools/fuzz.sh --explore SECONDS [BUILD_DIR]}
    shift 2
fi
out=$(cd "${1:-$root/build-fuzz}" && pwd)
# Runs per target (FUZZ_RUNS for all of them): 25 to 40 seconds of one core each,
# as measured (a file opened takes about 800 inputs a second, a paste 2,300, a stream 4,000).
declare -A runs_of=([fuzz_campsitefile]=25000 [fuzz_campsiteclipboard]=80000 [fuzz_campsitestream]=100000)
seed=${FUZZ_SEED:-20}
# Large enough for a layout of a dozen and more pictures.
max_len=${FUZZ_MAX_LEN:-131072}
export QT_QPA_PLATFORM=offscreen
# Qt's hashes take a fixed seed, so that a run's coverage, and so its path, repeats.
export QT_HASH_SEED=0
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
kept=("$root/tests/data/campsite" "$root/tests/data/fuzz-regressions" "$blocks")

targets=("$out"/bin/fuzz_*)
[ -x "${targets[0]}" ] || { echo "fuzz: no fuzz targets in $out/bin (configure with -DFUZZ=ON)" >&2; exit 1; }
options=(-max_len="$max_len" -rss_limit_mb=512 -detect_leaks=1 -timeout=10
    -dict="$root/tests/fuzz/campsite.dict" -print_final_stats=1)

# Runs \a binary with the options and the rest of the arguments; fails with its log's end.
fuzz() {
    local binary=$1 log=$2
    shift 2
    if ! "$binary" "${options[@]}" -artifact_prefix="$out/findings/$(basename "$binary")-" "$@" \
        >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz: $(basename "$binary") FAILED; the input is in $out/findings" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
}

for binary in "${targets[@]}"; do
    name=$(basename "$binary")
    if [ -n "$explore" ]; then
        mkdir -p "$out/corpus/$name"
        echo "fuzz: exploring with $name for ${explore}s"
        fuzz "$binary" "$out/$name.log" -max_total_time="$explore" "$out/corpus/$name" "${kept[@]}"
        continue
    fi
    # New inputs go to a folder of this run alone, so that no earlier run's
    # corpus changes what this one does.
    rm -rf "$out/run/$name"
    mkdir -p "$out/run/$name"
    echo "fuzz: $name replays the kept inputs"
    fuzz "$binary" "$out/$name.replay.log" -runs=0 "$out/run/$name" "${kept[@]}"
    runs=${FUZZ_RUNS:-${runs_of[$name]:-50000}}
    echo "fuzz: $name for $runs runs from seed $seed"
    fuzz "$binary" "$out/$name.log" -seed="$seed" -runs="$runs" "$out/run/$name" \
        "${kept[@]}"
done
echo "fuzz: nothing found"
