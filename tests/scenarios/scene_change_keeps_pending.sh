# Leaving the game scene keeps what was still on its way into the records: items lying in the craft
# grid (back into the backpack, into the storage box when the backpack is full), the ingredients a
# cook press took and its progress, and a product that was about to be handed out. Each game is
# killed (kill -9) right after its scene changes, so only what the change wrote survives; items in
# the craft grid survive a kill with no change at all too, and none of them comes back twice.
source "$(dirname "$0")/lib.bash"
bag='/Canvas/Backpack Small'
craft='/Canvas/Panel - Craft'
start="slot 1
pref set Mission1 int 12
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set Tutorial12 string Yes
pref set Tutorial22 string Yes
pref set Campfire1 string Yes
pref set Tanningrack1 string Yes
pref set Storagebox1 string Done
load GamePlay
seconds 1
call \$GameController GernericFun Skip
frames 2
"

# played DATA LINES : runs LINES in a console on DATA, kills it (kill -9) once it has answered the
# last line, and prints what it printed
played() {
    local data=$1 lines=$2 in out
    in="$WORK/in.$(basename "$data")" out="$WORK/out.$(basename "$data")"
    mkfifo "$in"
    "$CASTAWAY" console --data "$data" --strict <"$in" >"$out" 2>>"$WORK/stderr" &
    local pid=$!
    exec 7>"$in"
    printf '%s\nscene\n' "$lines" >&7
    for _ in $(seq 1 600); do
        grep -q '^scene ' "$out" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q '^scene ' "$out" || { kill -9 "$pid" 2>/dev/null; fail "the console never answered: $(cat "$out")"; }
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    exec 7>&-
    cat "$out"
}

# ---- the craft grid: 5 wood in it, then a pick-up rewrites the backpack's record ----
grid="${start}call \$GameController ActiveInventoryDlg
grant 45 5
tp @Campfire
frames 2
key B
frames 3
drag \"$bag:0\" \"$craft:4\"
frames 2
grant 46 2
inv \"$craft\""
cases=(
    "load GamePlay"            # a reload, as after a completed mission
    "load MainMenu"            # to the menu ...
    "quit"                     # ... and quitting, which the kill must not undo either
    "frames 1"                 # no change at all: the game is killed with the wood in the grid
)
for i in "${!cases[@]}"; do
    data="$WORK/grid$i"
    if [ "${cases[$i]}" = quit ]; then
        printf '%s\nquit\n' "$grid" | console "$data" --strict >/dev/null
    else
        out=$(played "$data" "$grid
${cases[$i]}
frames 2")
        expect_line "$out" '4 "Wood" x5'
    fi
    out=$(printf '%s\ninv\n' "$start" | console "$data" --strict)
    grep -q '"Wood" x5$' <<<"$out" || fail "after '${cases[$i]}' the wood of the craft grid is lost: $out"
    grep -q '"Meat" x2$' <<<"$out" || fail "after '${cases[$i]}' the meat picked up is lost: $out"
    expect_line "$out" 'items=2 slots=12'
done

# ---- with wood in the grid the game goes on and is killed: a craft from it, or a bag change ----
# Nothing may come back twice: the ingredients a craft took, or what the larger bag took over.
out=$(played "$WORK/crafted" "$grid
rpress \"$craft/ResultSlot/Item(Clone)\"
frames 2
inv \"$craft\"")
expect_line "$out" '4 "Wood" x3'
out=$(printf '%s\ninv\n' "$start" | console "$WORK/crafted" --strict)
for line in '"Meat" x2' '"WoodBoard" x1' '"Wood" x3' 'items=3 slots=12'; do
    grep -q "$line\$" <<<"$out" || fail "after a craft from the grid the backpack is not $line: $out"
done
out=$(played "$WORK/bigger" "$grid
video finished
call \$GameController BagPackIncrease
seconds 4
inv \"$craft\"
inv")
expect_line "$out" 'items=0 slots=9'
grep -q '"Wood" x5$' <<<"$out" || fail "the larger bag does not hold the wood of the craft grid: $out"
expect_line "$out" 'items=2 slots=24'
out=$(printf '%s\ninv\n' "$start" | console "$WORK/bigger" --strict)
grep -q '"Wood" x5$' <<<"$out" || fail "after the bag change the wood of the craft grid is lost: $out"
expect_line "$out" 'items=2 slots=24'

# ---- the craft grid with a full backpack: what finds no room goes into the storage box ----
out=$(played "$WORK/full" "${grid/grant 46 2/grant 45 600}
inv
load GamePlay
frames 2
pref get DataStorage1")
expect_line "$out" 'items=12 slots=12'
grep -q '^DataStorage1 string ".*\\"itemName\\":\\"Wood\\".*\\"itemValue\\":5,' <<<"$out" ||
    fail "the wood of the craft grid is not in the storage box: $out"

# ---- a cook or tan press, then the scene is left at once or within the wait before the write ----
# pressed_and_left STATION TAKES BUTTON KEY RECORD : TAKES granted, the station's BUTTON pressed, the
# scene left; the backpack's record then matches the regex RECORD and the progress KEY is kept
pressed_and_left() {
    local station=$1 takes=$2 button=$3 key=$4 record=$5 wait data out
    for wait in "frames 0" "seconds 0.3"; do
        data="$WORK/press${station#@}${wait#* }"
        played "$data" "${start}$takes
tp $station
frames 2
press $button
$wait
load GamePlay" >/dev/null
        out=$(printf 'slot 1\npref get DataInventory1\npref get %s\n' "$key" | console "$data" --strict)
        grep -qE -- "$record" <<<"$out" || fail "after a press at $station and '$wait' the backpack's record is wrong: $out"
        grep -qE "^$key float 0(\.0[0-9]*)?$" <<<"$out" || fail "after a press at $station and '$wait' the work is lost: $out"
    done
}
pressed_and_left @Campfire "grant 45 10
grant 46 1" '#PickupButton/CookButton' MeatTimer1 '^DataInventory1 string "\{\\"Items\\":\[\]\}"$'
pressed_and_left @TanningRack "grant 41 2" '#PickupButton/TanButton' LeatherTimer1 \
    '\\"itemName\\":\\"Rawhide\\",.*\\"itemValue\\":1,'
# ... and the game scene goes on cooking from there, with nothing given back.
out=$(printf '%s\nframes 30\nget $FireCampHandler.cookfill\ninv\n' "$start" | console "$WORK/pressCampfire0" --strict)
grep -qE '^\$FireCampHandler.cookfill active=1 fill=0\.0[3-9]' <<<"$out" || fail "the cooking does not go on: $out"
expect_line "$out" 'items=0 slots=12'

# ---- the bar full, the product due a second later, and the scene left before it comes ----
played "$WORK/product" "${start%%load GamePlay*}pref set MeatTimer1 float 0.998
load GamePlay
seconds 0.6
load GamePlay
frames 2" >/dev/null
out=$(printf '%s\ninv\npref get MeatTimer1\nseconds 2\ninv\n' "$start" | console "$WORK/product" --strict)
expect_line "$out" '0 "CookedMeat" x1'
expect_line "$out" 'MeatTimer1 absent'
expect_no_line "$out" 'CookedMeat" x2'
grep -q '^items=1 slots=12' <<<"$out" || fail "the cooked meat came twice: $out"
echo "scene_change_keeps_pending: ok"
