# Campsite files and the clipboard under a real X server: place a tent, hills
# and a label, save them through the real save dialog, start a second pitchgrid
# with the file's name and compare the two layout areas; then copy the tent
# from the second window and paste it into the first, save again and open that
# file through the real open dialog of the second window.
source "$(dirname "$0")/lib.sh"
start_x

# window_of PID: the visible main window of that program
window_of() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --all --onlyvisible --pid "$1" --name '^Tentwise$' 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no Tentwise window of process $1"
}
key() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; }
entries() { grep -a -o TPF0 "$1" | wc -l; }

# The first window: a tent, hills and a label, saved as "camp" (the dialog adds ".gnd").
start_program pitchgrid
first_pid=$PROGRAM_PID
window=$(window_of "$first_pid")
design_switch on
screenshot "$WORK/designing.png"
place_and_save "100 100 148 140" "200 40 300 120" "$WORK/camp" # tent (96, 96), 48 x 40; hills (200, 40), 96 x 80
[ "$(head -c 4 "$WORK/camp.gnd")" = TPF0 ] || fail "the file does not begin with TPF0"
[ "$(entries "$WORK/camp.gnd")" = 3 ] || fail "the file holds $(entries "$WORK/camp.gnd") objects, not 3"
[ "$(tail -c 3 "$WORK/camp.gnd" | od -An -tx1 | tr -d ' ')" = 000000 ] || fail "the file does not end in 00 00 00"
grep -q -a "Label2" "$WORK/camp.gnd" || fail "the label is not in the file"
design_switch off                             # the inspector closes
# The layout area as drawn once it stops changing (two pictures in a row alike).
poll settled_picture "$WORK/first.png" || fail "the layout area never stopped changing"
# From here on the two windows lie side by side, overlapping only where no click goes.
xdotool windowmove --sync "$window" 0 0

# The second window opens the file at start and shows the same layout.
start_program pitchgrid "$WORK/camp.gnd"
second_pid=$PROGRAM_PID
window=$(window_of "$second_pid")
difference() { compare -metric AE "$WORK/first.png" "$WORK/second.png" "$WORK/difference.png" 2>&1 || true; }
same_layout() { stage_picture "$WORK/second.png" && [ "$(difference)" = 0 ]; }
poll same_layout || true
difference=$(difference)
xdotool windowmove --sync "$window" 555 490
[ "$difference" = 0 ] || fail "the opened layout differs from the saved one in $difference pixels"

# Copy the tent in the second window, paste it into the first: it becomes Image3.
design_switch on
click $(stage 120 116)                        # select the tent
key ctrl+c
offered() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx Dsn_ClipboardFormat; }
poll offered || fail "no campsite objects on the clipboard"
window=$(window_of "$first_pid")
design_switch on
click $(stage 400 400)                        # an empty spot: the selection stays empty
key ctrl+v
click 686 64                                  # "Save"
file_dialog "Save As" "$WORK/pasted.gnd"
wait_file "$WORK/pasted.gnd"
[ "$(entries "$WORK/pasted.gnd")" = 4 ] || fail "after the paste the file holds $(entries "$WORK/pasted.gnd") objects"
grep -q -a "Image3" "$WORK/pasted.gnd" || fail "the pasted tent is not named Image3"

# The second window opens that file through the open dialog.
window=$(window_of "$second_pid")
click 686 40                                  # "Open"
file_dialog "Open" "$WORK/pasted.gnd"
click 686 64                                  # "Save" what was opened
file_dialog "Save As" "$WORK/resaved.gnd"
wait_file "$WORK/resaved.gnd"
[ "$(entries "$WORK/resaved.gnd")" = 4 ] || fail "the opened file came back with $(entries "$WORK/resaved.gnd") objects"
# The label took the size of its text on opening; from then on the file stays the same.
click 686 40
file_dialog "Open" "$WORK/resaved.gnd"
click 686 64
file_dialog "Save As" "$WORK/resaved-again.gnd"
wait_file "$WORK/resaved-again.gnd"
cmp -s "$WORK/resaved.gnd" "$WORK/resaved-again.gnd" || fail "opening and saving again changed the file"

# A file that cannot be read, named at start: the window comes up empty and the error box says so.
kill "$first_pid" "$second_pid"
start_program pitchgrid "$WORK/missing.gnd"
window=$(window_of "$PROGRAM_PID")
tentwise_windows() { xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Tentwise$' 2>/dev/null | wc -l; }
box_shown() { [ "$(tentwise_windows)" -ge 2 ]; }
poll box_shown || true
screenshot "$WORK/missing.png"
box=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Tentwise$' | grep -v "^$window\$" | head -1)
[ -n "$box" ] || fail "no error box for a missing file"
xdotool windowfocus --sync "$box" 2>/dev/null || true
wait_focus "$box"
xdotool key Return
box_closed() { [ "$(tentwise_windows)" = 1 ]; }
poll box_closed || fail "the error box did not close"
echo "campsite_files: passed"
