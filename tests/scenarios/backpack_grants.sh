# The backpack as a player meets it: a large grant fills full stacks, a stored backpack survives the
# start-up apple and a restart, and stored amounts outside one stack come back sound.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"

out=$(printf 'slot 1\npref set Mission1 int 10\npref set Tutorial21 string Yes\nload GamePlay\nseconds 1\ngrant 45 120\ninv\n' | console "$data")
expect_line "$out" '0 "Wood" x50'
expect_line "$out" '1 "Wood" x50'
expect_line "$out" '2 "Wood" x20'
expect_line "$out" 'items=3 slots=12'

# Mission 2 without the tutorial's second stage: the start-up apple joins the stored Wood and Stone.
stored='{"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]}'
printf 'slot 2\npref set Mission2 int 2\npref set DataInventory2 string %s\nquit\n' "\"${stored//\"/\\\"}\"" | console "$data" >/dev/null
out=$(printf 'slot 2\nload GamePlay\nseconds 1\ninv\n' | console "$data")
expect_line "$out" '0 "Wood" x3'
expect_line "$out" '1 "Stone" x2'
expect_line "$out" '2 "Apple" x1'
expect_line "$out" 'items=3 slots=12'
out=$(printf 'slot 2\nload GamePlay\nseconds 1\ninv\n' | console "$data")
expect_line "$out" '0 "Wood" x3'
expect_line "$out" '1 "Stone" x2'
expect_line "$out" '2 "Apple" x2'

# A stored Apple 30 comes back as 20 and 10; a stored Stone -7 does not come back.
stored='{"Items":[{"itemID":36,"itemValue":30},{"itemID":43,"itemValue":-7}]}'
out=$(printf 'slot 1\npref set DataInventory1 string %s\nload GamePlay\nseconds 1\ninv\n' "\"${stored//\"/\\\"}\"" | console "$data")
expect_line "$out" '0 "Apple" x20'
expect_line "$out" '1 "Apple" x10'
expect_line "$out" 'items=2 slots=12'
expect_no_line "$out" 'Stone'
echo "backpack_grants: ok"
