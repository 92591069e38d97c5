# The programs' command line: --help and --version answer without a display,
# mistakes end the program with status 1, and "pitchgrid -- FILE" opens a file
# whose name starts with "-" just as "pitchgrid FILE" opens any other.
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
for program in dutyroll:Patrolia pitchgrid:Tentwise; do
    name=${program%%:*} title=${program#*:}
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/bin/$name" --version) || fail "$name --version failed"
    [ "$out" = "$name ($title) $version" ] || fail "$name --version said '$out'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/bin/$name" -h) || fail "$name -h failed"
    [ "$(head -1 <<<"$out")" = "Usage: $name [options]$([ "$name" = pitchgrid ] && echo " [file]")" ] ||
        fail "$name -h said '$out'"
    grep -q -- "--version" <<<"$out" || fail "$name -h does not name --version"
    # A mistake is told without a display too, the toolkit's options beside it left alone.
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/bin/$name" -style fusion --bogus 2>"$WORK/mistake.txt" || status=$?
    [ "$status" = 1 ] || fail "$name --bogus without a display ended with status $status"
    grep -q "^$name: Unknown option 'bogus'.$" "$WORK/mistake.txt" || fail "$name said: $(cat "$WORK/mistake.txt")"
    grep -qx "Try '$name --help' for more information." "$WORK/mistake.txt" || fail "$name said: $(cat "$WORK/mistake.txt")"
done

start_x
status=0
"$BUILD/bin/dutyroll" roster.rtf 2>"$WORK/mistake.txt" || status=$?
[ "$status" = 1 ] || fail "dutyroll with an argument ended with status $status"
grep -q "^dutyroll: Unexpected argument 'roster.rtf'.$" "$WORK/mistake.txt" || fail "dutyroll said: $(cat "$WORK/mistake.txt")"
status=0
"$BUILD/bin/pitchgrid" --bogus 2>"$WORK/mistake.txt" || status=$?
[ "$status" = 1 ] || fail "pitchgrid --bogus ended with status $status"
grep -q "Unknown option 'bogus'" "$WORK/mistake.txt" || fail "pitchgrid said: $(cat "$WORK/mistake.txt")"

# The toolkit's own options are left to it: "-reverse" starts the wizard laid
# out right to left, and never reads as -v for the version.
start_program dutyroll -reverse -style fusion
window=$(wait_window Patrolia)
kill "$PROGRAM_PID"
wait_closed "$window"

# The same campsite opened under a plain name and, after "--", under a name with a
# leading dash shows the same layout area; an empty campsite shows another. The
# dashed name is one of the toolkit's options (right-to-left layout), which the
# toolkit must not take for its own after "--".
cp "$E2E_DIR/../tests/data/campsite/campsite.gnd" "$WORK/camp.gnd"
cp "$WORK/camp.gnd" "$WORK/-reverse"
cd "$WORK"
layout_of() { # layout_of PICTURE ARGS...: starts pitchgrid with ARGS, keeps its settled layout area
    local picture=$1; shift
    start_program pitchgrid "$@"
    window=$(wait_window Tentwise)
    poll settled_picture "$picture" || fail "the layout area of 'pitchgrid $*' never settled"
    kill "$PROGRAM_PID"
    wait_closed "$window"
}
layout_of "$WORK/plain.png" camp.gnd
layout_of "$WORK/dashed.png" -- -reverse
layout_of "$WORK/empty.png"
differing() { compare -metric AE "$1" "$2" /dev/null 2>&1 || true; }
[ "$(differing "$WORK/plain.png" "$WORK/dashed.png")" = 0 ] || fail "'pitchgrid -- -reverse' shows another layout"
[ "$(differing "$WORK/plain.png" "$WORK/empty.png")" != 0 ] || fail "'pitchgrid camp.gnd' shows an empty campsite"
echo "command_line: 7 passed, 0 failed"
