# The data folder on a full, then a read-only file system (a small tmpfs in a mount namespace of
# its own): the saved game is read, a flush that cannot commit prints "error:", and so does an end
# that leaves changes unsaved; nothing is moved aside, and once there is room again the game saves
# as before.
if [ -z "${CASTAWAY_OWN_MOUNTS:-}" ]; then
    if ! unshare -m true 2>/dev/null; then
        echo "prefs_full_or_readonly_disk: skipped (this machine gives no mount namespace)"
        exit 0
    fi
    exec env CASTAWAY_OWN_MOUNTS=1 unshare -m bash "$0" "$@"
fi
source "$(dirname "$0")/lib.bash"
mnt="$WORK/mnt"
mkdir "$mnt"
mount -t tmpfs -o size=2m tmpfs "$mnt" || fail "cannot mount a tmpfs"
trap 'umount "$mnt" 2>/dev/null; rm -rf "$WORK"' EXIT
data="$mnt/d"
printf 'pref set Kept int 1\npref set Inventory string "%s"\n' "$(head -c 3000 /dev/zero | tr '\0' x)" |
    console "$data" --strict >/dev/null

no_damage() {
    if ls "$data" | grep -q 'damaged\|replaced'; then fail "$1: a file was moved aside: $(ls "$data")"; fi
}

# Full: fill every free block.
dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true
out=$(printf 'pref get Kept\npref set New int 2\npref flush\npref get New\n' | console "$data")
expect_line "$out" 'Kept int 1'
grep -q '^error: .*prefs.db' <<<"$out" || fail "a flush on a full disk reported no error: $out"
no_damage "full disk"
# Quitting with changes the full disk cannot take says so, naming the data folder; --strict exits 1.
set +e
out=$(printf 'pref set Unsaved int 5\nquit\n' | console "$data" --strict)
code=$?
set -e
[ $code -eq 1 ] || fail "quitting with unsaved changes onto a full disk: exit status $code"
grep -qx "error: the last changes could not be saved (.*prefs.db.*); the game's data folder is $data" <<<"$out" ||
    fail "quitting onto a full disk said nothing of the unsaved changes: $out"

rm "$mnt/filler"
out=$(printf 'pref get Kept\npref set New int 3\npref flush\n' | console "$data" --strict)
expect_line "$out" 'Kept int 1'
expect_no_line "$out" '^error:'
no_damage "space freed"

# Read-only: even root cannot write.
mount -o remount,ro "$mnt"
out=$(printf 'pref get Kept\npref get New\npref set Other int 4\npref flush\n' | console "$data")
expect_line "$out" 'Kept int 1'
expect_line "$out" 'New int 3'
grep -q '^error: .*prefs.db' <<<"$out" || fail "a flush on a read-only folder reported no error: $out"
out=$(printf 'pref set Other int 4\n' | console "$data")
grep -q "^error: the last changes could not be saved" <<<"$out" ||
    fail "the end of input onto a read-only folder said nothing of the unsaved changes: $out"
mount -o remount,rw "$mnt"
out=$(printf 'pref keys\n' | console "$data" --strict)
expect_line "$out" 'Kept int 1'
expect_line "$out" 'New int 3'
no_damage "read-only folder"
echo "prefs_full_or_readonly_disk: ok"
