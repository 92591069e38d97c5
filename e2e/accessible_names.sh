# What a screen reader reads: with a session and an accessibility bus of the test's own,
# both programs are read over AT-SPI, not asked through their widgets. The wizard is
# walked page by page by its keys, and its prompt, Preferences dialog and preview are
# opened; so are the campsite designer's inspector, its question before opening, its Open
# dialog and its about box. Every control on show must have a name, and in the roster
# program a name no other control on show in the same window has: the test fails with
# the list of those that have none, or share one.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_x
start_wm

atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$@"; }
UNNAMED=""
# read_names PROGRAM WHERE: notes every control of PROGRAM on show that has no name
read_names() {
    local found
    found=$(atspi unnamed "$1") || fail "cannot read $1 over AT-SPI"
    [ -z "$found" ] || UNNAMED+="$2:"$'\n'"$found"$'\n'
}
SHARED=""
# read_shared PROGRAM WHERE: notes every control of PROGRAM on show whose name another has
read_shared() {
    local found
    found=$(atspi shared "$1") || fail "cannot read $1 over AT-SPI"
    [ -z "$found" ] || SHARED+="$2:"$'\n'"$found"$'\n'
}
# showing PROGRAM NAME...: waits until something of each name is on show
showing() { atspi wait "$@" || { atspi tree "$1" >&2; fail "not on show in $1: ${*:2}"; }; }
# described PROGRAM NAME DESCRIPTION: what a screen reader says of the control besides its name
described() {
    local said
    said=$(atspi describe "$1" "$2") || fail "no control '$2' on show"
    [ "$said" = "$3" ] || fail "'$2' is described as '$said', not '$3'"
}
press() { atspi press "$@" || fail "cannot press '$2'"; }

# The roster wizard, page by page; the keys go wherever the focus is.
start_wizard
wait_focus "$WIZARD"
showing Patrolia "Click Here to continue"
described Patrolia "Click Here to continue" "Alt+Right"
read_names Patrolia "wizard page 0"
read_shared Patrolia "wizard page 0"
xdotool key alt+Right
showing Patrolia "What days are in the outing?"
read_names Patrolia "wizard page 1"
read_shared Patrolia "wizard page 1"
xdotool key alt+Right
showing Patrolia "What meals are involved?"
described Patrolia "Click to go back..." "Alt+Left"
described Patrolia "Add a Scout Name..." "Insert"
described Patrolia "Delete the Selected name(s)" "Delete"
read_names Patrolia "wizard page 2"
read_shared Patrolia "wizard page 2"
# A suggestion box is one node: a combo box with a name of its own, labelled by
# its list's label, alone in holding the focus once it has it.
for box in "Breakfast suggestions:What are some breakfast meals?" \
    "Lunch suggestions:What are some lunch meals?" "Dinner suggestions:What are some dinner meals?"; do
    said=$(atspi about Patrolia "${box%%:*}") || fail "no suggestion box '${box%%:*}'"
    [ "$said" = "combo box; labelled by ${box#*:}; 0 children" ] || fail "'${box%%:*}' is $said"
done
atspi focus Patrolia "Lunch suggestions" || fail "cannot focus the lunch suggestions"
lunch_focused() { atspi focused Patrolia | grep -q "combo box 'Lunch suggestions'\$"; }
wait_until "the lunch suggestions never hold the focus" lunch_focused
focused=$(atspi focused Patrolia)
[ "$(wc -l <<<"$focused")" = 1 ] || fail "the focus is held by:"$'\n'"$focused"
press Patrolia "Add a Scout Name..."              # the prompt of an add button
prompt_window=$(wait_window "Scout Name \\(First\\) \\(Last\\)")
showing Patrolia "What is the scout's name?"
read_names Patrolia "the add prompt"
read_shared Patrolia "the add prompt"
wait_focus "$prompt_window"
xdotool key Escape
wait_closed "$prompt_window"
xdotool key alt+Right
showing Patrolia "What are some snacks?"
read_names Patrolia "wizard page 3"
read_shared Patrolia "wizard page 3"
xdotool key alt+Right                              # composes (nothing ticked: a title only)
showing Patrolia "The roster is completed. You may edit this above and save and/or print this roster."
read_names Patrolia "wizard page 4"
read_shared Patrolia "wizard page 4"

press Patrolia "Preferences..."
prefs=$(wait_window Preferences)
showing Patrolia "Show Welcome Screen"
read_names Patrolia "the Preferences dialog"
read_shared Patrolia "the Preferences dialog"
press Patrolia "OK"                                # Escape does nothing there
wait_closed "$prefs"

press Patrolia "Print/Preview this document"
showing Patrolia "Print..." "Go to Page by Page Number"
read_names Patrolia "the print preview"
read_shared Patrolia "the print preview"
press Patrolia "Close"
showing Patrolia "Retry"

# The campsite designer, in design mode with a tent placed and chosen, so that the
# inspector lists its properties; then its Open dialog and about box.
start_program pitchgrid
window=$(wait_window Tentwise)
showing Tentwise "Camp Grounds"
read_names Tentwise "campsite designer"
click 686 12                                       # the design switch: design mode on
wait_window "Object Inspector" >/dev/null
click 53 45                                        # "Add a Tent"
drag $(stage 100 100) $(stage 148 140)
showing Tentwise "Object Inspector" "Properties"
read_names Tentwise "campsite designer in design mode, with the inspector"
press Tentwise "Open"                              # first asks about the unsaved tent
showing Tentwise "Save changes to the campsite?"
read_names Tentwise "the question before opening"
press Tentwise "Discard"
open_dialog=$(wait_window Open)
showing Tentwise "File name:" "Files of type:"
read_names Tentwise "the Open dialog"
wait_focus "$open_dialog"
xdotool key Escape
wait_closed "$open_dialog"
press Tentwise "About..."
showing Tentwise "OK"
read_names Tentwise "the about box"

[ -z "$UNNAMED" ] || fail "controls without a name:"$'\n'"$UNNAMED"
[ -z "$SHARED" ] || fail "controls whose name another control on show has too:"$'\n'"$SHARED"
echo "accessible_names: passed"
