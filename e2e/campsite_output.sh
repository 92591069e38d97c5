# The camp ground leaving the real window: place a tent, hills and a label,
# save the campsite, export it as SVG and PDF through the Share menu and the
# real save dialog, and compare their renderings with the layout area on the
# screen; then print it through the real print dialog to a cups-pdf queue of
# the test's own (as root) and read the printed page back.
source "$(dirname "$0")/lib.sh"
CUPS_SCRIPT=$E2E_DIR/../tests/support/cups.sh
start_x

if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$WORK"                         # the print filters run as another user
    trap 'status=$?; "$CUPS_SCRIPT" stop "$WORK/cups" >/dev/null 2>&1 || true; (exit $status); cleanup' EXIT
    eval "$("$CUPS_SCRIPT" start "$WORK/cups" "tentwise$$" | sed 's/^/export /')"
fi

# Positions in the window; the layout area's top-left corner lies at (120, 8).
at() { xdotool mousemove --sync --window "$window" "$1" "$2"; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.3; }
drag() { at "$1" "$2"; xdotool mousedown 1; sleep 0.1; at $((($1 + $3) / 2)) $((($2 + $4) / 2)); sleep 0.1
         at "$3" "$4"; sleep 0.1; xdotool mouseup 1; sleep 0.3; }
stage() { echo $((120 + $1)) $((8 + $2)); }
# file_dialog TITLE PATH: types PATH into the file dialog titled TITLE and accepts it
file_dialog() {
    local dialog
    dialog=$(wait_window "$1")
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
}
# share ENTRY: opens the Share menu under its button and picks its ENTRY-th entry
share() {
    click 686 144
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
wait_file() { for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done; fail "$1 was not written"; }
stage_picture() { # stage_picture FILE: the layout area, as the screen shows it
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    screenshot "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "539x465+$((X + 120))+$((Y + 8))" +repage "$1"
}
# same_picture A B: whether two pictures of the layout area agree inside its bevel
same_picture() {
    local error
    convert "$1" -crop 535x461+1+1 +repage "$WORK/inside-a.png"
    convert "$2" -crop 535x461+1+1 +repage "$WORK/inside-b.png"
    error=$(compare -metric MAE "$WORK/inside-a.png" "$WORK/inside-b.png" null: 2>&1 |
        sed 's/.*(\(.*\))/\1/' || true)
    awk -v e="$error" 'BEGIN { exit !(e < 0.02) }' || fail "$1 and $2 differ by $error"
}

start_program pitchgrid
window=$(wait_window Tentwise)
sleep 0.5
click 686 12                                  # the design switch: design mode on
wait_window "Object Inspector" >/dev/null
click 53 45                                   # "Add a Tent"
drag $(stage 100 100) $(stage 196 180)        # (96, 96), 96 x 80
click 53 145                                  # "Add Hills"
drag $(stage 280 40) $(stage 480 200)         # (280, 40), 200 x 160
click 53 170                                  # "Add a Label"
drag $(stage 40 300) $(stage 110 320)         # "Label2" at (40, 296)
click 686 64                                  # "Save"
file_dialog "Save As" "$WORK/camp"
wait_file "$WORK/camp.gnd"
click 686 12                                  # design mode off: no handles on the screen
sleep 0.5
stage_picture "$WORK/screen-stage.png"

share 2                                       # "Export..."
file_dialog "Save As" "$WORK/plan.svg"
wait_file "$WORK/plan.svg"
rsvg-convert "$WORK/plan.svg" -o "$WORK/plan-svg.png"
same_picture "$WORK/plan-svg.png" "$WORK/screen-stage.png"

share 2
file_dialog "Save As" "$WORK/plan.pdf"
wait_file "$WORK/plan.pdf"
pdfinfo "$WORK/plan.pdf" | grep -q "^Pages: *1$" || fail "the PDF is not one page"
pdftotext "$WORK/plan.pdf" - | grep -q "Label2" || fail "the label is not text in the PDF"
pdftoppm -scale-to-x 539 -scale-to-y 465 -png -singlefile "$WORK/plan.pdf" "$WORK/plan-pdf"
same_picture "$WORK/plan-pdf.png" "$WORK/screen-stage.png"

if [ "$(id -u)" -eq 0 ]; then
    share 1                                   # "Print..."
    dialog=$(wait_window Print)
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.5
    xdotool key Return                        # the default printer: the test's queue
    "$CUPS_SCRIPT" wait "$WORK/cups" 1 || fail "no print job arrived"
    printed=$(find "$CUPS_PDF_DIR" -name '*.pdf' | head -1)
    [ "$(find "$CUPS_PDF_DIR" -name '*.pdf' | wc -l)" = 1 ] || fail "more than one job was printed"
    pdfinfo "$printed" | grep -q "^Pages: *1$" || fail "the printed job is not one page"
    pdftotext "$printed" - | grep -q "camp.gnd" || fail "the footer does not name the campsite file"
fi
echo "campsite_output: passed"
