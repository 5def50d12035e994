# The campfire, the tanning rack, ground pick-up and the scattered loot, played through the console:
# a refused and an accepted cook press, cooking that survives leaving the game scene, the tenth
# leather of mission 20, manual and automatic pick-up, and the loot and chests of a seed.
source "$(dirname "$0")/lib.bash"

setup='pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Tutorial12 string Yes
pref set Tutorial22 string Yes
'

# float_between VALUE LOW HIGH : LOW <= VALUE <= HIGH
float_between() {
    awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }' || fail "$1 is not within $2..$3"
}
# value_of OUTPUT PREFIX : the number (after "fill=" or "float ") of the first line starting with PREFIX
value_of() {
    grep -F -- "$2" <<<"$1" | head -1 | sed -E 's/.*(fill=|float )([0-9.]+).*/\2/'
}

# ---- cooking: refused with 9 wood, started with 10 wood and 1 meat, resumed after leaving ----
out=$(printf '%s' "${setup}slot 2
pref set Mission2 int 12
pref set Campfire2 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
grant 45 9
grant 46 5
tp @Campfire
frames 2
get #PickupButton/CookButton
press #PickupButton/CookButton
get \$FireCampHandler.ItemCraftNotificationdlg/NotEnough
inv
pref get MeatTimer2
seconds 2.1
get \$FireCampHandler.ItemCraftNotificationdlg
slot 1
pref set Mission1 int 12
pref set Campfire1 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
grant 45 10
grant 46 1
tp @Campfire
frames 2
press #PickupButton/CookButton
get @Campfire/Fire
seconds 1
pref get DataInventory1
frames 339
pref get MeatTimer1
load MainMenu
frames 3
load GamePlay
frames 1
get \$FireCampHandler.cookfill
seconds 1
inv
tp @Campfire
frames 2
get #PickupButton/CookButton
frames 500
pref get MeatTimer1
frames 40
pref get MeatTimer1
seconds 1.1
inv
get \$FireCampHandler.ItemCraftNotificationdlg/FoodCooked
" | console "$WORK/cook" --strict)
expect_line "$out" '#PickupButton/CookButton active=1 interactable=1 color=#D9C799FF'
expect_line "$out" '$FireCampHandler.ItemCraftNotificationdlg/NotEnough active=1 text="没有足够的资源" color=#F2E6C9FF'
expect_line "$out" '0 "Wood" x9'
expect_line "$out" '1 "Meat" x5'
expect_line "$out" 'MeatTimer2 absent'
expect_line "$out" '$FireCampHandler.ItemCraftNotificationdlg active=0 color=#1F1A14E6'
expect_line "$out" '@Campfire/Fire active=1'
# One second after the press the stored backpack no longer holds the wood and the meat.
expect_line "$out" 'DataInventory1 string "{\"Items\":[]}"'
left=$(value_of "$out" 'MeatTimer1 float')
float_between "$left" 0.39 0.41
# Back in the game scene the bar goes on from where it was left, and nothing was taken or returned.
back=$(value_of "$out" '$FireCampHandler.cookfill')
float_between "$back" "$left" "$(awk -v v="$left" 'BEGIN { print v + 0.003 }')"
expect_line "$out" 'items=0 slots=12'
expect_line "$out" '#PickupButton/CookButton active=0 interactable=1 color=#D9C799FF'
# About a thousand frames in all: still cooking a little before, done a little after.
grep -q '^MeatTimer1 float 0\.9[5-9]' <<<"$out" || fail "cooking ended early: $out"
expect_line "$out" 'MeatTimer1 absent'
expect_line "$out" '0 "CookedMeat" x1'
expect_line "$out" '$FireCampHandler.ItemCraftNotificationdlg/FoodCooked active=1 text="食物煮好了，已放进背包" color=#F2E6C9FF'

# ---- quitting right after a press: the restart neither returns the meat nor cooks for free ----
printf '%s' "${setup}slot 1
pref set Mission1 int 12
pref set Campfire1 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
grant 45 10
grant 46 1
tp @Campfire
frames 2
press #PickupButton/CookButton
frames 1
quit
" | console "$WORK/quit" --strict >/dev/null
out=$(printf 'slot 1\npref get DataInventory1\npref get MeatTimer1\n' | console "$WORK/quit" --strict)
expect_line "$out" 'DataInventory1 string "{\"Items\":[]}"'
grep -q '^MeatTimer1 float 0\.00' <<<"$out" || fail "the cooking was not kept: $out"

# ---- tanning at mission 20: the ninth and tenth leather ----
out=$(printf '%s' "${setup}slot 1
pref set Mission1 int 20
pref set AllCounter1 int 8
pref set Tanningrack1 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
grant 41 2
tp @TanningRack
frames 2
press #PickupButton/TanButton
seconds 1
pref get DataInventory1
frames 1000
seconds 0.1
pref get AllCounter1
get \$TanningRackHandler.ItemCraftNotificationdlg/LeatherReady
press #PickupButton/TanButton
frames 1000
seconds 0.1
pref get AllCounter1
pref get Mission1
get @TaskDoneDlg
inv
" | console "$WORK/tan" --strict)
grep -q '^DataInventory1 string ".*\\"Rawhide\\",.*\\"itemValue\\":1,' <<<"$out" || fail "the rawhide taken is still stored: $out"
expect_line "$out" 'AllCounter1 int 9'
expect_line "$out" '$TanningRackHandler.ItemCraftNotificationdlg/LeatherReady active=1 text="皮革鞣好了，已放进背包" color=#F2E6C9FF'
expect_line "$out" 'AllCounter1 int 0'
expect_line "$out" 'Mission1 int 21'
expect_line "$out" '@TaskDoneDlg active=1 color=#1F1A14E6'
grep -qE '^[0-9]+ "Leather" x2$' <<<"$out" || fail "not two leathers in the backpack: $out"

# ---- ground items: two in reach collected in entry order, then the automatic mode ----
out=$(printf '%s' "${setup}slot 1
pref set Mission1 int 12
load GamePlay
seconds 2.5
press @StoryPannel/Continue
tp *CampStone
frames 2
get @Pickup_Button
press @Pickup_Button
frames 2
inv
get @Pickup_Button
press @HelpDialoug/Close
press @Pickup_Button
frames 2
inv
get @Pickup_Button
pref set PickItemMode string Auto
tp *Wood
frames 2
get @Pickup_Button
get @HelpDialoug
pref get WoodHelp1
pref del DataInventory1
load GamePlay
seconds 2.5
press @StoryPannel/Continue
tp *Wood
frames 2
inv
get @HelpDialoug
slot 2
pref set Mission2 int 12
load GamePlay
seconds 2.5
press @StoryPannel/Continue
tp *Wood
frames 2
get @HelpDialoug
" | console "$WORK/pick" --strict)
expect_line "$out" '@Pickup_Button active=1 interactable=1 color=#D9C799FF'
expect_line "$out" '0 "Stone" x1'
expect_line "$out" '1 "Apple" x1'
expect_line "$out" '@Pickup_Button active=0 interactable=1 color=#D9C799FF'
[ "$(grep -c '^1 "Apple" x1$' <<<"$out")" -eq 1 ] || fail "the apple came with the first press: $out"
expect_line "$out" 'WoodHelp1 string "Done"'
[ "$(grep -c '^@HelpDialoug active=1' <<<"$out")" -eq 2 ] || fail "the wood's card did not show once in each slot: $out"
[ "$(grep -c '^@HelpDialoug active=0' <<<"$out")" -eq 1 ] || fail "the wood's card showed twice in slot 1: $out"
grep -q '^0 "Wood" x[1-9]' <<<"$out" || fail "the wood walked over was not collected: $out"

# ---- the built storage box opens on its first press, with what the storage record holds ----
out=$(printf '%s' "${setup}slot 1
pref set Mission1 int 12
pref set Storagebox1 string Yes
pref set DataStorage1 string \"{\\\"Items\\\":[{\\\"itemID\\\":43,\\\"itemValue\\\":5}]}\"
load GamePlay
seconds 1
press @StoryPannel/Continue
tp @StorageBox
frames 2
press /Canvas/StorageButton
seconds 0.6
get \"/Canvas/Panel - Storage\"
inv \"/Canvas/Panel - Storage\"
" | console "$WORK/box" --strict)
expect_line "$out" '/Canvas/Panel - Storage active=1'
expect_line "$out" '0 "Stone" x5'

# ---- loot and chests: 10 of each, 2 to 9 stacks a chest, the same for the same seed ----
chests=""
for n in 1 2 3 4 5 6 7 8 9 10; do
    chests+="tp /Environment/Chests/Chest$n
look /Environment/Chests/Chest$n/OpenButton
frames 2
press /Environment/Chests/Chest$n/OpenButton/Open
seconds 0.6
inv #Storage
tp @Campfire
frames 2
"
done
loot_script="${setup}slot 1
pref set Mission1 int 12
load GamePlay
seconds 1
press @StoryPannel/Continue
tree /Environment/Loot 1
tree /Environment/Chests 1
${chests}"
database=$(printf 'item %s\n' $(seq 36 58) | console "$WORK/items")
one=$(printf '%s' "$loot_script" | console "$WORK/loot1" --strict --seed 5)
two=$(printf '%s' "$loot_script" | console "$WORK/loot2" --strict --seed 5)
other=$(printf '%s' "$loot_script" | console "$WORK/loot3" --strict --seed 6)
[ "$one" = "$two" ] || fail "the same seed scattered differently"
[ "$one" != "$other" ] || fail "another seed scattered the same"
[ "$(grep -c '^  .*\[.*PickUpItem' <<<"$one")" -eq 10 ] || fail "not 10 loot items: $one"
[ "$(grep -c '^  Chest[0-9]* ' <<<"$one")" -eq 10 ] || fail "not 10 chests: $one"
# Every chest opened with 2 to 9 stacks, each from 1 to below its item's stack limit.
awk -v db="$database" '
    BEGIN {
        n = split(db, lines, "\n")
        for (i = 1; i <= n; i++) if (match(lines[i], /"[^"]*"/)) {
            name = substr(lines[i], RSTART + 1, RLENGTH - 2)
            split(substr(lines[i], index(lines[i], "maxStack=") + 9), m, " ")
            limit[name] = m[1]
        }
    }
    /^[0-9]+ "/ {
        match($0, /"[^"]*"/); name = substr($0, RSTART + 1, RLENGTH - 2)
        amount = substr($NF, 2) + 0
        top = limit[name] > 1 ? limit[name] - 1 : 1
        if (amount < 1 || amount > top) { print "bad amount: " $0; bad = 1 }
        stacks++
    }
    /^items=/ { chests++; if (stacks < 2 || stacks > 9) { print "bad chest size " stacks; bad = 1 } stacks = 0 }
    END { if (chests != 10) { print "opened " chests " chests"; bad = 1 } exit bad }
' <<<"$one" || fail "chest contents out of range: $one"
echo "stations_and_ground_items: ok"
