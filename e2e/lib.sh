# Shared by the end-to-end tests: an X server of the test's own, the recording
# build of the maker's library, and helpers to find windows and take pictures.
# Source it with the build folder as $1.
set -euo pipefail
BUILD=$(cd "${1:?build folder}" && pwd)
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d /tmp/e2e.XXXXXX)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export FERNWICK_SPLASH_LOG=$WORK/splash.log
export LD_LIBRARY_PATH=$BUILD/lib-recording
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
# The programs speak the desktop's language: the tests read the English source texts
# (a test of another language names it when it starts a program).
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
PIDS=()

# running PID: whether that process started by this shell still runs. Not "kill -0": the
# number of one that has ended may by now belong to someone else's (another test's X server).
# (The list goes through a file so that "jobs" runs in this shell, not in a pipe's subshell.)
running() { jobs -pr >"$WORK/jobs"; grep -qx "$1" "$WORK/jobs"; }

cleanup() {
    local status=$? pid
    for pid in "${PIDS[@]}"; do
        if running "$pid"; then kill "$pid" 2>/dev/null || true; fi
    done
    wait 2>/dev/null || true
    if [ $status -ne 0 ] && [ -d "$WORK" ]; then
        echo "e2e: failed; pictures and logs kept in $WORK" >&2
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

# fail WHY: ends the test; the screen as it was is kept as failure.png
fail() {
    echo "FAIL: $*" >&2
    [ -z "${DISPLAY:-}" ] || import -window root "$WORK/failure.png" 2>/dev/null || true
    [ -z "${DISPLAY:-}" ] || xwininfo -root -tree > "$WORK/windows.txt" 2>&1 || true
    exit 1
}

# Every step waits for the evidence that it happened (a window, its focus, a
# file, a pixel), polled with a generous limit for a loaded machine; no step
# relies on a fixed pause.
# poll COMMAND...: runs COMMAND until it succeeds, for 30 s at most; its status is the last run's
poll() {
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# wait_until WHAT COMMAND...: polls COMMAND; fails with WHAT when it never succeeds
wait_until() {
    local what=$1; shift
    poll "$@" || fail "$what"
}

# start_x: an Xvfb of our own on a display number it picks itself (two tests
# starting together cannot both take the same one). -noreset: without it the
# server starts over when its last client leaves, so the readiness probe's
# disconnect would refuse the program's connection for a moment. A cookie of its
# own keeps out clients of other tests whose DISPLAY still names a server that has
# ended and whose number this one took over.
start_x() {
    local cookie
    cookie=$(mcookie)
    export XAUTHORITY=$WORK/Xauthority
    touch "$XAUTHORITY"
    xauth -q add :0 . "$cookie"                # the server takes every cookie in the file
    Xvfb -displayfd 3 -noreset -auth "$XAUTHORITY" -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    x_ready() { [ -s "$WORK/display" ] && xauth -q add ":$(head -1 "$WORK/display")" . "$cookie" &&
        DISPLAY=":$(head -1 "$WORK/display")" xdpyinfo >/dev/null 2>&1; }
    wait_until "Xvfb did not start" x_ready
    export DISPLAY=":$(head -1 "$WORK/display")"
}

# start_accessibility: a session bus of the test's own with the accessibility bus on it, as
# a desktop starts them, and Qt's accessibility on, so that programs started after it
# serve their controls over AT-SPI. A program only looks for the accessibility bus
# when it starts (or when the bus appears), so it is started here, first.
start_accessibility() {
    dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$WORK/bus" >"$WORK/dbus.log" 2>&1 &
    PIDS+=($!)
    wait_until "the session bus did not start" test -s "$WORK/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
    wait_until "the accessibility bus did not start" a11y_bus
}

# start_program NAME [ARGS...]: runs build/bin/NAME in the background; sets PROGRAM_PID
start_program() {
    local name=$1; shift
    "$BUILD/bin/$name" "$@" >"$WORK/$name.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
}

# wait_window TITLE: prints the id of the first visible window with that exact title
wait_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no window titled '$1'"
}

# wait_focus ID: waits until the window has the keyboard focus (a program
# activates a new window only once the server has mapped it)
wait_focus() {
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    wait_until "window $1 did not get the keyboard focus" has_focus "$1"
}

# pointer_free: whether no program holds the pointer. xprop grabs it to let a user pick a
# window: it fails at once when another grab holds, else waits for a click until stopped.
pointer_free() {
    local status=0
    timeout 1 xprop >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ]
}

