# The main menu on a fresh install shows "新游戏" on both slots; entering slot 2 records
# "NewGameSlot2", stores "Solt2" and "Time2" and loads "GamePlay"; entering it again records
# "LoadGameSlot2" and the caption shows the stored time, in the order of the language shown.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
menu='load MainMenu\nframes 1\n'
out=$(printf "${menu}"'call $MainMenuController NewGame\nget $MainMenuController.Slot1_Text\nget $MainMenuController.Slot2_Text\nevents\ncall $MainMenuController LoadGame 2\nevents\npref get Solt2\nseconds 2.5\nscene\n' | console "$data" --clock "2026-12-23 19:05:09")
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="新游戏" color=#1F1A14FF'
expect_line "$out" '$MainMenuController.Slot2_Text active=1 text="新游戏" color=#1F1A14FF'
expect_line "$out" 'event NewGameSlot2'
expect_line "$out" 'Solt2 int 1'
expect_line "$out" 'scene GamePlay'
out=$(printf 'pref get Time2\n' | console "$data")
expect_line "$out" 'Time2 string "12/23/2026 7:05:09 PM"'
out=$(printf "${menu}"'call $MainMenuController NewGame\nget $MainMenuController.Slot2_Text\nget $MainMenuController.Slot1_Text\nlang en\nget $MainMenuController.Slot2_Text\nget $MainMenuController.Slot1_Text\nlang zh\ncall $MainMenuController LoadGame 2\nevents\n' | console "$data")
expect_line "$out" '$MainMenuController.Slot2_Text active=1 text="2026/12/23 下午7:05:09" color=#1F1A14FF'
expect_line "$out" '$MainMenuController.Slot2_Text active=1 text="12/23/2026 7:05:09 PM" color=#1F1A14FF'
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="New Game" color=#1F1A14FF'
expect_line "$out" '$MainMenuController.Slot1_Text active=1 text="新游戏" color=#1F1A14FF'
expect_line "$out" 'event LoadGameSlot2'
echo "menu_slots: ok"
