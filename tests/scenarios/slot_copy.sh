# The pause screen's save into the other slot makes it an exact copy of the current slot: an absent
# BagPack becomes 1, keys of the game the target held before are gone, "Solt2"/"Time2" are set, and
# the copy is on disk at once: a kill -9 right after it keeps it.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
mkfifo "$WORK/in"
"$CASTAWAY" console --data "$data" --strict --clock "2026-12-23 19:05:09" <"$WORK/in" >"$WORK/out" 2>>"$WORK/stderr" &
pid=$!
exec 7>"$WORK/in"
printf 'slot 1\npref set Mission1 int 9\npref set AxeHave1 string Yes\npref set Health1 float 55\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\npref set Boat2 string Done\npref set Mission2 int 3\npref set KnifeCount2 int 4\npref set DataStorage2 string "{}"\npref set BagPack2 int 2\npref flush\nload GamePlay\nframes 2\ncall $GameController GernericFun Pause\ncall $SavedGame SaveSlotsData 2\nget @SaveSlot2_Text\nget @SaveGameLoading\nseconds 1.1\nget @SaveGameLoading\nscene\n' >&7
# Wait for the answer to the last line, then kill at once: the periodic flush has had no chance.
for _ in $(seq 1 300); do grep -q '^scene ' "$WORK/out" && break; sleep 0.1; done
grep -q '^scene ' "$WORK/out" || fail "the console never answered: $(cat "$WORK/out" "$WORK/stderr")"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
exec 7>&-
ran=$(cat "$WORK/out")
expect_no_line "$ran" '^error:'
expect_line "$ran" '@SaveGameLoading active=1 text="正在保存…" color=#F2E6C9FF'
expect_line "$ran" '@SaveGameLoading active=0 text="正在保存…" color=#F2E6C9FF'

out=$(printf 'pref keys\n' | console "$data" --strict)
expect_line "$out" 'Mission2 int 9'
expect_line "$out" 'AxeHave2 string "Yes"'
expect_line "$out" 'BagPack2 int 1'
expect_line "$out" 'Solt2 int 1'
expect_line "$out" 'Mission1 int 9'
grep -q '^Health2 float 55$' <<<"$out" || fail "health not copied: $out"
for gone in Boat2 KnifeCount2 DataStorage2; do
    expect_no_line "$out" "^$gone "
done
expect_line "$out" 'Time2 string "12/23/2026 7:05:09 PM"'
expect_line "$ran" '@SaveSlot2_Text active=1 text="2026/12/23 下午7:05:09" color=#F2E6C9FF'
echo "slot_copy: ok"
