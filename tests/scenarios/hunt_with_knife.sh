# Mission 13: two rabbits killed with the knife in hand complete the task, each drops a meat and
# wears the knife; the third kill breaks it.
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 1\npref set Mission1 int 13\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\npref set KnifeHave1 string Yes\nload GamePlay\nseconds 1\nweapon Knife\nseconds 0.5\nkill Rabbit\nframes 1\npref get AllCounter1\nkill Rabbit\nseconds 1\npref get Mission1\npref get KnifeCount1\ninv\nevents\nkill Rabbit\nframes 1\npref get KnifeHave1\n' | console "$WORK/d" --strict)
grep -q '^weapon [0-9]*$' <<<"$out" || fail "no knife in hand: $out"
expect_line "$out" 'AllCounter1 int 1'
expect_line "$out" 'Mission1 int 14'
expect_line "$out" 'KnifeCount1 int 2'
expect_line "$out" '0 "Meat" x2'
expect_line "$out" 'event 1Level13'
expect_line "$out" 'KnifeHave1 string "No"'
echo "hunt_with_knife: ok"
