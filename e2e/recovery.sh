# No work lost to a kill or a logout, in the real programs: two tents placed in
# the campsite window, the program killed with SIGKILL, started again, Recover
# pressed over AT-SPI as a screen reader would, the campsite saved: the file
# holds the bytes the killed run had. Then SIGTERM (as at logout) ends both
# programs at once without asking: the campsite's change goes into its recovery
# copy, and the roster program writes what its close writes.
source "$(dirname "$0")/lib.sh"
start_x
start_wm
start_accessibility
export XDG_STATE_HOME=$WORK/state
COPIES=$XDG_STATE_HOME/pitchgrid

atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$@"; }
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
gone() { ! running "$1"; }
the_copy() { ls "$COPIES"/*.recovery 2>/dev/null | head -1; }
# copy_holds N: the recovery copy holds a campsite of N objects
copy_holds() { local copy; copy=$(the_copy); [ -n "$copy" ] && [ "$(grep -a -o TPF0 "$copy" | wc -l)" = "$1" ]; }
# campsite_of COPY OUT: the campsite bytes a recovery copy holds
campsite_of() {
    python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"\n") + 1
while at < len(data):
    size = data[at]; name = data[at + 1:at + 1 + size]; at += 1 + size
    length, = struct.unpack(">Q", data[at:at + 8]); at += 8
    if name == b"campsite":
        open(sys.argv[2], "wb").write(data[at:at + length])
    at += length
PY
}
add_tent() { click 53 45; drag $(stage "$1" "$2") $(stage $(($1 + 48)) $(($2 + 40))); }

start_program pitchgrid
program=$PROGRAM_PID
window=$(wait_window Tentwise)
xdotool windowactivate --sync "$window"
click 686 12                                  # design mode on
wait_window "Object Inspector" >/dev/null
xdotool windowactivate --sync "$window"
add_tent 100 100
add_tent 300 100
wait_until "the tents do not mark the campsite changed" title_is "Tentwise*"
wait_until "no recovery copy of the two tents was written" copy_holds 2
campsite_of "$(the_copy)" "$WORK/killed.gnd"

kill -KILL "$program"
wait_until "the program did not die" gone "$program"

start_program pitchgrid
program=$PROGRAM_PID
wait_until "Recover is not offered" atspi wait Tentwise Recover Discard
atspi press Tentwise Recover || fail "cannot press Recover"
window=$(wait_window "Tentwise\\*")
xdotool windowactivate --sync "$window"
click 686 64                                  # Save
file_dialog "Save As" "$WORK/recovered.gnd"
wait_file "$WORK/recovered.gnd"
cmp "$WORK/recovered.gnd" "$WORK/killed.gnd" || fail "the recovered campsite is not the one killed"
[ "$(grep -a -o TPF0 "$WORK/recovered.gnd" | wc -l)" = 2 ] || fail "the saved campsite does not hold two tents"
wait_until "the recovery copy stays after the save" test -z "$(the_copy)"

# SIGTERM: no question, the change is kept in the recovery copy, a clean exit.
xdotool windowactivate --sync "$window"
click 686 12                                  # design mode on
wait_window "Object Inspector" >/dev/null
xdotool windowactivate --sync "$window"
add_tent 100 300
wait_until "the third tent does not mark the campsite changed" title_is "Tentwise*"
kill -TERM "$program"
wait_until "SIGTERM did not end pitchgrid" gone "$program"
status=0
wait "$program" || status=$?
[ "$status" = 0 ] || fail "pitchgrid ended by SIGTERM with status $status"
copy_holds 3 || fail "SIGTERM left no recovery copy of the unsaved tent"

# The roster program: SIGTERM writes roster.ini, as a close does; a run that changed
# none of the remembered lists leaves the patrol store as it was (here: none).
start_wizard
kill -TERM "$PROGRAM_PID"
wait_until "SIGTERM did not end dutyroll" gone "$PROGRAM_PID"
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" = 0 ] || fail "dutyroll ended by SIGTERM with status $status"
[ -s "$XDG_CONFIG_HOME/roster.ini" ] || fail "SIGTERM did not write roster.ini"
[ ! -e "$XDG_CONFIG_HOME/roster-patrol.dat" ] || fail "a run that changed nothing wrote the patrol store"
echo "recovery: passed"
