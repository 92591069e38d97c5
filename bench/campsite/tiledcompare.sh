#!/bin/sh
# Opening the large campsite (10,000 tents, labels and hills overlapping in
# the layout area) to a painted, idle window, against Tiled (Debian's
# "tiled") opening the same objects as a map: tile objects of the same
# sizes at the same places, and text objects for the labels. Both run under
# one Xvfb, one after the other, RUNS times each (5 unless given); a run's
# time is from starting the program to the last moment it used the
# processor before two seconds of rest with its window shown (the splash card holds pitchgrid
# still for about a second before it opens the file). Prints the
# medians and their ratio. Usage: tiledcompare.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "$1" && pwd)
runs=${2:-5}
command -v tiled >/dev/null || { echo "tiledcompare: needs Tiled (apt-get install tiled)" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill $(cat "$work/xvfb.pid") 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
echo $! >"$work/xvfb.pid"
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work/home"
mkdir -p "$HOME"

"$build/bin/bench_files" --write-tents "$work/tents.gnd"
# The same objects as a Tiled map, placed as bench_files places them.
python3 - "$work" <<'PYTHON'
import subprocess, sys
work = sys.argv[1]
for name, (w, h) in {"tent": (51, 45), "hills": (91, 69)}.items():
    subprocess.run(["convert", "-size", f"{w}x{h}", "xc:#308040", f"{work}/{name}.png"], check=True)
objects = []
for i in range(10000):
    x, y = 8 * (i % 56), 8 * (i // 56 % 52)
    if i % 10 == 9:
        objects.append(f'<object id="{i + 1}" x="{x}" y="{y}" width="61" height="13">'
                       f'<text pixelsize="11">Patrol {i}</text></object>')
    else:
        gid, (w, h) = (2, (96, 72)) if i % 20 == 0 else (1, (48, 40))
        # A tile object stands on its bottom-left corner.
        objects.append(f'<object id="{i + 1}" gid="{gid}" x="{x}" y="{y + h}" width="{w}" height="{h}"/>')
with open(f"{work}/tents.tmx", "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.8" orientation="orthogonal" renderorder="right-down" width="17" '
            'height="15" tilewidth="32" tileheight="32" infinite="0" nextobjectid="10001">\n'
            '<tileset firstgid="1" name="camp" tilewidth="91" tileheight="69" tilecount="2" columns="0">\n'
            '<tile id="0"><image width="51" height="45" source="tent.png"/></tile>\n'
            '<tile id="1"><image width="91" height="69" source="hills.png"/></tile>\n'
            '</tileset>\n<objectgroup id="1" name="Camp">\n' + "\n".join(objects) +
            '\n</objectgroup>\n</map>\n')
PYTHON

# The process's CPU time in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# time_to_idle COMMAND...: milliseconds from start to the last use of the processor
# before two seconds of rest with a window of the program shown
time_to_idle() {
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    last=-1 busy=$start
    while :; do
        t=$(ticks $pid)
        [ "$t" != gone ] || { echo "tiledcompare: $1 ended" >&2; exit 1; }
        if [ "$t" != "$last" ]; then
            last=$t busy=$(now_ms)
        elif [ $(($(now_ms) - busy)) -ge 2000 ] &&
            xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; then
            break
        fi
        sleep 0.02
    done
    kill $pid
    wait $pid 2>/dev/null || true
    echo $((busy - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/ours"
: >"$work/tiled"
for _ in $(seq "$runs"); do
    time_to_idle "$build/bin/pitchgrid" "$work/tents.gnd" >>"$work/ours"
    time_to_idle tiled "$work/tents.tmx" >>"$work/tiled"
done
ours=$(median <"$work/ours")
theirs=$(median <"$work/tiled")
echo "pitchgrid: $ours ms (runs: $(tr '\n' ' ' <"$work/ours"))"
echo "tiled:     $theirs ms (runs: $(tr '\n' ' ' <"$work/tiled"))"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio: %.3f\n", a / b }'
