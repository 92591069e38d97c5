# Zoom and scroll under a real X server and window manager: a campsite whose
# one object lies at 3000, 2400, far outside the window, is zoomed out by keys
# until the object shows on the screen; it is selected by clicking it there,
# moved by dragging, saved, and the file's bytes hold its new place.
source "$(dirname "$0")/lib.sh"
start_x
start_wm

# A red 200 x 160 picture at 3000, 2400, written byte by byte as the file format has it.
python3 - "$WORK/far.gnd" <<'PYTHON'
import struct, sys
def short(text): return bytes([len(text)]) + text.encode()
def integer(v):
    return b"\x02" + struct.pack("<b", v) if -128 <= v < 128 else \
        b"\x03" + struct.pack("<h", v) if -32768 <= v < 32768 else b"\x04" + struct.pack("<i", v)
pixels = b"".join((b"\x00\x00\xff" * 4) for _ in range(4))
bmp = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54) + \
    struct.pack("<IiiHHIIiiII", 40, 4, 4, 1, 24, 0, len(pixels), 2835, 2835, 0, 0) + pixels
picture = short("TBitmap") + struct.pack("<I", len(bmp)) + bmp
props = b"".join(short(name) + integer(value) for name, value in
                 (("Left", 3000), ("Top", 2400), ("Width", 200), ("Height", 160)))
props += short("Picture.Data") + b"\x0a" + struct.pack("<I", len(picture)) + picture
props += short("Stretch") + b"\x09"
open(sys.argv[1], "wb").write(b"TPF0" + short("TImage") + short("Image1") + props + b"\x00\x00" + b"\x00")
PYTHON

start_program pitchgrid "$WORK/far.gnd"
window=$(wait_window Tentwise)
key() { xdotool windowfocus --sync "$window" 2>/dev/null || true; wait_focus "$window"; xdotool key "$1"; }

# red_at: the first red pixel of the layout area's picture, as "x y" in the area, or nothing
red_at() {
    convert "$WORK/area.png" -fill black +opaque '#FF0000' -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 0 && $2 > 0 && $1 < 539 { print $3, $4 }'
}
design_switch on
poll settled_picture "$WORK/area.png" || fail "the layout area never stopped changing"
[ -z "$(red_at)" ] || fail "the far object shows before any zoom"

# Ctrl+- zooms out about the middle of the view, a step at a time, until the object shows.
found=""
for step in $(seq 10); do
    cp "$WORK/area.png" "$WORK/before.png"
    key ctrl+minus
    changed() { stage_picture "$WORK/area.png" && ! cmp -s "$WORK/area.png" "$WORK/before.png"; }
    wait_until "Ctrl+- changed nothing on the screen (step $step)" changed
    poll settled_picture "$WORK/area.png" || fail "the layout area never stopped changing"
    found=$(red_at)
    [ -z "$found" ] || break
done
[ -n "$found" ] || fail "the far object never showed"
cp "$WORK/area.png" "$WORK/zoomed-out.png"
read -r red_x red_y <<<"$found"

# A click in its middle selects it (its grab handles show); a drag moves it up and left.
middle_x=$((red_x + 12)) middle_y=$((red_y + 10))
click $(stage $middle_x $middle_y)
selected() {
    stage_picture "$WORK/area.png" &&
        # grep -c reads to the end: grep -q would stop early, and the pixel list,
        # larger than a pipe holds, would end convert by SIGPIPE (a failure under pipefail).
        [ "$(convert "$WORK/area.png" -crop "44x38+$((red_x - 6))+$((red_y - 6))" txt:- |
            grep -c '#000000')" -gt 0 ]
}
wait_until "no grab handles: the far object was not selected" selected
drag $(stage $middle_x $middle_y) $(stage $((middle_x - 30)) $((middle_y - 15)))
moved() { stage_picture "$WORK/area.png" && [ "$(red_at)" != "$found" ]; }
wait_until "the far object did not move on the screen" moved

click 686 64                                  # "Save"
file_dialog "Save As" "$WORK/moved.gnd"
wait_file "$WORK/moved.gnd"
python3 - "$WORK/moved.gnd" <<'PYTHON' || fail "the saved place is wrong: $(cat "$WORK/place.txt")"
import struct, sys
data = open(sys.argv[1], "rb").read()
def value(name):
    at = data.index(bytes([len(name)]) + name.encode()) + 1 + len(name)
    tag = data[at]
    return struct.unpack_from({2: "<b", 3: "<h", 4: "<i"}[tag], data, at + 1)[0]
left, top, width, height = (value(n) for n in ("Left", "Top", "Width", "Height"))
import os
open(os.path.join(os.path.dirname(sys.argv[1]), "place.txt"), "w").write(f"{left},{top},{width},{height}")
# 30 and 15 screen pixels at about 15 %: some 200 and 100 layout pixels, in whole grid steps.
sys.exit(0 if (3000 - left) % 8 == 0 and 150 <= 3000 - left <= 250 and (2400 - top) % 8 == 0
         and 60 <= 2400 - top <= 140 and (width, height) == (200, 160) else 1)
PYTHON
echo "campsite_zoom: passed ($(cat "$WORK/place.txt"))"
