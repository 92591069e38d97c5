#!/usr/bin/env bash
# The README's set-up on a minimal Debian 12, as CI checks it on every submission
# (.ci/run). In a fresh root made by `debootstrap --variant=minbase bookworm`, with
# nothing installed by hand, as root:
#   ./dev build               installs packages.txt's [run] alone and builds
#   build/bin/* --version     both programs start
#   ./dev package             installs [package] and makes the three Debian packages
#   apt-get install ./*.deb   the packages install, and their programs start from /usr/bin
# With --full, it then purges the packages again and also proves the rest of the
# README: `./dev test` passes and `./dev run dutyroll` brings up its window on an
# Xvfb of the root's (long: the whole test set-up and three builds from nothing).
#
# debootstrap runs once: its root is kept as a tarball in $MINIMAL_BASE_CACHE
# (default /var/cache/patroltools-ci) and made again when older than 30 days.
# Every check unpacks a fresh root from it under /var/tmp and removes it at the end,
# whatever happens. Needs root, the Debian archive (deb.debian.org) and debootstrap
# (packages.txt's [ci], installed when missing).
#   tools/minimal-system-check.sh [--full]
set -euo pipefail
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
full=no
case "${1:-}" in
"") ;;
--full) full=yes ;;
*) sed -n '2,18p' "$0" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "minimal-system: run as root (chroot, mount)" >&2; exit 1; }

suite=bookworm
mirror=http://deb.debian.org/debian
cache=${MINIMAL_BASE_CACHE:-/var/cache/patroltools-ci}
base=$cache/$suite-minbase-$(dpkg --print-architecture).tar.gz
say() { echo "minimal-system: $*"; }

# --- a folder of its own, removed at the end whatever happens ---
work=$(mktemp -d /var/tmp/patroltools-minimal.XXXXXX)
root=$work/root
mounts=(proc sys dev dev/pts dev/shm)
timings=()
clean_up() {
    local status=$? pid fs i left
    set +e
    # Whatever the steps left running in the root (an X server, a scheduler) ends first.
    for pid in $(find /proc/[0-9]*/root -maxdepth 0 -lname "$root" 2>/dev/null | cut -d/ -f3); do
        kill -9 "$pid" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        fs=$root/${mounts[i]}
        if mountpoint -q "$fs"; then umount "$fs" || umount -l "$fs"; fi
    done
    # debootstrap mounts in the root it makes; a stopped one may have left them.
    for fs in proc sys; do
        mountpoint -q "$work/debootstrap/$fs" && umount -l "$work/debootstrap/$fs"
    done
    left=$(findmnt -l -n -o TARGET | grep -F "$work/" | tr '\n' ' ') # (not grep -q: findmnt's SIGPIPE)
    if [ -n "$left" ]; then
        say "still mounted, so left in place: $left" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    if [ ${#timings[@]} -gt 0 ]; then
        say "time per step:"
        printf '%s\n' "${timings[@]}"
    fi
    exit $status
}
trap clean_up EXIT
trap 'exit 130' INT TERM HUP

# --- what a failure means ---

# host_package PATTERN...: the Debian package of this machine that holds a file matching one of the patterns
host_package() {
    local pattern
    for pattern in "$@"; do
        dpkg -S "$pattern" 2>/dev/null | head -1 | cut -d: -f1 | grep . && return 0
    done
    return 1
}
# explain LOG: names what the failed step missed, as far as its output tells
explain() {
    local log=$1 name lower package where header library command
    while read -r name; do
        lower=${name,,}
        package=$(host_package "/usr/lib/*/cmake/$name/${name}Config.cmake" \
            "/usr/lib/*/cmake/$name/$lower-config.cmake" "/usr/lib/*/pkgconfig/$lower.pc" \
            "/usr/lib/*/pkgconfig/lib$lower.pc" "/usr/include/$lower.h" "/usr/include/$lower/*") || true
        where=$(grep -m1 -o -E '[^ ]*CMakeLists\.txt:[0-9]+ \(find_package\)' "$log" |
            sed -e 's|^/root/patrol/||' -e 's/ (find_package)//') || true
        say "missing: CMake's package $name${where:+, asked for at $where}${package:+ (on this machine the Debian package $package holds it)}"
    done < <(sed -n -E -e 's/.*Could NOT find ([A-Za-z0-9_]+).*/\1/p' \
        -e 's/.*package configuration file provided by "([A-Za-z0-9_]+)".*/\1/p' "$log" | sort -u)
    while read -r header; do
        package=$(host_package "/usr/include/$header" "/usr/include/*/$header") || true
        say "missing: the header <$header>${package:+ (on this machine the Debian package $package holds it)}"
    done < <(sed -n -E 's/.*fatal error: ([^:]+): No such file or directory.*/\1/p' "$log" | sort -u)
    while read -r library; do
        package=$(host_package "/usr/lib/*/lib$library.so") || true
        say "missing: the library -l$library${package:+ (on this machine the Debian package $package holds it)}"
    done < <(sed -n -E 's/.*cannot find -l([A-Za-z0-9_.+-]+).*/\1/p' "$log" | sort -u)
    while read -r command; do
        package=$(host_package "/usr/bin/$command" "/usr/sbin/$command" "/bin/$command") || true
        say "missing: the command $command${package:+ (on this machine the Debian package $package holds it)}"
    done < <(sed -n -E 's/.*: ([A-Za-z0-9_.+-]+): (command )?not found$/\1/p' "$log" | sort -u)
    grep -E '^E: (Unable to locate package|Package .* has no installation candidate)' "$log" |
        sed 's/^/minimal-system: apt: /' || true
}

# step NAME COMMAND...: runs COMMAND, its output shown and kept; on failure says which and what it missed
step() {
    local name=$1 start=$SECONDS status missed
    shift
    say "== $name"
    set +e # (not "|| status=$?", which would turn off set -e within the step's functions)
    (set -e; "$@") 2>&1 | tee "$work/step.log"
    status=${PIPESTATUS[0]}
    set -e
    timings+=("$(printf '%6d s  %s' $((SECONDS - start)) "$name")")
    if [ "$status" -ne 0 ]; then
        echo
        say "FAILED: '$name' (exit status $status) in a fresh minbase Debian 12 ($suite)"
        missed=$(explain "$work/step.log")
        [ -z "$missed" ] || echo "$missed"
        case $name in
        "./dev build"*) [ -z "$missed" ] ||
            say "so [run] of packages.txt is not enough to build the programs on a minimal Debian 12" ;;
        "./dev package"*) [ -z "$missed" ] ||
            say "so [run] and [package] of packages.txt are not enough to make the packages on a minimal Debian 12" ;;
        esac
        exit 1
    fi
}

