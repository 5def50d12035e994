# Wiping slot 1 deletes exactly its 34 game keys, keeps its four others and never touches slot 2.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
wiped="Mission Clothes1 Clothes Shelter Campfire Tanningrack Boat Storagebox AxeCount AxeHave PickAxeHave PickAxeCount BowHave BowCount KnifeHave KnifeCount AllCounter DataInventory DataStorage DataEquipment Thirst Health Hunger AppleHelp CoconutHelp FiberHelp MetalHelp StoneHelp WoodHelp LastMission BagPack LeatherTimer MeatTimer Solt"
kept="Time Tutorial1 Tutorial2 TutorialScene"
set_keys=""
for base in $wiped $kept; do
    set_keys+="pref set ${base}1 string x\npref set ${base}2 string x\n"
done
printf "$set_keys" | console "$data" >/dev/null
out=$(printf 'load MainMenu\nframes 1\ncall $MainMenuController ResetAllData 1\nget $MainMenuController.Slot1_Text\npref keys\n' | console "$data")
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="新游戏" color=#1F1A14FF'
for base in $wiped; do
    expect_no_line "$out" "^${base}1 "
    expect_line "$out" "${base}2 string \"x\""
done
for base in $kept; do
    expect_line "$out" "${base}1 string \"x\""
done
[ "$(grep -c ' string "x"$' <<<"$out")" -eq $((34 + 34 + 4 + 4 - 34)) ] || fail "unexpected key count: $out"
echo "slot_wipe: ok"
