# The item database answers with the names the game's rules compare.
source "$(dirname "$0")/lib.bash"
out=$(printf 'item 45\nitem 44\nitem 48\nitem 49\nitem 36\nitem 99999\n' | console "$WORK/d")
for pair in '45 "Wood"' '44 "Thickclothes"' '48 "CookedMeat"' '49 "Screw"' '36 "Apple"'; do
    grep -q "^item $pair type=[0-9]* maxStack=[0-9]* rarity=[0-9]*$" <<<"$out" || fail "no line for item $pair in: $out"
done
expect_line "$out" 'error: no item 99999'
echo "item_names: ok"
