# A user enters a patrol and a breakfast, switches on "Fair Duties" and
# "Remember the Patrol" in the Preferences dialog of the real program, and
# starts the program again: without typing them anew, the roster names the
# same scouts (a different one for each job) and the same breakfast.
source "$(dirname "$0")/lib.sh"
start_x

# form_click X Y: a click at a point of the wizard window outside its notebook
form_click() { xdotool mousemove --sync $((WIZARD_X + $1)) $((WIZARD_Y + $2)) click 1; }

# with_preferences: opens the dialog by "Preferences..." and waits until it takes the keys;
# sets PREFS (its id), PREFS_X, PREFS_Y
with_preferences() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    form_click 56 320
    PREFS=$(wait_window Preferences)
    wait_focus "$PREFS"
    eval "$(xdotool getwindowgeometry --shell "$PREFS")"
    PREFS_X=$X PREFS_Y=$Y
}
# prefs_click X Y: a click in the dialog; as with page_click, the next step needs no pause
prefs_click() { xdotool mousemove --sync $((PREFS_X + $1)) $((PREFS_Y + $2)) click 1; }

start_wizard
page_click 388 276                             # "Click Here to continue"
page_click 220 280                             # continue to the patrol page
page_click 212 140; prompt "Scout Name \\(First\\) \\(Last\\)" "Alex"
page_click 212 140; prompt "Scout Name \\(First\\) \\(Last\\)" "Jordan"
page_click 400 90                              # breakfast box: browse two down, take it
xdotool key Down Down Return

with_preferences
prefs_click 14 36                              # "Fair Duties"
prefs_click 14 56                              # "Remember the Patrol"
prefs_click 165 100                            # "OK": the options and the lists are kept
wait_closed "$PREFS"
poll test -s "$XDG_CONFIG_HOME/roster-patrol.dat" || fail "nothing kept beside roster.ini"
if grep -qv -E '^\[TForm3\]$|^(FormVersion|Flags|ShowCmd|PixelsPerInch|MinMaxPos.*|NormPos.*|Visible|JvCheckBox1_Checked)=' \
    "$XDG_CONFIG_HOME/roster.ini"; then
    fail "roster.ini holds more than its section: $(cat "$XDG_CONFIG_HOME/roster.ini")"
fi

kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_wizard
page_click 388 276                             # "Click Here to continue"
page_click 22 96                               # Sunday
page_click 220 280                             # continue
page_click 14 32                               # Breakfast
page_click 492 288                             # continue, with the lists as they came back
page_click 492 284                             # continue: composes
page_click 200 120                             # into the roster editor
xdotool key ctrl+a ctrl+c
expected=$(printf '%s\n' "The Cool Patrol's Roster" "" "" "Sunday" "[Breakfast]" \
    "Cook: Alex" "Cleanup: Jordan" "" "Meals" "" "Sunday" "[Breakfast]" "<breakfast>" "" "" \
    "Snacks" "" "" "Drinks" "")
# The evidence: the roster on the clipboard, once the program has answered the copy;
# either scout may cook, but never both jobs, and a breakfast is drawn (from an
# empty list the composition would have stopped at its header).
copied_roster() {
    copied=$(xclip -o -selection clipboard 2>/dev/null |
        sed -e 's/^Cook: Jordan$/Cook: Alex/' -e 's/^Cleanup: Alex$/Cleanup: Jordan/' \
            -e '13s/^..*$/<breakfast>/' || true)
    [ "$copied" = "$expected" ]
}
poll copied_roster || true
if [ "$copied" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$copied") >&2 || true
    fail "the roster after the restart differs"
fi
roster=$(xclip -o -selection clipboard)
[ "$(sed -n 's/^Cook: //p' <<<"$roster")" != "$(sed -n 's/^Cleanup: //p' <<<"$roster")" ] ||
    fail "one scout has both jobs"
echo "roster_preferences: passed"
