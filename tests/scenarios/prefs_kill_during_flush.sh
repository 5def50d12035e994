# kill -9 at any moment of a run that sets and flushes keys leaves a store that opens, passes
# PRAGMA integrity_check and holds every key whose flush had returned before the kill.
source "$(dirname "$0")/lib.bash"
for round in 1 2 3 4 5 6; do
    data="$WORK/d$round"
    script="$WORK/script$round"
    : >"$script"
    for i in $(seq 1 3000); do
        printf 'pref set key%d int %d\npref flush\npref get key%d\n' "$i" "$i" "$i" >>"$script"
    done
    "$CASTAWAY" console --data "$data" --script "$script" >"$WORK/out$round" 2>/dev/null &
    pid=$!
    sleep "0.$((RANDOM % 9 + 1))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$data/prefs.db" ] || continue
    check=$(sqlite3 "$data/prefs.db" 'PRAGMA integrity_check')
    [ "$check" = "ok" ] || fail "round $round: integrity_check said $check"
    # Every key reported after its flush must be there, with its value.
    out=$(printf 'pref keys key\n' | console "$data")
    while read -r key type value; do
        expect_line "$out" "$key $type $value"
    done < <(grep '^key' "$WORK/out$round" || true)
    echo "round $round: $(grep -c '^key' "$WORK/out$round" || true) flushed keys all present"
done
echo "prefs_kill_during_flush: ok"
