# The Debian packages from end to end: made by CPack from the build tree, their
# contents and dependencies read back with dpkg-deb, checked by lintian and the
# AppStream, launcher and manual page validators, installed with apt, run from
# /usr/bin and through the campsite type's default application, then purged, after
# which nothing of theirs is left. Installing needs root: without it, or on a
# system without apt, the test is skipped (status 77). Whatever happens, the
# packages are purged again before the test ends.
#   packaging/test-packages.sh BUILD_FOLDER
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "package: SKIPPED: installing the packages needs root and apt (run ./dev test as root)"
    exit 77
fi
source "$(dirname "$0")/../e2e/lib.sh"
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
# The installed programs run as a user starts them: with the maker's real library.
unset LD_LIBRARY_PATH FERNWICK_SPLASH_LOG
export DEBIAN_FRONTEND=noninteractive
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
ours=(fernwick patrolia tentwise)
private=usr/lib/$multiarch/patroltools

# present PACKAGE: whether dpkg has anything of it (installed, or its configuration left)
present() {
    local status
    status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)
    [ -n "$status" ] && [[ $status != *not-installed ]]
}
for package in "${ours[@]}"; do
    if present "$package"; then
        echo "package: SKIPPED: $package is installed on this machine already; the test would remove it"
        exit 77
    fi
done

