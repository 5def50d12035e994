# The main menu on a fresh install shows "新游戏" on both slots; entering slot 2 records
# "NewGameSlot2", stores "Solt2" and "Time2" and loads "GamePlay"; entering it again records
# "LoadGameSlot2" and the caption shows the stored time.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
menu='load MainMenu\nframes 1\n'
out=$(printf "${menu}"'call $MainMenuController NewGame\nget $MainMenuController.Slot1_Text\nget $MainMenuController.Slot2_Text\nevents\ncall $MainMenuController LoadGame 2\nevents\npref get Solt2\nseconds 2.5\nscene\n' | console "$data")
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="新游戏" color=#323232FF'
expect_line "$out" '$MainMenuController.Slot2_Text active=1 text="新游戏" color=#323232FF'
expect_line "$out" 'event NewGameSlot2'
expect_line "$out" 'Solt2 int 1'
expect_line "$out" 'scene GamePlay'
time2=$(printf 'pref get Time2\n' | console "$data")
grep -q '^Time2 string "[0-9]' <<<"$time2" || fail "no time stored: $time2"
stored=${time2#Time2 string }
out=$(printf "${menu}"'call $MainMenuController NewGame\nget $MainMenuController.Slot2_Text\nget $MainMenuController.Slot1_Text\ncall $MainMenuController LoadGame 2\nevents\n' | console "$data")
expect_line "$out" "\$MainMenuController.Slot2_Text active=1 text=$stored color=#323232FF"
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="新游戏" color=#323232FF'
expect_line "$out" 'event LoadGameSlot2'
echo "menu_slots: ok"
