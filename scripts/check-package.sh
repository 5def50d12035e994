#!/usr/bin/env bash
# Builds the .deb from the release build and installs it, with the dependencies it declares, into a
# clean minimal Debian 12 root made by debootstrap; there the installed game must find every library
# it links and play a short console script from its installed data.
# Needs root (chroot and mounts) and Debian's archive (debootstrap and apt in the clean root); where
# either is missing it says so and exits 0 without checking. Exit 1 when the package fails.
# Usage: scripts/check-package.sh [KEEP_DIR]   (KEEP_DIR: make the root there and keep it)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

skip() {
  echo "check-package: skipped: $*"
  exit 0
}
fail() {
  echo "check-package: FAIL: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "needs root for the clean root's chroot and mounts"
command -v debootstrap >/dev/null || skip "debootstrap is not installed (scripts/packages.txt lists it)"

cmake --preset release >/dev/null
cmake --build --preset release --target castaway -j "$jobs" >/dev/null
rm -f build/release/castaway-*.deb
(cd build/release && cpack >/dev/null) || fail "cpack did not make the package"
deb=$(ls build/release/castaway-*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "check-package: $(basename "$deb") depends on: $depends"
[[ $depends == *libbullet* ]] || fail "the package does not depend on Bullet's runtime"

root=${1:-}
if [ -n "$root" ]; then
  mkdir -p "$root"
else
  root=$(mktemp -d /var/tmp/castaway-clean-root.XXXXXX)
fi
cleanup() {
  umount -l "$root/proc" 2>/dev/null || true
  [ -n "${1:-}" ] || rm -rf --one-file-system "$root"
}
trap "cleanup ${1:-}" EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
  cache=/var/cache/castaway-clean-root
  mkdir -p "$cache"
  timeout 900 debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" >"$root.debootstrap.log" 2>&1 ||
    skip "no clean Debian 12 root could be made (no archive?); see $root.debootstrap.log"
  rm -f "$root.debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc" 2>/dev/null || skip "cannot mount /proc in the clean root"
chroot "$root" /bin/true 2>/dev/null || skip "cannot chroot into the clean root"
cp "$deb" "$root/tmp/castaway.deb"
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

# What the archive must bring comes first; the install itself then needs no network, so that its
# failure is the package's.
install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /tmp/castaway.deb)
apt_log=$root/tmp/apt.log
in_root timeout 900 apt-get update >"$apt_log" 2>&1 || skip "apt cannot read Debian's archive: $(tail -3 "$apt_log")"
if ! in_root timeout 900 "${install[@]}" --download-only >>"$apt_log" 2>&1; then
  if grep -qE 'Failed to fetch|Unable to fetch|Could not resolve|Temporary failure|timed out' "$apt_log"; then
    skip "apt cannot fetch the package's dependencies from Debian's archive: $(tail -3 "$apt_log")"
  fi
  fail "the package's dependencies cannot be met: $(tail -5 "$apt_log")"
fi
in_root "${install[@]}" >>"$apt_log" 2>&1 || fail "the package does not install: $(tail -5 "$apt_log")"

missing=$(in_root ldd /usr/bin/castaway | grep 'not found' || true)
[ -z "$missing" ] || fail "the installed game lacks libraries its package does not bring: $missing"

play='scene
load GamePlay
frames 30
scene
grant 45 3
inv
quit'
out=$(in_root castaway console --data /tmp/castaway-data --strict <<<"$play" 2>"$root/tmp/console.log") ||
  fail "the installed game's console ended with an error: $out $(tail -5 "$root/tmp/console.log")"
for line in 'scene Privacy' 'scene GamePlay' '1 "Wood" x3'; do
  grep -qxF -- "$line" <<<"$out" || fail "the installed game's console did not print '$line': $out"
done
echo "check-package: the package installs into a clean Debian 12 root and the game plays there"
