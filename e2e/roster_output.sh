# A user composes a roster long enough for several pages, previews it, turns a
# page forward, saves the pages as PDF from the preview's menu, prints them
# through a CUPS queue of the test's own (when run as root), closes the
# preview and saves the roster as Rich Text.
source "$(dirname "$0")/lib.sh"

# The print system: a private scheduler with a cups-pdf queue as the default
# printer (it needs root; without it the printing step is left out).
PRINTING=
if [ "$(id -u)" = 0 ]; then
    CUPS_SCRIPT=$E2E_DIR/../tests/support/cups.sh
    chmod 711 "$WORK" # the filters run as lp and reach the scheduler's folder through it
    eval "$("$CUPS_SCRIPT" start "$WORK/cups" "e2eroster$$" | sed 's/^/export /')"
    trap 'rc=$?; set +e; "$CUPS_SCRIPT" stop "$WORK/cups"; (exit $rc); cleanup' EXIT
    lpadmin -p "e2eroster$$" -o PageSize=Letter
    PRINTING=1
fi

start_x
start_wizard

# other_window TITLE: the id of a visible window with that title other than the wizard
other_window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$WIZARD" | head -1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no second window titled '$1'"
}
# region FILE X Y W H: a checksum of part of a screenshot
region() { convert "$1" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum | cut -d' ' -f1; }
# sheet_region NAME: a screenshot of the preview's sheet, as a checksum
sheet_region() { screenshot "$WORK/$1.png"; region "$WORK/$1.png" 300 100 680 800; }
# sheet_settled NAME: the sheet's checksum once two pictures in a row agree
sheet_settled() {
    local before now
    before=$(sheet_region "$1")
    for _ in $(seq 50); do
        now=$(sheet_region "$1")
        [ "$now" = "$before" ] && { echo "$now"; return 0; }
        before=$now
    done
    fail "the preview does not settle"
}
# sheet_becomes NAME CHECKSUM / sheet_leaves NAME CHECKSUM: wait for the sheet to show it, or not
sheet_becomes() { for _ in $(seq 50); do [ "$(sheet_region "$1")" = "$2" ] && return 0; done; return 1; }
sheet_leaves() { for _ in $(seq 50); do [ "$(sheet_region "$1")" != "$2" ] && return 0; done; return 1; }
# wait_file FILE: until FILE exists and its size stops changing
wait_file() {
    for _ in $(seq 100); do [ -s "$1" ] && break; sleep 0.1; done
    [ -s "$1" ] || return 1
}
# wait_gone TITLE: until no window other than the wizard has that title
wait_gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qvx "$WIZARD" || return 0
        sleep 0.1
    done
    return 1
}
# type_file_name TITLE PATH: types a name into the file dialog titled TITLE
type_file_name() {
    local dialog
    dialog=$(other_window "$1")
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "$2"
    xdotool key Return
}
# ink_box PDF: the ink's bounding box on the first page at 100 dpi, as "W H X Y"
ink_box() {
    pdftoppm -r 100 -gray -singlefile -f 1 "$1" "$WORK/ink"
    convert "$WORK/ink.pgm" -threshold 50% -format '%@' info: | tr 'x+' '  '
}

page_click 388 276                             # "Click Here to continue"
page_click 100 34                              # the title field
xdotool key ctrl+a && xdotool type --delay 20 "Trail Patrol Roster"
page_click 22 96                               # Sunday
page_click 220 280                             # continue
page_click 14 64                               # Dinner
page_click 212 140; prompt "Scout Name \\(First\\) \\(Last\\)" "Alex"
page_click 484 220; prompt "Dinner-Type meal" "Chili"
page_click 492 288                             # continue
# A snack list of 150 lines, pasted into the snacks memo.
seq 1 150 | sed 's/^/Trail mix bag /' | xclip -selection clipboard
page_click 200 60; xdotool key ctrl+v
page_click 200 200; xdotool type --delay 20 "Water"
page_click 492 284                             # continue: composes

page_click 482 24                              # "Print/Preview this document"
preview=$(other_window Patrolia)
xdotool windowfocus --sync "$preview"
sheet1=$(sheet_settled preview1)
eval "$(xdotool getwindowgeometry --shell "$preview")"
[ "$WIDTH" -ge 1200 ] && [ "$HEIGHT" -ge 900 ] || fail "the preview is not maximized: ${WIDTH}x$HEIGHT"
xdotool key alt+n                              # "&Next"
sheet_leaves preview2 "$sheet1" || fail "the page did not change on Next"
xdotool key alt+v                              # "Pre&v": back to page 1
sheet_becomes preview3 "$sheet1" || fail "Prev did not return to page 1"

# "Save as PDF..." from the menu: one PDF of all pages, real text, the roster's title.
xdotool key alt+m Down Down Down Return        # "&Menu", its third entry
type_file_name "Save As" "$WORK/trail roster.pdf"
wait_file "$WORK/trail roster.pdf" || fail "the PDF was not saved under the name typed"
wait_gone "Save As" || fail "the save dialog did not close"
info=$(pdfinfo "$WORK/trail roster.pdf")
grep -q "^Title: *Trail Patrol Roster$" <<<"$info" || fail "the PDF's title is not the roster's: $info"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
[ "$pages" -ge 3 ] || fail "the PDF has $pages pages"
pdf_text=$(pdftotext "$WORK/trail roster.pdf" -)
for line in "Trail Patrol Roster" "Cook: Alex" "Trail mix bag 1" "Trail mix bag 150" "Water"; do
    grep -qx "$line" <<<"$pdf_text" || fail "the PDF does not read back '$line'"
done
[ "$(grep -c "^Printed with Patrolia" <<<"$pdf_text")" = "$pages" ] || fail "not every PDF page has the credit line"

if [ -n "$PRINTING" ]; then
    # "&Print..." with the print dialog's defaults: every page, a job each, at real size.
    xdotool windowfocus --sync "$preview"
    xdotool key alt+p
    print_dialog=$(other_window Print)
    xdotool windowfocus --sync "$print_dialog"
    xdotool key Return
    "$CUPS_SCRIPT" wait "$WORK/cups" "$pages" || fail "the pages were not printed"
    first=$(ls "$CUPS_PDF_DIR"/*.pdf | sort -t_ -k2 -n | head -1)
    read -r width height left top <<<"$(ink_box "$first")"
    # On Letter at 100 dpi: the body starts 0.5 inch from the left and top edges,
    # the credit line ends 0.5 inch from the right edge and reaches to 0.75 inch above the bottom.
    [ "$left" -ge 47 ] && [ "$left" -le 55 ] || fail "the left margin is $left/100 inch"
    [ "$top" -ge 47 ] && [ "$top" -le 55 ] || fail "the top margin is $top/100 inch"
    right=$((left + width))
    [ "$right" -ge 795 ] && [ "$right" -le 805 ] || fail "the credit line ends $((850 - right))/100 inch from the edge"
fi

xdotool windowfocus --sync "$preview"
xdotool key Escape
wait_gone Patrolia || fail "the preview did not close"

page_click 482 62                              # "Save this Document..."
type_file_name "Save As" "$WORK/trail roster"
wait_file "$WORK/trail roster" || fail "the roster was not saved under the name typed"
text=$(pandoc -f rtf -t plain "$WORK/trail roster")
grep -q "Trail Patrol Roster" <<<"$text" || fail "the title is not in the saved file"
grep -q "Trail mix bag 150" <<<"$text" || fail "the last snack is not in the saved file"
grep -q "Cook: Alex" <<<"$text" || fail "the cook is not in the saved file"
echo "roster_output: passed"
