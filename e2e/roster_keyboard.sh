# A user without a mouse enters a whole roster: Alt+Right and Alt+Left turn the
# wizard's pages, Tab and Space reach and tick the controls, Insert adds to the
# focused list through its prompt and Delete removes what is selected in it; the
# roster is then copied out of the editor with the keyboard too.
source "$(dirname "$0")/lib.sh"
start_x
start_wm
start_wizard
wait_focus "$WIZARD"

# add_entry NAME: Insert in the focused list, and NAME typed into its prompt
add_entry() {
    xdotool key Insert
    prompt "$PROMPT" "$1"
    wait_focus "$WIZARD"
}

xdotool key alt+Right                              # the welcome page's continue
xdotool key Tab                                    # into the title
xdotool key ctrl+a && xdotool type --delay 20 "Trail Patrol Roster"
xdotool key Tab space Tab space                    # Sunday and Monday
xdotool key alt+Right                              # the focus goes on to "Breakfast"
xdotool key space Tab Tab space                    # Breakfast and Dinner
xdotool key Tab                                    # the patrol
PROMPT="Scout Name \\(First\\) \\(Last\\)"
add_entry "Sam"
add_entry "Sam"
xdotool key ctrl+a Delete                          # both taken out again
add_entry "Alex"
add_entry "Jordan"
xdotool key Tab                                    # the breakfast list
PROMPT="Breakfast-Type meal"
add_entry "Pancakes"
xdotool key Tab Tab                                # past lunch to the dinner list
PROMPT="Dinner-Type meal"
add_entry "Chili"
add_entry "Tacos"
xdotool key alt+Right                              # the focus goes on to the snacks
xdotool type --delay 20 "Trail mix"
xdotool key Tab                                    # the memo passes Tab on, to the drinks
xdotool type --delay 20 "Water" && xdotool key Return && xdotool type --delay 20 "Cocoa"
xdotool key alt+Left alt+Right                     # back and on again keeps it all
xdotool key alt+Right                              # continue: composes
xdotool key Tab Tab Tab                            # past print, save and "New Roster" to the roster
xdotool key ctrl+a ctrl+c

duties=("Cook: <scout>" "Cleanup: <scout>" "")
meals=("[Breakfast]" "Pancakes" "" "[Dinner]" "<dinner>" "")
expected=$(printf '%s\n' "Trail Patrol Roster" "" \
    "" "Sunday" "[Breakfast]" "${duties[@]}" "[Dinner]" "${duties[@]}" \
    "" "Monday" "[Breakfast]" "${duties[@]}" "[Dinner]" "${duties[@]}" \
    "Meals" "" "Sunday" "${meals[@]}" "Monday" "${meals[@]}" \
    "" "Snacks" "Trail mix" "" "Drinks" "Water" "Cocoa")
# The evidence: the roster on the clipboard, once the program has answered the copy.
copied_roster() {
    copied=$(xclip -o -selection clipboard 2>/dev/null |
        sed -E -e 's/^(Cook|Cleanup): (Alex|Jordan)$/\1: <scout>/' -e 's/^(Chili|Tacos)$/<dinner>/' || true)
    [ "$copied" = "$expected" ]
}
poll copied_roster || true
if [ "$copied" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$copied") >&2 || true
    fail "the roster entered by keys differs"
fi
echo "roster_keyboard: passed"
