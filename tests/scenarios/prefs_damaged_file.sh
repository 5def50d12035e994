# Garbage over prefs.db: the console starts empty, reports no error, and keeps the damaged file.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
printf 'pref set Kept int 1\n' | console "$data" >/dev/null
head -c 4096 /dev/urandom >"$data/prefs.db"
cp "$data/prefs.db" "$WORK/garbage"
out=$(printf 'pref keys\npref set After int 2\npref get After\n' | console "$data")
expect_no_line "$out" '^error:'
expect_line "$out" 'After int 2'
expect_no_line "$out" '^Kept '
moved=0
for f in "$data"/*; do
    [ "$f" = "$data/prefs.db" ] && continue
    cmp -s "$f" "$WORK/garbage" && moved=1
done
[ $moved -eq 1 ] || fail "the damaged file is gone: $(ls -la "$data")"
grep -q '^log: ' "$WORK/stderr" || fail "no log line about the damaged store"
echo "prefs_damaged_file: ok"
