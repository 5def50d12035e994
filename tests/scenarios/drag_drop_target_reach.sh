# A drag lets go only where a finger could: a drop target that is covered, hidden or off the screen
# is refused with what is wrong, as for a press, and nothing moves; one in reach takes the stack.
source "$(dirname "$0")/lib.bash"

out=$(console "$WORK/data" --online no <<'EOS'
slot 1
pref set Mission1 int 12
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Tutorial12 string Yes
pref set Tutorial22 string Yes
pref set Storagebox1 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
grant 45 5
tp @StorageBox
frames 2
press /Canvas/StorageButton
seconds 0.6
press /Canvas/SideBar/Toggle
seconds 1
drag #MainInventory:0 /Canvas/AutoButton
drag #MainInventory:0 /Canvas/PickUpButton
drag #MainInventory:0 /Canvas/SideBar/VideoHealth
inv
drag #MainInventory:0 "/Canvas/Panel - Storage:0"
inv
inv "/Canvas/Panel - Storage"
EOS
)
grep -qE '^error: /Canvas/AutoButton is covered by "[^"]+" \(/Canvas/Panel - Storage/' <<<"$out" ||
    fail "a drop on a button under the open box was not refused with its cover: $out"
expect_line "$out" 'error: /Canvas/PickUpButton is not shown'
grep -qE '^error: /Canvas/SideBar/VideoHealth is off the screen \(its centre is at -' <<<"$out" ||
    fail "a drop on a button slid off the screen was not refused as off the screen: $out"
[[ $(grep -c '^0 "Wood" x5$' <<<"$out") == 2 ]] || fail "the refused drags or the box drop lost the wood: $out"
# The backpack keeps its wood through the refused drags, and gives it to the box at the last.
[[ $(grep -E '^items=[0-9]+ slots=(12|25)$' <<<"$out" | tr '\n' ' ') == "items=1 slots=12 items=0 slots=12 items=1 slots=25 " ]] ||
    fail "the refused drags moved the wood, or the drop into the box did not: $out"
echo "drag_drop_target_reach: ok"
