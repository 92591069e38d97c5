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
    trap 'status=$?; set +e; "$CUPS_SCRIPT" stop "$WORK/cups" >/dev/null 2>&1 || true; (exit $status); cleanup' EXIT
    eval "$("$CUPS_SCRIPT" start "$WORK/cups" "tentwise$$" | sed 's/^/export /')"
fi

# program_windows: how many windows of pitchgrid are on the screen (the menu is one)
program_windows() { xdotool search --onlyvisible --classname '^pitchgrid$' 2>/dev/null | wc -l; }
# share ENTRY: opens the Share menu under its button and picks its ENTRY-th entry
share() {
    local before
    before=$(program_windows)
    menu_shown() { [ "$(program_windows)" -gt "$before" ]; }
    click 686 144
    wait_until "the Share menu did not open" menu_shown
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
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
design_switch on
place_and_save "100 100 196 180" "280 40 480 200" "$WORK/camp" # tent (96, 96), 96 x 80; hills (280, 40), 200 x 160
design_switch off                             # no handles on the screen
# The layout area as drawn once it stops changing (two pictures in a row alike).
poll settled_picture "$WORK/screen-stage.png" || fail "the layout area never stopped changing"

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
    wait_focus "$dialog"
    xdotool key Return                        # the default printer: the test's queue
    wait_closed "$dialog"
    "$CUPS_SCRIPT" wait "$WORK/cups" 1 || fail "no print job arrived"
    printed=$(find "$CUPS_PDF_DIR" -name '*.pdf' | head -1)
    [ "$(find "$CUPS_PDF_DIR" -name '*.pdf' | wc -l)" = 1 ] || fail "more than one job was printed"
    pdfinfo "$printed" | grep -q "^Pages: *1$" || fail "the printed job is not one page"
    pdftotext "$printed" - | grep -q "camp.gnd" || fail "the footer does not name the campsite file"
fi
echo "campsite_output: passed"