# wait_closed ID: waits until the window is no longer on screen, nor any popup of it (a
# completer's list still holds the pointer for a moment and would take the next click)
wait_closed() {
    gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
    wait_until "window $1 is still on screen" gone "$1"
    wait_until "a program still holds the pointer" pointer_free
}

# wait_file FILE: waits until the file exists and is not empty (saves replace
# files whole, so a file that is there is complete)
wait_file() { wait_until "no file $1" test -s "$1"; }

# screenshot FILE: the whole screen as PNG
screenshot() { import -window root "$1"; }

# pixel FILE X Y: the colour of one pixel as "r,g,b"
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# prompt TITLE TEXT: answers the input prompt titled TITLE (a pattern: brackets escaped)
prompt() {
    local id
    id=$(wait_window "$1")
    wait_focus "$id"
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_closed "$id"
}

# start_wizard: starts dutyroll and waits for its wizard; sets WIZARD (the window id)
# and WIZARD_X, WIZARD_Y (its position on the screen)
start_wizard() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    start_program dutyroll
    WIZARD=$(wait_window Patrolia)
    eval "$(xdotool getwindowgeometry --shell "$WIZARD")"
    WIZARD_X=$X WIZARD_Y=$Y
}

# page_click PAGE_X PAGE_Y: a click at a point of the wizard's notebook page.
# The program takes input in the order the server sends it, so the next step
# needs no pause; a step whose result is seen outside the program waits for it.
page_click() { xdotool mousemove --sync $((WIZARD_X + 8 + $1)) $((WIZARD_Y + 8 + $2)) click 1; }

# start_wm: openbox as window manager (closing a window by Alt+F4 is its work). It claims
# the screen early in its start, yet a window mapped before it has set itself up may never
# be shown; the command it runs once it has started is the evidence that it is ready.
start_wm() {
    openbox --startup "touch $WORK/openbox.ready" >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    wait_until "openbox did not start" test -e "$WORK/openbox.ready"
}

# The campsite designer's window is $window. Positions in it; the layout area's
# top-left corner lies at (120, 8). As with the wizard, the program takes input in
# the order the server sends it: steps wait only for what is seen outside it.
at() { xdotool mousemove --sync --window "$window" "$1" "$2"; }
click() { at "$1" "$2"; xdotool click 1; }
drag() { at "$1" "$2"; xdotool mousedown 1; at $((($1 + $3) / 2)) $((($2 + $4) / 2)); at "$3" "$4"; xdotool mouseup 1; }
stage() { echo $((120 + $1)) $((8 + $2)); }

# place_and_save TENT HILLS FILE: in design mode, drags out a tent and hills over the layout
# area's rectangles TENT and HILLS ("left top right bottom") and a label, "Label2" at (40, 296),
# then saves the campsite as FILE through the save dialog (which adds ".gnd") and waits for it
place_and_save() {
    local l t r b
    read -r l t r b <<<"$1"
    click 53 45                               # "Add a Tent"
    drag $(stage "$l" "$t") $(stage "$r" "$b")
    read -r l t r b <<<"$2"
    click 53 145                              # "Add Hills"
    drag $(stage "$l" "$t") $(stage "$r" "$b")
    click 53 170                              # "Add a Label"
    drag $(stage 40 300) $(stage 110 320)
    click 686 64                              # "Save"
    file_dialog "Save As" "$3"
    wait_file "$3.gnd"
}

# file_dialog TITLE PATH: types PATH into the file dialog titled TITLE and accepts it
file_dialog() {
    local dialog
    dialog=$(wait_window "$1")
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    wait_focus "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
    wait_closed "$dialog"
}

inspector_closed() { ! xdotool search --onlyvisible --name '^Object Inspector$' >/dev/null 2>&1; }
# design_switch on|off: flips the design switch and waits for the inspector to show or close
design_switch() {
    click 686 12
    if [ "$1" = on ]; then
        wait_window "Object Inspector" >/dev/null
    else
        wait_until "the inspector did not close" inspector_closed
    fi
}

# stage_picture FILE: the layout area of $window, as the screen shows it
# (xwininfo's place is the window's own, inside any frame a window manager gave it)
stage_picture() {
    local X Y
    read -r X Y < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
    screenshot "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "539x465+$((X + 120))+$((Y + 8))" +repage \
        -define png:exclude-chunks=date,time "$1"
}
# settled_picture FILE: takes a picture of the layout area; succeeds once it is the same as the last one in FILE
settled_picture() { stage_picture "$1.new"; cmp -s "$1" "$1.new" && return 0; mv "$1.new" "$1"; return 1; }
