# Felling trees with a crafted axe at mission 5: each hit yields wood into the backpack, a felled
# tree wears the axe, the third one completes the task, and the continue press reloads the game
# at mission 6.
source "$(dirname "$0")/lib.bash"
five_hits='hit $TreeCut\nhit $TreeCut\nhit $TreeCut\nhit $TreeCut\nhit $TreeCut\n'
script="slot 1
pref set Mission1 int 5
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
call \$GameController CraftItemDesicion Axe
call \$GameController CraftingItems
grant 45 5
grant 43 3
grant 38 2
call \$GameController CraftItemDesicion \"Axe\"
call \$GameController CraftingItems
seconds 1
inv
pref get AxeHave1
call \$GameController CraftingItems
seconds 1
weapon Axe
seconds 0.5
get @Axe_Fill
${five_hits}inv
pref get AxeCount1
get @Axe_Fill
seconds 7
${five_hits}seconds 7
${five_hits}seconds 0.5
pref get Mission1
events
get @TaskDoneDlg
seconds 4
press @TaskDoneDlg/Continue
seconds 4
scene
get @MissionTextButton
pref get Mission1
"
out=$(printf "$script" | console "$WORK/d" --strict)
expect_line "$out" 'items=0 slots=12'
expect_line "$out" 'AxeHave1 string "Yes"'
expect_line "$out" '@Axe_Fill active=1 fill=1 color=#4DE64DFF'
expect_line "$out" '0 "Wood" x10'
expect_line "$out" 'AxeCount1 int 1'
expect_line "$out" '@Axe_Fill active=1 fill=0.8 color=#4DE64DFF'
expect_line "$out" 'Mission1 int 6'
expect_line "$out" 'event 1Level5'
expect_line "$out" '@TaskDoneDlg active=1 color=#1F1A14E6'
# The continue press reloads the scene: the task panel now shows mission 6, and the backpack is
# restored from its record.
grep -q '^@MissionTextButton active=[01] text="制作镐和打破3岩石。"' <<<"$out" || fail "not reloaded at mission 6: $out"
[ "$(grep -c '^0 "Wood" x30$' <<<"$(printf 'slot 1\nload GamePlay\nseconds 1\ninv\n' | console "$WORK/d")")" -eq 1 ] \
    || fail "the 30 wood did not survive the reload"
echo "road_of_one_event: ok"
