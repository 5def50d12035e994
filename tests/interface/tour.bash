# The console lines that open every screen, panel and dialog state of the game one after the
# other, each followed by `check CAPTION` (a line the runner turns into `uicheck`). Sourced by
# ui_check.sh; prints the lines of one tour: `tour online` or `tour offline`.

tour_online() {
    cat <<'LINES'
frames 30
check "privacy"
press $PrivcyController.PrivcyDlg/AcceptButton
seconds 3
check "main menu"
press /Canvas/CloseThings/PlayButton
frames 2
check "save slots"
press /Canvas/SlotsPannel/Slot1Reset
frames 2
check "wipe question"
press /Canvas/WipeDlg/NoButton
press /Canvas/SlotsPannel/BackButton
press /Canvas/CloseThings/SettingsButton
frames 2
check "settings"
press $MainMenuController.dropdwn
frames 2
check "settings, quality list open"
press *"Item 2: Good"
press /Canvas/Graphicdlg/CloseButton
press /Canvas/CloseThings/SpinButton
frames 2
check "daily spin"
press $MainMenuController.DailyRewardButton
seconds 1
check "daily spin turning"
seconds 2
check "daily spin stopped on its prize"
press /Canvas/SpinDlg/CloseButton
press /Canvas/CloseThings/ExitButton
frames 2
check "exit dialog"
press /Canvas/ExitDlg/NoButton
slot 1
pref set Mission1 int 12
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Tutorial12 string Yes
pref set Tutorial22 string Yes
pref set Campfire1 string Yes
pref set Storagebox1 string Yes
press /Canvas/CloseThings/PlayButton
press /Canvas/SlotsPannel/Slot1Button
frames 20
check "loading"
seconds 4
check "story"
press @StoryPannel/Continue
seconds 4
check "HUD"
press /Canvas/Button-FullMap
frames 2
check "full map"
press /Canvas/Button-MapClose
grant 45 12
grant 43 6
grant 38 4
grant 46 3
press /Canvas/Button-InevDlg
frames 2
check "backpack"
hover "#MainInventory:0"
seconds 1
check "tooltip"
press "#MainInventory:0"
frames 2
check "split controls"
hover none
press /Canvas/Button-InevDlg
press /Canvas/Button-CraftingDlg
frames 2
check "crafting"
LINES
    # Mission 12 has unlocked the first five recipes; a locked one shows its card all the same.
    for recipe in Axe PickAxe Rope StorageBox Campfire; do
        printf 'press /Canvas/CraftPanel/RecipeButtons/%s\nframes 1\ncheck "crafting: %s"\n' "$recipe" "$recipe"
    done
    for recipe in Knife Shelter Bow TanningRack ThickClothes Clothes Boat WoodBoard; do
        printf 'press /Canvas/CraftPanel/RecipeButtons/%s\nframes 1\ncheck "crafting: %s, locked"\n' "$recipe" "$recipe"
    done
    cat <<'LINES'
press /Canvas/CraftPanel/Close
call "/Canvas/Panel - Equipment" openInventory
frames 2
check "equipment"
call "/Canvas/Panel - Equipment" closeInventory
tp @StorageBox
frames 2
press /Canvas/StorageButton
seconds 1
check "storage box beside the backpack"
press /Canvas/StorageButton
seconds 0.6
press /Canvas/Button-MissionAndTask
frames 2
check "tasks"
press /Canvas/TaskPanel/Close
call $GameController DetailTaskHandler Wood
frames 2
check "help card"
press /Canvas/HelpCard/Close
tp @Campfire
frames 2
check "station"
press #PickupButton/CookButton
seconds 1
check "station progress"
press /Canvas/PauseButton
seconds 4.5
check "pause online"
press /Canvas/PauseDialog/RateButton
frames 2
check "rate"
press /Canvas/RateUs/Later
seconds 0.5
press /Canvas/PauseDialog/Resume
call $GameController OpenTaskDone
seconds 2.2
check "task done"
LINES
}

tour_offline() {
    cat <<'LINES'
frames 2
slot 1
pref set Privcy string Yes
pref set Mission1 int 25
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Tutorial12 string Yes
pref set Tutorial22 string Yes
load GamePlay
seconds 2
press @StoryPannel/Continue
seconds 1
press /Canvas/PauseButton
seconds 2.5
check "pause offline"
press /Canvas/PauseDialog/Resume
hurt 1000
seconds 2.5
check "mission failed"
press /Canvas/FailedDialog/Retry
seconds 8
call $GameController GernericFun Skip
call $GameController OpenTaskDone
seconds 2.2
check "the final banner"
LINES
}
