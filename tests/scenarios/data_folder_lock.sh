# One game per data folder: a second console on a folder that a running one holds refuses to start
# and names the folder; once the first is killed (-9, no clean-up) the folder can be used again.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
mkfifo "$WORK/in"
"$CASTAWAY" console --data "$data" <"$WORK/in" >"$WORK/out" 2>&1 &
pid=$!
exec 7>"$WORK/in"
printf 'pref set First int 1\npref flush\nscene\n' >&7
for _ in $(seq 1 300); do grep -q '^scene ' "$WORK/out" && break; sleep 0.1; done
grep -q '^scene ' "$WORK/out" || fail "the first console never answered"

code=0
second=$(printf 'pref set Second int 2\npref flush\n' | "$CASTAWAY" console --data "$data" 2>&1) || code=$?
[ "$code" -eq 75 ] || fail "the second console exited $code: $second"
grep -qF "the data folder $data is in use by another running game" <<<"$second" ||
    fail "the refusal does not name the folder: $second"

kill -9 "$pid"
wait "$pid" 2>/dev/null || true
exec 7>&-
out=$(printf 'pref get First\npref get Second\n' | console "$data" --strict)
expect_line "$out" 'First int 1'
expect_line "$out" 'Second absent'
echo "data_folder_lock: ok"
