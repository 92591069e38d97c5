#!/bin/sh
# Peak memory of the real program's window (Xvfb, xcb) opening a campsite
# given on its command line: the 10 MB file of many pictures, the 100 MB
# files of tiny labels and of bare labels, and the 10,000-tent file, all made
# by bench_files. Usage: openwindow.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'kill $(cat "$work/xvfb.pid") 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
echo $! >"$work/xvfb.pid"
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

"$build/bin/bench_files" --write-many-pictures "$work/many-pictures.gnd"
"$build/bin/bench_files" --write-tiny-labels "$work/tiny-labels.gnd"
"$build/bin/bench_files" --write-bare-labels "$work/bare-labels.gnd"
"$build/bin/bench_files" --write-tents "$work/tents.gnd"

# The process's CPU time in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }

measure() {
    /usr/bin/time -f '%M' -o "$work/peak" "$build/bin/pitchgrid" "$1" >/dev/null 2>&1 &
    timer=$!
    xdotool search --sync --onlyvisible --name '^Tentwise$' >/dev/null
    program=$(pgrep -P "$timer" pitchgrid)
    # Reading and the first paint are over once the program stops using the processor.
    last=-1
    while [ "$(ticks "$program")" != "$last" ]; do
        last=$(ticks "$program")
        sleep 1
    done
    kill "$program"
    wait "$timer" || true
    printf '%-24s %8d kB file, peak %7d kB, %6.1f s of processor\n' "$(basename "$1")" \
        $(($(stat -c %s "$1") / 1024)) "$(tail -1 "$work/peak")" \
        "$(awk -v t="$last" -v hz="$(getconf CLK_TCK)" 'BEGIN { print t / hz }')"
}
measure "$work/many-pictures.gnd"
measure "$work/tiny-labels.gnd"
measure "$work/bare-labels.gnd"
measure "$work/tents.gnd"
