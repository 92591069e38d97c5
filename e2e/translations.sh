# Both programs started in a desktop's language, as a user's session starts them:
# by LANG, by LC_ALL over it, by LANGUAGE's order of preference. What a screen reader
# reads of each window's first controls is the translation the program ships, and
# exactly the source text where the language is English or C.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_x
start_wm

atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$@"; }
# translated PROGRAM LANGUAGE TEXT: TEXT as PROGRAM's translation into LANGUAGE has it
translated() {
    python3 - "$E2E_DIR/../translations/$1_$2.ts" "$3" <<'PYTHON'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
        break
else:
    sys.exit("no translation of " + sys.argv[2])
PYTHON
}
# shows PROGRAM TITLE NAME ENVIRONMENT...: starts PROGRAM in that environment and waits
# until its window TITLE has a control named NAME on show
shows() {
    local program=$1 title=$2 name=$3 application
    shift 3
    application=$([ "$program" = dutyroll ] && echo Patrolia || echo Tentwise)
    env "$@" "$BUILD/bin/$program" >"$WORK/$program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=($PROGRAM_PID)
    wait_window "$title" >/dev/null
    atspi wait "$application" "$name" >/dev/null ||
        { atspi tree "$application" >&2; fail "$program ($*) shows no '$name'"; }
    screenshot "$WORK/$program-$(echo "$*" | tr -c 'A-Za-z0-9_\n' '-').png"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
}

continue_text="Click Here to continue"
save_text="Save"
for language in de fr es; do
    locale=$(locale -a 2>/dev/null | grep -m1 "^${language}_" || echo "${language}_$(echo $language | tr a-z A-Z).UTF-8")
    shows dutyroll Patrolia "$(translated dutyroll $language "$continue_text")" LANG="$locale"
    shows pitchgrid Tentwise "$(translated pitchgrid $language "$save_text")" LANG="$locale"
done
# LC_ALL outweighs LANG, and LANGUAGE lists the preferred languages in order.
shows dutyroll Patrolia "$(translated dutyroll fr "$continue_text")" LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8
shows dutyroll Patrolia "$(translated dutyroll es "$continue_text")" LANG=de_DE.UTF-8 LANGUAGE=pt_BR:es:de
# English, or no language at all, is the source text.
shows dutyroll Patrolia "$continue_text" LANG=de_DE.UTF-8 LANGUAGE=en_GB:de
shows dutyroll Patrolia "$continue_text" LANG=C
shows pitchgrid Tentwise "$save_text" LANG=POSIX
echo "translations: passed"
