# A key set in one console run is in prefs.db and reads back in the next run.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
out=$(printf 'pref set Mission1 int 5\npref set Name string "小岛 \\"one\\""\npref set Volume float 0.7\nquit\n' | console "$data")
[ -z "$out" ] || fail "set printed: $out"
sqlite3 "$data/prefs.db" .dump | grep -q "'Mission1'" || fail "Mission1 not in prefs.db: $(sqlite3 "$data/prefs.db" .dump)"
out=$(printf 'pref get Mission1\npref get Name\npref get Volume\npref get Missing\npref keys M\n' | console "$data")
expect_line "$out" 'Mission1 int 5'
expect_line "$out" 'Name string "小岛 \"one\""'
expect_line "$out" 'Volume float 0.7'
expect_line "$out" 'Missing absent'
[ "$(grep -c '^Mission1 int 5$' <<<"$out")" -eq 2 ] || fail "pref keys M did not list Mission1"
echo "prefs_survive_restart: ok"
