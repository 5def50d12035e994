# The pause screen's save into the other slot copies the current slot's keys and never deletes:
# an absent BagPack becomes 1, a Boat only the target had stays, and "Solt2"/"Time2" are set.
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 1\npref set Mission1 int 9\npref set AxeHave1 string Yes\npref set Health1 float 55\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\npref set Boat2 string Done\npref set Mission2 int 3\nload GamePlay\nframes 2\ncall $GameController GernericFun Pause\ncall $SavedGame SaveSlotsData 2\nframes 1\npref get Mission2\npref get AxeHave2\npref get Health2\npref get BagPack2\npref get Boat2\npref get Solt2\npref get Time2\npref get Mission1\nget @SaveSlot2_Text\nget @SaveGameLoading\nseconds 1.1\nget @SaveGameLoading\n' | console "$WORK/d" --strict)
expect_line "$out" 'Mission2 int 9'
expect_line "$out" 'AxeHave2 string "Yes"'
expect_line "$out" 'BagPack2 int 1'
expect_line "$out" 'Boat2 string "Done"'
expect_line "$out" 'Solt2 int 1'
expect_line "$out" 'Mission1 int 9'
grep -q '^Health2 float 55$' <<<"$out" || fail "health not copied: $out"
time2=$(grep '^Time2 string ' <<<"$out") || fail "no Time2: $out"
grep -qF "text=${time2#Time2 string }" <<<"$out" || fail "caption 2 does not show the new time: $out"
expect_line "$out" '@SaveGameLoading active=1 text="Saving..." color=#323232FF'
expect_line "$out" '@SaveGameLoading active=0 text="Saving..." color=#323232FF'
echo "slot_copy: ok"
