# The campsite designer as a screen-reader user meets it: the objects of a campsite are
# read over AT-SPI as children of the layout area, Tab walks them while the inspector
# follows, Escape in the inspector's edit box leaves the value as it was, Ctrl+Z undoes
# while the focus is on a button, and no two controls of a window share a name.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_x
start_wm

atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$@"; }
# said WHAT EXPECTED COMMAND...: waits until the AT-SPI reading COMMAND prints EXPECTED
said() {
    local what=$1 expected=$2; shift 2
    reads() { [ "$(atspi "$@")" = "$expected" ]; }
    poll reads "$@" || fail "$what: read '$(atspi "$@")', not '$expected'"
}
# row PROPERTY: the inspector's row of that property, as property=value
row() { atspi cells Tentwise Properties | grep "^$1=" || true; }
# inspector_says PROPERTY VALUE: waits until the inspector shows VALUE for PROPERTY
inspector_says() {
    shows() { [ "$(row "$1")" = "$1=$2" ]; }
    poll shows "$1" "$2" || fail "the inspector shows '$(row "$1")', not $1=$2"
}

cp "$E2E_DIR/../tests/data/campsite/campsite.gnd" "$WORK/campsite.gnd"
start_program pitchgrid "$WORK/campsite.gnd"
window=$(wait_window Tentwise)
wait_focus "$window"
atspi wait Tentwise "Camp Grounds" "Image1" || fail "the campsite's objects are not read"

# Every object, by name, in creation order: pictures as graphics, the label with its caption.
said "the layout area's children" "image 'Image1'
image 'Image2'
image 'Image3'
label 'Label2: Camp Fire'" children Tentwise "Camp Grounds"
# The palette is one radio group.
tree=$(atspi tree Tentwise)
grep -q "^ *radio button 'Add a Tent'$" <<<"$tree" ||
    fail "the palette's buttons are not radio buttons:"$'\n'"$tree"

design_switch on                                   # the layout area takes the focus
wait_focus "$window"
xdotool key Tab
said "Tab's first object" "image 'Image1'" current Tentwise
inspector_says Left 16
xdotool key Tab
said "Tab's second object" "image 'Image2'" current Tentwise
inspector_says Left 200
children=$(atspi children Tentwise "Camp Grounds")
grep -qx "image 'Image2' selected focused" <<<"$children" ||
    fail "Image2 is not reported selected:"$'\n'"$children"
xdotool key shift+Tab
said "Shift+Tab's object" "image 'Image1'" current Tentwise
inspector_says Left 16

# An edit in the inspector cancelled by Escape applies nothing, not even on leaving it.
xdotool key F11
said "the inspector's grid" "table cell 'Height'" current Tentwise
xdotool key Return
said "the edit box" "text 'Height'" current Tentwise
xdotool type 7
xdotool key Escape
said "the grid after Escape, its value as it was" "table cell '32'" current Tentwise
xdotool key F11
wait_focus "$window"
inspector_says Height 32

# A move, then Ctrl+Z with the focus on the Save button (reached by keys alone).
said "back in the layout area" "image 'Image1'" current Tentwise
xdotool key Right
inspector_says Left 24
xdotool key ctrl+Tab
for _ in $(seq 10); do
    [ "$(atspi current Tentwise)" = "push button 'Save'" ] && break
    xdotool key Tab
done
said "the Save button" "push button 'Save'" current Tentwise
xdotool key ctrl+z
inspector_says Left 16

shared=$(atspi shared Tentwise)
[ -z "$shared" ] || fail "names shared by controls of one window:"$'\n'"$shared"
echo "campsite_accessible: passed"
