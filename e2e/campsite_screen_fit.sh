# The campsite window on a screen too small for it: at a doubled scale a 1280 x 1024
# screen is 640 x 512 to the program. The window and the Object Inspector must lie
# wholly on the screen, frames included, and the inspector must leave the palette
# in view. At the normal scale both keep their designed places.
source "$(dirname "$0")/lib.sh"
start_x
start_wm

# client ID: the window's own area on the screen (device pixels) as "X Y WIDTH HEIGHT";
# xwininfo's absolute position (xdotool's counts a reparenting manager's frame twice)
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}
# frame ID: the window's frame on the screen as "LEFT TOP RIGHT BOTTOM", right and bottom exclusive
frame() {
    local x y w h l r t b
    read -r x y w h <<<"$(client "$1")"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
has_frame() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
on_screen() { # on_screen LEFT TOP RIGHT BOTTOM
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 1280 ] && [ "$4" -le 1024 ]
}
# settled ID: the window's frame, once it has stayed the same for a second of looks (the
# program moves it again when the window manager's frame becomes known, later on a busy machine)
settled() {
    local before after same=0
    before=$(frame "$1")
    for _ in $(seq 150); do
        sleep 0.2
        after=$(frame "$1")
        if [ "$after" = "$before" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && { echo "$after"; return 0; }
        else
            same=0
        fi
        before=$after
    done
    fail "window $1 keeps moving"
}

# The designed place first, at the normal scale: the window (its frame) at (246, 146).
start_program pitchgrid
window=$(wait_window Tentwise)
wait_until "no frame for the window" has_frame "$window"
read -r left top right bottom <<<"$(settled "$window")"
[ "$left,$top" = "246,146" ] || fail "at the normal scale the window moved to $left,$top"
kill "$PROGRAM_PID"
wait_closed "$window"

export QT_SCALE_FACTOR=2
start_program pitchgrid
window=$(wait_window Tentwise)
wait_until "no frame for the window" has_frame "$window"
read -r left top right bottom <<<"$(settled "$window")"
on_screen "$left" "$top" "$right" "$bottom" ||
    fail "the window's frame $left,$top - $right,$bottom is not wholly on the 1280 x 1024 screen"

# Design mode on: the switch stands 49 pixels (98 at 2x) inside the right edge.
read -r X Y WIDTH HEIGHT <<<"$(client "$window")"
click $((WIDTH - 98 + 40)) 24
inspector=$(wait_window "Object Inspector")
wait_until "no frame for the inspector" has_frame "$inspector"
read -r ileft itop iright ibottom <<<"$(settled "$inspector")"
on_screen "$ileft" "$itop" "$iright" "$ibottom" ||
    fail "the inspector's frame $ileft,$itop - $iright,$ibottom is not wholly on the screen"
# The palette is the window's leftmost 114 pixels (228 at 2x), all its height; the
# inspector's own area (its frame's thin border may touch it) lies clear of it.
palette_right=$((X + 228))
read -r ix iy iwidth iheight <<<"$(client "$inspector")"
if [ "$ix" -lt "$palette_right" ] && [ "$((ix + iwidth))" -gt "$X" ] &&
    [ "$iy" -lt "$((Y + HEIGHT))" ] && [ "$((iy + iheight))" -gt "$Y" ]; then
    fail "the inspector (at $ix,$iy) covers the palette (left of $palette_right)"
fi

# As the user sees it: the palette's "Add a Tent" button shows its face, not the inspector.
screenshot "$WORK/screen.png"
face=$(pixel "$WORK/screen.png" $((X + 16)) $((Y + 33 * 2 + 6)))
[ "$face" != "255,255,255" ] || fail "the palette is covered at the Add a Tent button"
echo "campsite_screen_fit: window $left,$top - $right,$bottom; inspector $ileft,$itop - $iright,$ibottom"
echo "campsite_screen_fit: passed"