# --- the base, made once ---
make_base() {
    mkdir -p "$cache"
    exec 9>"$cache/lock"
    flock 9 # two checks at once make it once
    if [ -s "$base" ] && [ -z "$(find "$base" -mtime +30)" ]; then
        say "the $suite minbase made $(date -r "$base" '+%F %R') ($base)"
        return
    fi
    if ! command -v debootstrap >/dev/null; then
        # shellcheck disable=SC2046 # one package a word
        apt-get -o DPkg::Lock::Timeout=900 install -y -q \
            $(awk '/^\[/ {section = $0; next} section == "[ci]" && NF && !/^#/' "$source/packages.txt")
    fi
    local made=$work/debootstrap
    say "debootstrap --variant=minbase $suite (once: kept in $base)"
    debootstrap --variant=minbase "$suite" "$made" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -30 "$work/debootstrap.log"
        [ ! -f "$made/debootstrap/debootstrap.log" ] || tail -30 "$made/debootstrap/debootstrap.log"
        return 1
    }
    # Where a fresh Debian 12 installs from: the release, its updates and its security fixes.
    rm -f "$made/etc/apt/sources.list"
    printf '%s\n' "Types: deb" "URIs: $mirror" "Suites: $suite $suite-updates" "Components: main" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" "" \
        "Types: deb" "URIs: http://deb.debian.org/debian-security" "Suites: $suite-security" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
        >"$made/etc/apt/sources.list.d/debian.sources"
    find "$made/var/cache/apt/archives" "$made/var/lib/apt/lists" -maxdepth 1 -type f -delete
    tar --numeric-owner -C "$made" -czf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$made"
    say "kept $(du -h "$base" | cut -f1) in $base"
}

# --- a fresh root with the project's files ---
unpack() {
    mkdir "$root"
    tar --numeric-owner -xzf "$base" -C "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    # The tracked files, as a clean clone has them (no build trees).
    mkdir -p "$root/root/patrol"
    (cd "$source" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$root/root/patrol"
    say "a fresh root in $root"
}

# inside COMMANDS: runs bash COMMANDS in the project's folder in the root, as root, in a bare environment
inside() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root /bin/bash -c "set -euo pipefail; cd /root/patrol; $1"
}
version=$(sed -n 's/^project(PatrolTools VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
# answers PROGRAM: the commands that check PROGRAM's answer to --version
answers() {
    local program=$1 name
    case $(basename "$program") in dutyroll) name=Patrolia ;; pitchgrid) name=Tentwise ;; esac
    echo "out=\$($program --version); echo \"\$out\"
        [ \"\$out\" = '$(basename "$program") ($name) $version' ] || { echo 'not the expected answer' >&2; exit 1; }"
}

step "debootstrap base" make_base
step "fresh root with the tracked files" unpack
step "./dev build (installs [run])" inside "nice -n 10 ./dev build"
step "built dutyroll --version" inside "$(answers build/bin/dutyroll)"
step "built pitchgrid --version" inside "$(answers build/bin/pitchgrid)"
step "./dev package (installs [package])" inside "nice -n 10 ./dev package"
step "apt-get install the three packages" inside \
    "DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./build/packages/*.deb; dpkg-query -W fernwick patrolia tentwise"
step "installed dutyroll --version" inside "$(answers /usr/bin/dutyroll)"
step "installed pitchgrid --version" inside "$(answers /usr/bin/pitchgrid)"

if [ $full = yes ]; then
    # The package test installs and purges them itself.
    step "apt-get purge the three packages" inside \
        "DEBIAN_FRONTEND=noninteractive apt-get purge -y -q fernwick patrolia tentwise"
    step "./dev test (installs [package] and [test])" inside "nice -n 10 ./dev test"
    # The roster program up to its first window, on an X server of the root's.
    step "./dev run dutyroll (window under Xvfb)" inside 'display=$(mktemp)
        Xvfb -displayfd 3 -noreset 3>"$display" 2>/dev/null & xvfb=$!
        until [ -s "$display" ]; do kill -0 $xvfb || { echo "Xvfb did not start" >&2; exit 1; }; sleep 0.1; done
        export DISPLAY=:$(head -1 "$display")
        ./dev run dutyroll & program=$!
        status=0; timeout 300 xdotool search --sync --onlyvisible --name "^Patrolia\$" || status=$?
        kill $program $xvfb; exit $status'
fi
say "passed on a fresh minbase Debian 12 ($suite)$([ $full = no ] || echo ', with ./dev test and ./dev run dutyroll')"
