#!/bin/sh
# The real program's window (Xvfb, xcb) opening a campsite given on its
# command line, for each hostile file that bench_files writes: its peak
# memory against the bound (3 x the file's size + 60 MB). Once a file is open
# and painted, the pointer rests on the layout area's first object (its
# hint), the design switch is turned on and that object selected (the
# inspector shows it). Then the same window (bench_files --longest-wait, on
# the same display) opens the file and takes the same steps, then cuts that
# object and pastes it back, timing the longest time its event loop did not
# run: the window must answer within 0.5 s. Usage: openwindow.sh BUILD_DIR [NAME...] (the files to measure, all
# when none is given).
set -eu
build=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'kill $(cat "$work/xvfb.pid") 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
echo $! >"$work/xvfb.pid"
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

files=${*:-many-pictures tiny-labels bare-labels tents caption-5mb caption-50mb long-captions long-hint other-names huge-picture}

# The process's CPU time in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }

# Waits until the program has stopped using the processor for a second.
settle() {
    last=-1
    while [ "$(ticks "$1")" != "$last" ]; do
        last=$(ticks "$1")
        sleep 1
    done
}

printf '%-18s %10s %10s %10s %9s\n' file 'file kB' 'peak kB' 'bound kB' 'wait ms'
for name in $files; do
    file="$work/$name.gnd"
    "$build/bin/bench_files" "--write-$name" "$file"
    /usr/bin/time -f '%M' -o "$work/peak" "$build/bin/pitchgrid" "$file" >/dev/null 2>&1 &
    timer=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tentwise$' | head -1)
    program=$(pgrep -P "$timer" pitchgrid)
    settle "$program"
    # The first object lies at (8, 8) of the layout area, which lies at (120, 8).
    xdotool mousemove --window "$window" 140 30
    sleep 1 # the tooltip's delay
    settle "$program"
    xdotool mousemove --window "$window" 686 12 click 1
    settle "$program"
    xdotool mousemove --window "$window" 130 18 click 1
    settle "$program"
    kill "$program"
    wait "$timer" || true
    "$build/bin/bench_files" --longest-wait "$file" >"$work/wait" 2>/dev/null
    size=$(($(stat -c %s "$file") / 1024))
    printf '%-18s %10d %10d %10d %9d\n' "$name" "$size" "$(tail -1 "$work/peak")" \
        $((3 * size + 60 * 1024)) "$(cat "$work/wait")"
    rm -f "$file"
done
