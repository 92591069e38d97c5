# The campsite designer as an editor, under a real X server and window
# manager: place a tent, move it, undo and redo the move with the keys, close
# the window with the change unsaved, answer Save in the real question box
# and save dialog, and open the file again in a new window. Every step waits
# for what it should bring about: a window, a title, a pixel, a file.
source "$(dirname "$0")/lib.sh"
start_x
start_wm                                      # closing a window (Alt+F4) is its work

key() { xdotool windowactivate --sync "$window" 2>/dev/null || true; xdotool key --clearmodifiers "$1"; }
# tent_at X Y: the layout area shows the grey tent at that point (not the lime ground)
tent_at() {
    import -window "$window" "$WORK/shot.png" 2>/dev/null || return 1
    local r g b
    IFS=, read -r r g b <<<"$(pixel "$WORK/shot.png" $(stage "$1" "$2"))"
    [ "$r" = "$g" ] && [ "$g" = "$b" ] && [ "$r" -lt 200 ]
}
ground_at() {
    import -window "$window" "$WORK/shot.png" 2>/dev/null || return 1
    [ "$(pixel "$WORK/shot.png" $(stage "$1" "$2"))" = "0,255,0" ]
}
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
checked_file() { [ -s "$WORK/camp.gnd" ]; }
gone() { ! running "$1"; }

start_program pitchgrid
program=$PROGRAM_PID
window=$(wait_window Tentwise)
xdotool windowactivate --sync "$window"

click 686 12                                  # the design switch: design mode on
wait_window "Object Inspector" >/dev/null
xdotool windowactivate --sync "$window"
click 53 45                                   # "Add a Tent"
drag $(stage 100 100) $(stage 148 140)        # S = (96, 96), E = (144, 136): 48 x 40
wait_until "the placed tent marks the campsite changed" title_is "Tentwise*"
wait_until "no tent was placed at (96, 96)" tent_at 120 116
drag $(stage 110 110) $(stage 190 150)        # moved by (80, 40) to (176, 136)
wait_until "the tent did not move" tent_at 200 156
wait_until "the tent is still at its first place" ground_at 100 100

key ctrl+z                                    # undo the move
wait_until "undo did not bring the tent back" tent_at 120 116
wait_until "undo left the tent at its new place" ground_at 200 156
key ctrl+shift+z                              # redo it
wait_until "redo did not move the tent again" tent_at 200 156
wait_until "redo left the tent at its first place" ground_at 100 100

# Closing with the change unsaved asks; Save (the default button) leads to the save dialog.
key alt+F4
question=$(wait_window Tentwise)
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key Return
dialog=$(wait_window "Save As")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 10 "$WORK/camp"
xdotool key Return
wait_until "the program did not end after saving" gone "$program"
wait_until "no file was saved" checked_file
[ "$(head -c 4 "$WORK/camp.gnd")" = TPF0 ] || fail "the file does not begin with TPF0"
[ "$(grep -a -o TPF0 "$WORK/camp.gnd" | wc -l)" = 1 ] || fail "the file does not hold one object"

# Opened again, the tent lies where the redone move put it.
start_program pitchgrid "$WORK/camp.gnd"
window=$(wait_window Tentwise)
wait_until "the reopened campsite has no tent at (176, 136)" tent_at 200 156
wait_until "the reopened campsite has a tent at (96, 96)" ground_at 100 100
title_is Tentwise || fail "the reopened campsite counts as changed: $(xdotool getwindowname "$window")"
echo "campsite_editing: passed"