purge_ours() {
    local left=()
    for package in "${ours[@]}"; do present "$package" && left+=("$package"); done
    [ ${#left[@]} -eq 0 ] || apt-get purge -y -q "${left[@]}" >>"$WORK/apt.log" 2>&1 ||
        dpkg --purge "${left[@]}" >>"$WORK/apt.log" 2>&1 || true
}
finish() {
    local status=$?
    set +e # clean up whatever fails; then hand the test's status on to the X server's clean-up
    if [ -n "${PROGRAM_PID:-}" ] && running "$PROGRAM_PID"; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
    purge_ours
    (exit $status)
    cleanup
}
trap finish EXIT
trap 'exit 1' INT TERM HUP # so that finish runs when the test is stopped

# --- made and read back ---
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/packages" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
debs=()
for package in "${ours[@]}"; do
    deb=$WORK/packages/${package}_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || fail "no package $deb: $(ls "$WORK/packages")"
    debs+=("$deb")
    # Regular files and links, as "path" lines, sorted.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort >"$WORK/$package.files"
    control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
    [ "$control" = "control md5sums " ] || fail "$package has maintainer scripts or other control files: $control"
    dpkg-deb -x "$deb" "$WORK/root"
done
expect_files() { # expect_files PACKAGE PATH...: the package holds exactly these files
    local package=$1; shift
    printf '%s\n' "$@" | sort >"$WORK/$package.expected"
    diff -u "$WORK/$package.expected" "$WORK/$package.files" >"$WORK/$package.diff" ||
        fail "$package holds other files than expected: $(cat "$WORK/$package.diff")"
}
doc() { echo "/usr/share/doc/$1/copyright /usr/share/doc/$1/changelog.gz"; }
icons=/usr/share/icons/hicolor/scalable
translations() { for language in de es fr; do echo "/usr/share/patroltools/translations/$1_$language.qm"; done; }
# shellcheck disable=SC2046 # doc's paths are split on purpose
expect_files fernwick "/$private/libfernwick.so" $(doc fernwick)
# shellcheck disable=SC2046
expect_files patrolia /usr/bin/dutyroll /usr/share/applications/dutyroll.desktop \
    $icons/apps/dutyroll.svg /usr/share/metainfo/org.patroltools.Patrolia.metainfo.xml \
    /usr/share/man/man1/dutyroll.1.gz $(doc patrolia) $(translations dutyroll)
# shellcheck disable=SC2046
expect_files tentwise /usr/bin/pitchgrid /usr/share/applications/pitchgrid.desktop \
    $icons/apps/pitchgrid.svg $icons/mimetypes/application-x-tentwise-campsite.svg \
    /usr/share/mime/packages/tentwise-campsite.xml /usr/share/metainfo/org.patroltools.Tentwise.metainfo.xml \
    /usr/share/man/man1/pitchgrid.1.gz $(doc tentwise) $(translations pitchgrid)

depends() { dpkg-deb -f "$WORK/packages/${1}_${version}_$(dpkg --print-architecture).deb" Depends | tr -d ' ' | tr ',' '\n'; }
expect_depends() { # expect_depends PACKAGE DEPENDENCY...: each is in its Depends (versions aside, but for fernwick)
    local package=$1 dependency; shift
    for dependency in "$@"; do
        depends "$package" | grep -q -x -e "$dependency" -e "$dependency(.*)" ||
            fail "$package does not depend on $dependency: $(depends "$package" | tr '\n' ' ')"
    done
}
expect_depends fernwick libc6 libqt6widgets6
expect_depends patrolia "fernwick(=$version)" libqt6widgets6 libqt6printsupport6 libjpeg62-turbo \
    libfontconfig1 fonts-liberation libcups2
expect_depends tentwise "fernwick(=$version)" libqt6widgets6 libqt6svg6 fonts-liberation

# The programs find the library through a RUNPATH of their own, never into the build tree.
for program in dutyroll pitchgrid; do
    runpath=$(readelf -d "$WORK/root/usr/bin/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [ "$runpath" = "\$ORIGIN/../lib/$multiarch/patroltools" ] || fail "$program has the RUNPATH '$runpath'"
    ! grep -q -a -F "$BUILD" "$WORK/root/usr/bin/$program" || fail "$program names the build tree"
done

# --- validated ---
lintian --fail-on error,warning "${debs[@]}" >"$WORK/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.txt")"
appstreamcli validate --no-net "$WORK"/root/usr/share/metainfo/*.metainfo.xml >"$WORK/appstream.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$WORK/appstream.txt")"
desktop-file-validate "$WORK"/root/usr/share/applications/*.desktop || fail "invalid launcher"
for page in "$WORK"/root/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page $(basename "$page"): $warnings"
done

# --- installed and run ---
apt-get install -y -q "${debs[@]}" >"$WORK/apt.log" 2>&1 || fail "apt-get install: $(tail -20 "$WORK/apt.log")"
for program in dutyroll:Patrolia pitchgrid:Tentwise; do
    name=${program%%:*} title=${program#*:}
    found=$(ldd "/usr/bin/$name" | awk '$1 == "libfernwick.so" {print $3}')
    [ "$(realpath "$found")" = "/$private/libfernwick.so" ] || fail "/usr/bin/$name finds libfernwick.so at '$found'"
    out=$(env -u DISPLAY "/usr/bin/$name" --version) || fail "/usr/bin/$name --version failed"
    [ "$out" = "$name ($title) $version" ] || fail "/usr/bin/$name --version said '$out'"
    if [ -e "/usr/share/man/man1/$name.1.gz" ] || ! grep -qs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
        [ "$(man -w "$name")" = "/usr/share/man/man1/$name.1.gz" ] || fail "man $name finds '$(man -w "$name" 2>&1)'"
    else
        echo "package: note: dpkg is told to leave manual pages out on this machine; 'man $name' not tried"
    fi
done

# A campsite opened through its MIME type's default application shows what the
# build's pitchgrid shows when it opens the same file.
cp "$SOURCE/tests/data/campsite/campsite.gnd" "$WORK/camp.gnd"
type=$(xdg-mime query filetype "$WORK/camp.gnd")
[ "$type" = application/x-tentwise-campsite ] || fail "camp.gnd is of the type '$type'"
launcher=$(xdg-mime query default "$type")
[ "$launcher" = pitchgrid.desktop ] || fail "campsites open with '$launcher'"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$launcher")
read -r -a command <<<"${exec_line//%f/$WORK/camp.gnd}"
start_x
# main_window: the Tentwise window once the maker's splash card (titled alike) has gone
main_window() {
    local ids
    ids=$(xdotool search --onlyvisible --name '^Tentwise$' 2>/dev/null || true)
    [ "$(wc -w <<<"$ids")" = 1 ] || return 1
    [ "$(xdotool getwindowgeometry "$ids" | sed -n 's/.*Geometry: //p')" != 420x240 ] || return 1
    window=$ids
}
(cd "$WORK" && exec env PATH=/usr/bin:/bin "${command[@]}" >"$WORK/installed.log" 2>&1) &
PROGRAM_PID=$!
PIDS+=("$PROGRAM_PID")
wait_until "the installed pitchgrid showed no window" main_window
poll settled_picture "$WORK/installed.png" || fail "the installed pitchgrid's layout never settled"
kill "$PROGRAM_PID"
wait_closed "$window"
LD_LIBRARY_PATH=$BUILD/lib-recording start_program pitchgrid "$WORK/camp.gnd"
window=$(wait_window Tentwise)
poll settled_picture "$WORK/built.png" || fail "the build's pitchgrid's layout never settled"
kill "$PROGRAM_PID"
difference=$(compare -metric AE "$WORK/installed.png" "$WORK/built.png" /dev/null 2>&1 || true)
[ "$difference" = 0 ] || fail "the installed pitchgrid shows the campsite otherwise ($difference pixels)"

# --- purged without a trace ---
for package in "${ours[@]}"; do cat "$WORK/$package.files"; done >"$WORK/shipped"
purge_ours
for package in "${ours[@]}"; do
    ! present "$package" || fail "$package is still known to dpkg"
    ! dpkg -L "$package" >/dev/null 2>&1 || fail "dpkg -L $package still lists files"
    ! ls /var/lib/dpkg/info/"$package".* >/dev/null 2>&1 || fail "dpkg still keeps $package's records"
done
while read -r file; do
    [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$file is left after the purge"
done <"$WORK/shipped"
for folder in "/$private" /usr/share/doc/fernwick /usr/share/doc/patrolia /usr/share/doc/tentwise; do
    [ ! -e "$folder" ] || fail "$folder is left after the purge"
done
left=$(find /usr \( -name '*patroltools*' -o -name '*fernwick*' -o -name '*tentwise*' -o -name '*patrolia*' \
    -o -name 'dutyroll*' -o -name 'pitchgrid*' \) -print 2>/dev/null | head)
[ -z "$left" ] || fail "left after the purge: $left"
! grep -q -r -l tentwise /usr/share/mime 2>/dev/null || fail "the MIME database still knows campsites"
! grep -q pitchgrid /usr/share/applications/mimeinfo.cache 2>/dev/null || fail "the launcher cache still names pitchgrid"
echo "package: 8 passed, 0 failed"
