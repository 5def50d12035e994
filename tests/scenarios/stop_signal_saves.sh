# A polite stop (SIGTERM, or Ctrl-C's SIGINT) while the console waits for input still saves what
# was set and not yet flushed.
source "$(dirname "$0")/lib.bash"
for sig in TERM INT; do
    data="$WORK/$sig"
    mkfifo "$WORK/in$sig"
    "$CASTAWAY" console --data "$data" <"$WORK/in$sig" >"$WORK/out$sig" 2>&1 &
    pid=$!
    exec 7>"$WORK/in$sig"
    printf 'pref set Unflushed int 42\nscene\n' >&7
    # Wait until the console has answered the line after the set, so the set has been carried out.
    for _ in $(seq 1 300); do grep -q '^scene ' "$WORK/out$sig" && break; sleep 0.1; done
    grep -q '^scene ' "$WORK/out$sig" || fail "the console never answered"
    kill -"$sig" "$pid"
    wait "$pid" || true
    exec 7>&-
    out=$(printf 'pref get Unflushed\n' | console "$data")
    expect_line "$out" 'Unflushed int 42'
done
echo "stop_signal_saves: ok"
