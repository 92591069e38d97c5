# A user walks the roster wizard: types a title, ticks a day and the meals, adds two
# scouts through the prompts, fills the meal lists with the suggestion boxes (a pick
# by the arrow keys, free text, a completion taken back), writes snacks and drinks
# and picks a drink from a box's list, composes, and copies the roster out of the editor.
source "$(dirname "$0")/lib.sh"
start_x
start_wizard
[ "$(cat "$FERNWICK_SPLASH_LOG")" = "Splash visible-windows=0" ] || fail "splash log: $(cat "$FERNWICK_SPLASH_LOG")"

page_click 388 276                             # "Click Here to continue"
page_click 100 34                              # the title field
xdotool key ctrl+a && xdotool type --delay 20 "Trail Patrol Roster"
page_click 22 96                               # Sunday
page_click 220 280                             # continue
page_click 14 32                               # Breakfast
page_click 14 48                               # Lunch
page_click 14 64                               # Dinner
page_click 212 140; prompt "Scout Name \\(First\\) \\(Last\\)" "Alex"
page_click 212 140; prompt "Scout Name \\(First\\) \\(Last\\)" "Jordan"
# The suggestion boxes, each with one entry so that the meals drawn are known.
page_click 400 90                              # breakfast box: browse two down, take it
xdotool key Down Down Return
page_click 380 178                             # lunch box: free text (completed to "Hoagie" on the way)
xdotool key ctrl+a && xdotool type --delay 20 "Hot dogs" && xdotool key Return
page_click 380 274                             # dinner box: "Sal" completes to "Salad", taken back
xdotool key ctrl+a && xdotool type --delay 20 "Sal" && xdotool key BackSpace BackSpace
xdotool type --delay 20 "usage" && xdotool key Return
xdotool type --delay 20 "Piz"                  # completes to "Pizza"; leaving the box adds nothing
screenshot "$WORK/page2.png"
page_click 492 288                             # continue
page_click 200 60; xdotool type --delay 20 "Trail mix"
page_click 200 200; xdotool type --delay 20 "Water"
page_click 466 290                             # the drinks box's arrow opens its list: pick the second
xdotool key Down Return
page_click 492 284                             # continue: composes
screenshot "$WORK/page4.png"
page_click 200 120                             # into the roster editor
xdotool key ctrl+a ctrl+c
duties=("Cook: <scout>" "Cleanup: <scout>" "")
expected=$(printf '%s\n' "Trail Patrol Roster" "" "" "Sunday" \
    "[Breakfast]" "${duties[@]}" "[Lunch]" "${duties[@]}" "[Dinner]" "${duties[@]}" \
    "Meals" "" "Sunday" "[Breakfast]" "Eggs" "" "[Lunch]" "Hot dogs" "" "[Dinner]" "Sausage" "" "" \
    "Snacks" "Trail mix" "" "Drinks" "Water" "Milk")
# The evidence: the roster on the clipboard, once the program has answered the copy.
for _ in $(seq 100); do
    copied=$(xclip -o -selection clipboard 2>/dev/null | sed -E 's/^(Cook|Cleanup): (Alex|Jordan)$/\1: <scout>/' || true)
    [ "$copied" = "$expected" ] && break
    sleep 0.1
done
if [ "$copied" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$copied") >&2 || true
    fail "the copied roster differs"
fi
[ "$(wc -l < "$FERNWICK_SPLASH_LOG")" -eq 1 ] || fail "Splash was called more than once"
echo "roster_wizard: passed"
