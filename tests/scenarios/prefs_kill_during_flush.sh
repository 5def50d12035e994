# kill -9 in the middle of a flush leaves a store that opens, passes PRAGMA integrity_check and
# holds every key whose flush had returned before the kill. The console sets and flushes keys
# without end; each round stops it (SIGSTOP) until it is caught on its way out of a write or a sync
# of the store's files, which only a flush does, and kills it there, so every round kills a flush.
source "$(dirname "$0")/lib.bash"
case $(uname -m) in
    x86_64) in_flush='^(18|74|75) ' names='18=pwrite64 74=fsync 75=fdatasync' ;;
    aarch64) in_flush='^(68|82|83) ' names='68=pwrite64 82=fsync 83=fdatasync' ;;
    *) echo "prefs_kill_during_flush: skipped (no system call table for $(uname -m))"; exit 0 ;;
esac
syscall_name() {
    local pair
    for pair in $names; do
        if [ "${pair%%=*}" = "$1" ]; then echo "${pair#*=}"; fi
    done
}
for round in 1 2 3; do
    data="$WORK/d$round"
    mkfifo "$WORK/in$round"
    awk 'BEGIN { for (i = 1; ; i++) printf "pref set key%d int %d\npref flush\npref get key%d\n", i, i, i }' \
        >"$WORK/in$round" 2>/dev/null &
    feeder=$!
    "$CASTAWAY" console --data "$data" <"$WORK/in$round" >"$WORK/out$round" 2>/dev/null &
    pid=$!
    # Let a different number of flushes return first in each round.
    want=$((RANDOM % 150 + 10))
    for _ in $(seq 1 300); do
        [ "$(grep -c '^key' "$WORK/out$round" || true)" -ge "$want" ] && break
        sleep 0.02
    done
    caught=""
    for _ in $(seq 1 1000); do
        kill -STOP "$pid"
        while read -r _ _ state _ <"/proc/$pid/stat" && [ "$state" != T ]; do :; done
        read -r call _ <"/proc/$pid/syscall" || true
        if [[ "$call " =~ $in_flush ]]; then
            kill -9 "$pid"
            caught=$(syscall_name "$call")
            break
        fi
        kill -CONT "$pid"
        # Let it run on for a moment, or each stop meets it at the same point again.
        sleep "0.00$((RANDOM % 5 + 1))"
    done
    [ -n "$caught" ] || { kill -9 "$pid"; fail "round $round: never caught the console inside a flush"; }
    wait "$pid" 2>/dev/null || true
    kill "$feeder" 2>/dev/null || true
    wait "$feeder" 2>/dev/null || true

    check=$(sqlite3 "$data/prefs.db" 'PRAGMA integrity_check')
    [ "$check" = "ok" ] || fail "round $round: integrity_check said $check"
    grep '^key' "$WORK/out$round" | sort >"$WORK/flushed$round" || true
    flushed=$(wc -l <"$WORK/flushed$round")
    [ "$flushed" -gt 0 ] || fail "round $round: no flush returned before the kill"
    printf 'pref keys key\n' | console "$data" --strict | sort >"$WORK/kept$round"
    missing=$(comm -23 "$WORK/flushed$round" "$WORK/kept$round")
    [ -z "$missing" ] || fail "round $round: flushed keys lost by the kill: $missing"
    if ls "$data" | grep -q damaged; then fail "round $round: the store was moved aside: $(ls "$data")"; fi
    # The key whose flush the kill interrupted may or may not have been committed.
    next="key$((flushed + 1))"
    grep -q "^$next " "$WORK/kept$round" && fate="committed" || fate="not committed"
    echo "round $round: killed inside $caught during the flush of $next ($fate); $flushed flushed keys all present"
done
echo "prefs_kill_during_flush: ok"
