# Two programs on the same settings, as a user may leave one open and start
# another: A adds Kim and Lee to a remembered patrol and closes; B, opened
# before and left alone, closes after it: the patrol still holds Kim and Lee,
# and a third start shows them.
source "$(dirname "$0")/lib.sh"
start_x
start_wm

# patrol_store [PATROL...]: writes the store beside roster.ini, "Remember the Patrol"
# on, with that patrol; stored_patrol: prints the stored patrol, one name a line.
# The store: a magic line, then in a Qt data stream the format, the contents and their SHA-256.
patrol_store() {
    python3 - "$XDG_CONFIG_HOME/roster-patrol.dat" "$@" <<'PY'
import hashlib, struct, sys
def text(s):
    b = s.encode('utf-16-be'); return struct.pack('>I', len(b)) + b
names = sys.argv[2:]
payload = b'\0\1' + struct.pack('>I', len(names)) + b''.join(map(text, names)) + struct.pack('>I', 0) * 3
block = lambda b: struct.pack('>I', len(b)) + b
open(sys.argv[1], 'wb').write(b'Patrolia patrol\n' + struct.pack('>I', 1) + block(payload) +
                              block(hashlib.sha256(payload).digest()))
PY
}
stored_patrol() {
    python3 - "$XDG_CONFIG_HOME/roster-patrol.dat" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()[len(b'Patrolia patrol\n') + 8:]
count, at = struct.unpack_from('>I', data, 2)[0], 6
for _ in range(count):
    size = struct.unpack_from('>I', data, at)[0]
    print(data[at + 4:at + 4 + size].decode('utf-16-be')); at += 4 + size
PY
}

# wizard_of PID: waits for the wizard of that program; sets WIZARD (its id)
wizard_of() {
    WIZARD=
    shown() { WIZARD=$(xdotool search --all --onlyvisible --pid "$1" --name '^Patrolia$' 2>/dev/null | head -1); }
    wait_until "no wizard of process $1" shown "$1"
}
ended() { ! running "$1"; }
# patrol_click ID: a click into the patrol list of that wizard (the program takes
# input in the order the server sends it: the next key needs no pause)
patrol_click() { xdotool mousemove --sync --window "$1" 108 188 click 1; }
# close_wizard ID PID: Alt+F4 in the wizard, and the program ends
close_wizard() {
    xdotool windowactivate --sync "$1"
    wait_focus "$1"
    xdotool key alt+F4
    wait_until "process $2 did not end" ended "$2"
}

patrol_store                                   # remembered, empty so far
start_program dutyroll; B_PID=$PROGRAM_PID      # B: opened first, left alone
wizard_of "$B_PID"; B=$WIZARD
wait_focus "$B"
start_program dutyroll; A_PID=$PROGRAM_PID
wizard_of "$A_PID"; A=$WIZARD
wait_focus "$A"
xdotool key alt+Right alt+Right               # on to the lists
patrol_click "$A"                              # into the patrol list
for name in Kim Lee; do
    xdotool key Insert
    prompt "Scout Name \\(First\\) \\(Last\\)" "$name"
    wait_focus "$A"
done
kim_and_lee() { [ "$(stored_patrol)" = "$(printf 'Kim\nLee')" ]; }
poll kim_and_lee || fail "A's names were not stored as they were added: $(stored_patrol)"
close_wizard "$A" "$A_PID"
close_wizard "$B" "$B_PID"
kim_and_lee || fail "B, which changed nothing, emptied the stored patrol: '$(stored_patrol)'"

# The next start shows them: the roster composed from an untouched patrol names them.
start_program dutyroll; C_PID=$PROGRAM_PID
wizard_of "$C_PID"; C=$WIZARD
wait_focus "$C"
xdotool key alt+Right alt+Right
patrol_click "$C"
xdotool key ctrl+a Delete                      # the remembered patrol, taken out again
no_patrol() { [ -z "$(stored_patrol)" ]; }
poll no_patrol || fail "the patrol shown was not the stored one: $(stored_patrol)"
close_wizard "$C" "$C_PID"
echo "roster_two_instances: passed"
