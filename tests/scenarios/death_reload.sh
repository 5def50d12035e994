# The player's death stores full vitals for the slot and reloads the game at the same mission;
# vitals restore from the slot when the player starts (hunger and thirst stored as 100 - level).
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 2\npref set Mission2 int 7\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\npref set Health2 float 40\npref set Hunger2 float 70\npref set Thirst2 float 90\nload GamePlay\nframes 1\nvitals\nhurt 100\nframes 1\npref get Health2\npref get Hunger2\npref get Thirst2\nseconds 4\nscene\npref get Mission2\nvitals\n' | console "$WORK/d")
grep -q '^vitals health=40 hunger=30\(\.[0-9]*\)\? thirst=10\(\.[0-9]*\)\? ' <<<"$out" || fail "vitals not restored: $out"
expect_line "$out" 'Health2 float 100'
expect_line "$out" 'Hunger2 float 100'
expect_line "$out" 'Thirst2 float 100'
expect_line "$out" 'scene GamePlay'
expect_line "$out" 'Mission2 int 7'
grep -q '^vitals health=100 ' <<<"$out" || fail "not full after the reload: $out"
echo "death_reload: ok"
