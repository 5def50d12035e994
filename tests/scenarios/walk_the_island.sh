# The island played on foot, never by teleport: from a new game the intro brings the player to
# mission 1, who swims to the partner and brings her ashore; at mission 5 the player walks up to a
# tree and fells it with the axe; at mission 13 the player runs down a fleeing rabbit and kills it
# with the knife. The same seed plays the same walk, line for line.
source "$(dirname "$0")/lib.bash"

script='slot 1
load GamePlay
seconds 20
pref get Mission1
walk *Linda 4
get /Missions/Mission1/WayAshore
walk /Missions/Mission1/EndPoint 4
seconds 1
pref get Mission1
pref set Mission1 int 5
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set AxeHave1 string Yes
load GamePlay
seconds 1
weapon Axe
walk *Tree 6
seconds 0.5
fire
seconds 0.7
fire
seconds 0.7
fire
seconds 0.7
fire
seconds 0.7
fire
seconds 0.7
pref get AxeCount1
inv
pref set Mission1 int 13
pref set KnifeHave1 string Yes
load GamePlay
seconds 1
weapon Knife
seconds 0.5
walk *Rabbit 8.5
fire
seconds 0.5
pref get AllCounter1
vitals
'
no_tp() {
    grep -q '^tp ' <<<"$script" && fail "the walk scenario teleports"
    return 0
}
no_tp
one=$(printf '%s' "$script" | console "$WORK/one" --strict --seed 7)
two=$(printf '%s' "$script" | console "$WORK/two" --strict --seed 7)
[ "$one" = "$two" ] || fail "the same seed walked differently:
$(diff <(echo "$one") <(echo "$two"))"

expect_line "$one" 'Mission1 int 1'
expect_line "$one" '/Missions/Mission1/WayAshore active=1'
expect_line "$one" 'Mission1 int 2'
[ "$(grep -c '^fire "Axe" hit "Tree"$' <<<"$one")" -eq 5 ] || fail "five axe blows did not all land: $one"
expect_line "$one" 'AxeCount1 int 1'
grep -qE '^[0-9]+ "Wood" x10$' <<<"$one" || fail "no wood from the felled tree: $one"
expect_line "$one" 'fire "Knife" hit "Rabbit"'
expect_line "$one" 'AllCounter1 int 1'
grep -q '^vitals .*stamina=[0-9.]*$' <<<"$one" || fail "no vitals: $one"
# Every walk ends standing on the island (y above the sea floor) with an "at" line, none blocked.
[ "$(grep -c '^at ' <<<"$one")" -eq 4 ] || fail "walks did not report where they ended: $one"
expect_no_line "$one" '^blocked'
echo "walk_the_island: ok"
