# Touching items in the backpack: stacking by drag, the storage box transfer, a drop on the ground
# picked up again, the split and drop controls, eating the selected apple, equipping a bag by a
# right-click, and a hotbar key eating from a shortcut whose backpack twin follows. The records
# hold every change across a restart.
source "$(dirname "$0")/lib.bash"
data="$WORK/data"
bag='/Canvas/Backpack Small'
box='/Canvas/Panel - Storage'
hotbar='/Canvas/Panel - Hotbar'
start="slot 1
pref set Mission1 int 6
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Storagebox1 string Done
load GamePlay
seconds 1
call \$GameController GernericFun Skip
call \$GameController ActiveInventoryDlg
frames 2"

# expect_lines OUTPUT LINES : OUTPUT holds the lines of LINES one after the other
expect_lines() {
    grep -qzF -- "$2" <<<"$1" || fail "expected lines
$2
in output:
$1"
}

# Meat and bread stack up to 10: 7 onto 6 leaves 3 and 10; 3 split off a stack of 9 dropped back
# onto the 6 makes one stack of 9.
out=$(console "$data" --strict <<EOF
$start
grant 46 7
grant 46 6
drag "$bag:0" "$bag:1"
inv
grant 50 9
press "$bag:2"
call \$GameController SplitItems Plus
call \$GameController SplitItems Plus
call \$GameController SplitItems Plus
call \$GameController SplitItems Split
inv
drag "$bag:3" "$bag:2"
inv
EOF
)
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
items=2 slots=12'
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
2 "Bread" x6
3 "Bread" x3
items=4 slots=12'
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
2 "Bread" x9
items=3 slots=12'
out=$(console "$data" --strict <<EOF
$start
inv
EOF
)
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
2 "Bread" x9'

# Into the storage box: both records at once; after a restart it is still in the box.
out=$(console "$data" --strict <<EOF
$start
tp @StorageBox
frames 2
call @StorageBox openstorage
seconds 1
drag "$bag:2" "$box:4"
inv "$box"
pref get DataInventory1
pref get DataStorage1
EOF
)
expect_line "$out" '4 "Bread" x9'
grep -q 'DataStorage1 string "{\\"Items\\":\[{\\"itemName\\":\\"Bread\\".*\\"itemValue\\":9' <<<"$out" ||
    fail "the storage record does not hold the 9 bread: $out"
grep -q 'DataInventory1 string .*Bread' <<<"$out" && fail "the inventory record still holds the bread: $out"
out=$(console "$data" --strict <<EOF
$start
inv
tp @StorageBox
frames 2
call @StorageBox openstorage
seconds 1
inv "$box"
EOF
)
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
items='
expect_line "$out" '0 "Bread" x9'

# On the ground and back: the stack leaves the backpack and its record, and a pick-up returns it.
out=$(console "$data" --strict <<EOF
$start
drag "$bag:1" ground
inv
pref get DataInventory1
get /Meat
seconds 3
call /Meat Test_Pickup
frames 1
inv
EOF
)
expect_lines "$out" '0 "Meat" x3
items=1 slots=12'
grep -q 'DataInventory1 string .*itemValue\\":10' <<<"$out" && fail "the inventory record still holds the 10 meat: $out"
expect_line "$out" '/Meat active=1'
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
items=2 slots=12'

# The selected stack's controls, and the selected apple eaten; quitting at once keeps it eaten.
out=$(console "$data" --strict <<EOF
$start
grant 36 7
press "$bag:2"
get @SplitItem_Button
get @DropItem_Button
get @Split_totalText
hurt 20
call \$GameController HandleConsumeItems Consume
inv
EOF
)
grep -q '^@SplitItem_Button active=1' <<<"$out" || fail "the split control is hidden: $out"
grep -q '^@DropItem_Button active=1' <<<"$out" || fail "the drop button is hidden: $out"
grep -q '^@Split_totalText active=1 text="/7"' <<<"$out" || fail "the split total is not /7: $out"
expect_line "$out" '2 "Apple" x6'
out=$(console "$data" --strict <<EOF
$start
inv
EOF
)
expect_line "$out" '2 "Apple" x6'

# A right-click puts the bag on; a hotbar key eats from a shortcut and its backpack twin follows;
# the pointer over the shortcut shows its tooltip.
out=$(console "$data" --strict <<EOF
$start
grant 58 1
rpress "$bag:3"
frames 1
inv "/Canvas/Panel - Equipment"
inv
drag "$bag:2" "$hotbar:0"
inv "$hotbar"
key 1
frames 2
inv "$hotbar"
inv
get "/Canvas/Panel - Hotbar/Slots - Inventory(Clone)/1/Item(Clone)"
hover "$hotbar:0"
get #Tooltip/Name
hover none
get #Tooltip/Background
EOF
)
expect_lines "$out" '0 "LargeBackpack" x1
items=1 slots=3'
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
2 "Apple" x6
items=3 slots=24'
expect_lines "$out" '0 "Apple" x6
items=1 slots=6'
expect_lines "$out" '0 "Apple" x5
items=1 slots=6'
expect_lines "$out" '0 "Meat" x3
1 "Meat" x10
2 "Apple" x5
items=3 slots=24'
expect_line "$out" '/Canvas/Panel - Hotbar/Slots - Inventory(Clone)/1/Item(Clone) active=1 text="5" sprite="Icons/Apple"'
grep -q '^#Tooltip/Name active=1 text="苹果"' <<<"$out" || fail "the tooltip does not name the apple: $out"
grep -q '^#Tooltip/Background active=0' <<<"$out" || fail "the tooltip stays after the pointer left: $out"
# At the built campfire the craft grid opens; its result is taken by a right-click, and what lies
# in the grid when the game quits is back in the backpack after a restart.
out=$(console "$data" --strict <<EOF
$start
pref set Campfire1 string Done
load GamePlay
seconds 1
call \$GameController GernericFun Skip
call \$GameController ActiveInventoryDlg
grant 45 5
tp @Campfire
frames 2
key B
frames 3
drag "$bag:3" "/Canvas/Panel - Craft:4"
frames 2
get "/Canvas/Panel - Craft/ResultSlot/Item(Clone)"
rpress "/Canvas/Panel - Craft/ResultSlot/Item(Clone)"
frames 1
inv "/Canvas/Panel - Craft"
inv
EOF
)
expect_line "$out" '/Canvas/Panel - Craft/ResultSlot/Item(Clone) active=1 text="1" sprite="Icons/WoodBoard"'
expect_lines "$out" '4 "Wood" x3
items=1 slots=9'
grep -q '"WoodBoard" x1' <<<"$out" || fail "the wood board is not in the backpack: $out"
out=$(console "$data" --strict <<EOF
$start
inv
inv "/Canvas/Panel - Equipment"
EOF
)
grep -q '"Wood" x3' <<<"$out" || fail "the wood left in the craft grid is lost: $out"
# The bag put on earlier is still worn, and the backpack still has its size.
expect_lines "$out" '0 "LargeBackpack" x1
items=1 slots=3'
grep -q 'slots=24$' <<<"$out" || fail "the worn bag no longer sizes the backpack: $out"
grep -q '"WoodBoard" x1' <<<"$out" || fail "the wood board is lost: $out"
echo "inventory interaction: ok"
