#!/usr/bin/env bash
# Proves the README's set-up on a minimal Debian 12: in a fresh
# `debootstrap --variant=minbase bookworm` chroot, `./dev run dutyroll` brings
# up its first window (on an Xvfb of the chroot's, once `./dev test` has
# installed it) and `./dev test` passes. Needs root, debootstrap and the Debian
# archive; takes long (a whole build from nothing). Not run by CI.
#   tools/minimal-system-check.sh [CHROOT_DIR]    (default /var/tmp/minimal-bookworm)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
chroot=${1:-/var/tmp/minimal-bookworm}
[ "$(id -u)" -eq 0 ] || { echo "minimal-system-check: run as root" >&2; exit 1; }

[ -x "$chroot/usr/bin/apt-get" ] ||
    debootstrap --variant=minbase bookworm "$chroot" http://deb.debian.org/debian
cp /etc/resolv.conf "$chroot/etc/resolv.conf"
for fs in proc sys dev dev/pts; do
    mountpoint -q "$chroot/$fs" || mount --bind "/$fs" "$chroot/$fs"
done
trap 'for fs in dev/pts dev sys proc; do umount "$chroot/$fs" 2>/dev/null || true; done' EXIT

# The project's files (no build trees), times kept so that a second check rebuilds only what changed.
mkdir -p "$chroot/root/patrol"
(cd "$root" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$chroot/root/patrol"

inside() { chroot "$chroot" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    /bin/bash -c "cd /root/patrol || exit 1
$1"; }
inside "nice -n 10 ./dev test"
# The roster program up to its first window.
inside 'display=$(mktemp); Xvfb -displayfd 3 -noreset 3>"$display" 2>/dev/null & xvfb=$!
    until [ -s "$display" ]; do sleep 0.1; done; export DISPLAY=:$(head -1 "$display")
    ./dev run dutyroll & program=$!
    timeout 300 xdotool search --sync --onlyvisible --name "^Patrolia\$"; status=$?
    kill $program $xvfb; exit $status'
echo "minimal-system-check: ./dev test and ./dev run dutyroll passed on a minbase bookworm"
