# The player's death stores full vitals for the slot at once and opens the failure dialog, which
# pauses the game behind its cover and stays until its Retry reloads the game at the same mission;
# vitals restore from the slot when the player starts (hunger and thirst stored as 100 - level).
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 2\npref set Mission2 int 7\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\npref set Health2 float 40\npref set Hunger2 float 70\npref set Thirst2 float 90\nload GamePlay\nframes 1\nvitals\npress @StoryPannel/Continue\nhurt 100\nframes 1\npref get Health2\npref get Hunger2\npref get Thirst2\nget /Canvas/FailedDialog\nseconds 4\ntimescale\nscene\nget /Canvas/FailedDialog\npress /Canvas/FailedDialog/Retry\ntimescale\nseconds 4\nscene\npref get Mission2\nvitals\nget /Canvas/FailedDialog\n' | console "$WORK/d")
grep -q '^vitals health=40 hunger=30\(\.[0-9]*\)\? thirst=10\(\.[0-9]*\)\? ' <<<"$out" || fail "vitals not restored: $out"
expect_line "$out" 'Health2 float 100'
expect_line "$out" 'Hunger2 float 100'
expect_line "$out" 'Thirst2 float 100'
[[ $(grep -c '^/Canvas/FailedDialog active=1' <<<"$out") == 2 ]] || fail "the failure dialog did not open and stay: $out"
[[ $(grep -c '^timescale 0$' <<<"$out") == 1 ]] || fail "the failure dialog did not pause the game: $out"
expect_line "$out" 'timescale 1'
[[ $(grep -c '^scene GamePlay$' <<<"$out") == 2 ]] || fail "no scene line before and after the retry: $out"
expect_line "$out" 'Mission2 int 7'
grep -q '^vitals health=100 ' <<<"$out" || fail "not full after the reload: $out"
grep -q '^/Canvas/FailedDialog active=0' <<<"$out" || fail "the dialog still shows after the reload: $out"
expect_no_line "$out" '^error:'
echo "death_reload: ok"
