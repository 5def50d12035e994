# The road through the game: the start, one function per mission, and the checks made after each.
# How far the road goes: missions 1 to ROAD_MISSIONS have their function below.
ROAD_MISSIONS=25
# The language the road is played in (zh or en), and its text table.
PLAY_LANG=${PLAY_LANG:-zh}
TEXTS_FILE="$HERE/../../data/texts/$PLAY_LANG.json"
GAME_SECONDS=0
SESSION_CLOCK=
BACKPACK_PATH="/Canvas/Backpack Small"
STORAGE_PATH="/Canvas/Panel - Storage"
BACKPACK="\"$BACKPACK_PATH\""
STORAGE="\"$STORAGE_PATH\""

# clock_seconds: CLOCK is the game's clock in seconds since 1970.
clock_seconds() {
    play "clock"
    local line stamp=
    for line in "${LINES[@]}"; do
        [[ $line == "clock "* ]] && stamp=${line#clock }
    done
    CLOCK=$(date -u -d "$stamp" +%s)
}

# SHOWN[ID]: the text of table id ID in the road's language, in quotes as the console prints it.
declare -A SHOWN=()
while IFS= read -r text_line; do
    [[ $text_line =~ ^\ *\"([^\"]+)\":\ (\".*\"),?$ ]] && SHOWN[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
done <"$TEXTS_FILE"
unset text_line
((${#SHOWN[@]} > 0)) || fail "no texts read from $TEXTS_FILE"

# mission_number: MISSION is the slot's stored mission.
mission_number() {
    play "pref get Mission1"
    local line
    MISSION=
    for line in "${LINES[@]}"; do
        [[ $line == "Mission1 int "* ]] && MISSION=${line#Mission1 int }
    done
    return 0
}

# wait_for TARGET TEXT [SECONDS]: runs the game on in steps of 0.25 s until `get TARGET` shows TEXT.
wait_for() {
    local target=$1 want=$2 limit=${3:-30} waited=0
    while :; do
        probe "get $target"
        [[ $R == *"$want"* ]] && return 0
        waited=$((waited + 1))
        ((waited <= limit * 4)) || fail "$target did not show '$want' within ${limit}s: $R"
        play "seconds 0.25"
    done
}

# The game scene has started for a mission: its story shows; the player reads it and goes on.
scene_started() {
    wait_for @StoryPannel "active=1" 40
    play "scene"
    must "scene GamePlay"
    play "seconds 1"
}

# snapshot N: in the window, a screenshot of the start of mission N (missionNN.png), or with the
# word end, of the main menu the road ends at (end.png).
# The loading screen's advertisement is waited out first, so that the picture shows the island.
snapshot() {
    [[ -n "$WINDOW" ]] || return 0
    local waited=0
    while probe "get *HouseAdOverlay" && [[ "$R" == *"active=1"* ]] && ((waited < 40)); do
        waited=$((waited + 1))
        play "seconds 0.25"
    done
    if [[ $1 == end ]]; then
        play "screenshot $WINDOW/end.png"
    else
        local name
        printf -v name 'mission%02d.png' "$1"
        play "screenshot $WINDOW/$name"
    fi
}

first_start() {
    clock_seconds
    SESSION_CLOCK=$CLOCK
    play "frames 1" "scene"
    must "scene Privacy"
    play "get \$PrivcyController.PrivcyDlg/Title"
    [[ $R == *"text=${SHOWN[privacy.title]}"* ]] || fail "the privacy screen is not shown in $PLAY_LANG: $R"
    play "press \$PrivcyController.PrivcyDlg/AcceptButton" "pref get Privcy"
    must 'Privcy string "Yes"'
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "scene"
    must "scene MainMenu"
    [[ -z "$WINDOW" ]] || play "seconds 0.5" "screenshot $WINDOW/menu.png"
    play "get /Canvas/CloseThings/PlayButton/Text"
    [[ $R == *"text=${SHOWN[menu.play]}"* ]] || fail "the main menu is not shown in $PLAY_LANG: $R"
    # A fresh install plays in the third-person view, as the settings show; this player picks the
    # first-person one.
    play "press /Canvas/CloseThings/SettingsButton" "get \$MainMenuController.ControlHandler"
    [[ $R == *"value=0"* ]] || fail "a fresh install's settings show the first-person view: $R"
    play "slide \$MainMenuController.ControlHandler 1" "press /Canvas/Graphicdlg/CloseButton" "pref get Mode"
    must 'Mode string "First"'
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event NewGameSlot1"
    wait_for @StoryPannel "active=1" 10
    # The intro: the boat sails until it strikes the rock; then mission 1 begins.
    wait_pref Mission1 "Mission1 int 1" 60
    scene_started
    play "get \"$BACKPACK_PATH/Title\""
    [[ $R == *"text=${SHOWN[panel.inventory]}"* ]] || fail "the backpack is not titled in $PLAY_LANG: $R"
}

resume_game() {
    clock_seconds
    SESSION_CLOCK=$CLOCK
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event LoadGameSlot1"
    scene_started
    check_kept "after the restart"
}

session_end() {
    clock_seconds
    GAME_SECONDS=$((GAME_SECONDS + CLOCK - SESSION_CLOCK))
    game_stop
}

# What the backpack and the storage box held when the last mission ended.
KEPT_BACKPACK=
KEPT_STORAGE=
STORAGE_CHECK=
keep_contents() {
    play "inv $BACKPACK"
    contents
    KEPT_BACKPACK=$CONTENTS
}

# contents: CONTENTS is the stacks of the last `inv` answer in slot order, one a line, without
# their slot numbers (a restored panel fills its slots from the first one on).
contents() {
    local line kept=()
    for line in "${LINES[@]}"; do
        [[ $line =~ ^[0-9]+\ (.*)$ ]] && line=${BASH_REMATCH[1]}
        [[ $line =~ ^(.*)\ slots=[0-9]+$ ]] && line=${BASH_REMATCH[1]}
        kept+=("$line")
    done
    local IFS=$'\n'
    CONTENTS="${kept[*]}"
}

check_kept() {
    play "inv $BACKPACK"
    contents
    [[ $CONTENTS == "$KEPT_BACKPACK" ]] || fail "the backpack changed $1: was
$KEPT_BACKPACK now
$R"
    STORAGE_CHECK="$1"
}

# check_storage: the storage box holds what it held when it was last closed; checked by walking to
# it and opening it, after the picture of the mission's start.
check_storage() {
    [[ -n "$KEPT_STORAGE" && -n "$STORAGE_CHECK" ]] || return 0
    open_storage
    contents
    [[ $CONTENTS == "$KEPT_STORAGE" ]] || fail "the storage box changed $STORAGE_CHECK: was
$KEPT_STORAGE now
$R"
    STORAGE_CHECK=
    close_storage
}

# open_storage: walks to the storage box and opens it; $R lists what it holds.
open_storage() {
    reach @StorageBox
    play "press /Canvas/StorageButton" "seconds 1"
    shown "$STORAGE_PATH"
    play "inv $STORAGE"
}

# close_storage: closes the open storage box and keeps what it holds, for the checks after the next
# reload.
close_storage() {
    play "inv $STORAGE"
    contents
    KEPT_STORAGE=$CONTENTS
    play "press /Canvas/StorageButton" "seconds 0.6"
}

# mission N: plays mission N to its end, then checks the stored mission number, that the next
# scene keeps the backpack and the storage box, and the task panel of the next mission.
mission() {
    local n=$1
    mission_number
    [[ $MISSION == "$n" ]] || fail "mission $n expected, the slot is at $MISSION"
    play "get @MissionTextButton"
    [[ $R == *"text=${SHOWN[mission.$n.title]}"* ]] || fail "mission $n's task panel shows $R"
    echo "# mission $n" >>"$TRANSCRIPT"
    play "press @StoryPannel/Continue"
    snapshot "$n"
    check_storage
    # In the last mission any item that arrives (a cooked meal too) counts the screws carried in and
    # ends the game, so the player heads for the shore at once.
    ((n >= 13 && n < 25)) && tend
    "mission_$n"
    if ((n == 25)); then
        play "pref get LastMission1" "pref get Mission1"
        must "LastMission1 int 25"
        must "Mission1 int 25"
        return
    fi
    mission_number
    [[ $MISSION == "$((n + 1))" ]] || fail "mission $n did not complete: $MISSION"
    play "seconds 1"
    keep_contents
    # The game gives an apple at every start until the second tutorial stage is done.
    play "pref get Tutorial21"
    has "Tutorial21 absent" && apple_given
    if ((n > 4)); then
        wait_for @TaskDoneDlg "active=1" 5
        wait_for /LoadingCanvas/LoadingImage "active=0" 5  # the ad break's picture lies over it
        play "press @TaskDoneDlg/Continue"
    fi
    if ((n == 4)); then
        # Once per slot the island's resources are named in between.
        wait_scene TutorialScene 10
    fi
    scene_started
    check_kept "over the reload after mission $n"
}

# --- the missions ---

# Mission 1, and the first tutorial stage with it: the map, looking around, walking; then swim to
# the partner adrift, who is towed along, and to the shore.
mission_1() {
    shown @MiniMapArrowTutorial
    shown /Canvas/Button-FullMap
    play "press /Canvas/Button-FullMap" "frames 1"
    shown /Canvas/Button-MapClose/Hint
    play "press /Canvas/Button-MapClose"
    shown /Canvas/Look-TrackPad/Hint
    play "touch /Canvas/Look-TrackPad hold 0.2"
    shown /Canvas/Joystick-Walk-Region/Joystick
    play "touch /Canvas/Joystick-Walk-Region hold 0.5" "pref get Tutorial11"
    must 'Tutorial11 string "Yes"'
    play "walk *Linda"
    play "walk 0 -20"
}

# Mission 2, and the second tutorial stage: jump, fire, the backpack, crafting, the task list and
# the automatic pick-up; then ten apples in one stack.
mission_2() {
    play "touch /Canvas/Button-Jump down" "touch /Canvas/Button-Fire down"
    play "press /Canvas/Button-InevDlg" "press /Canvas/Button-CraftingDlg"
    play "press /Canvas/Button-MissionAndTask" "press /Canvas/AutoButton"
    play "pref get Tutorial21" "pref get PickItemMode"
    must 'Tutorial21 string "Yes"'
    must 'PickItemMode string "Auto"'
    play "press /Canvas/TaskPanel/Close" "press /Canvas/CraftPanel/Close"
    pick_until "/Environment/Island/Beach/Apple" 2
}

# pick_until TARGET N: walks to the items named TARGET one after the other (the automatic pick-up
# takes what comes into reach) until the mission is no longer N.
pick_until() {
    local target=$1 n=$2 tries=0
    while mission_number; [[ $MISSION == "$n" ]]; do
        tries=$((tries + 1))
        ((tries < 40)) || fail "mission $n: still not done after 40 walks to $target"
        play "walk $target" "frames 10"
    done
}

mission_3() {
    pick_until "/Environment/Island/Beach/Coconut" 3
}

mission_4() {
    play "walk @Missions/Mission4/EndPoint"
}

# back_at_menu: after the last mission the task-complete dialog's continue leads to the main menu.
back_at_menu() {
    wait_for @TaskDoneDlg "active=1" 5
    wait_for /LoadingCanvas/LoadingImage "active=0" 5  # the ad break's picture lies over it
    play "press @TaskDoneDlg/Continue"
    wait_scene MainMenu 20
    play "pref get LastMission1"
    must "LastMission1 int 25"
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    snapshot end
}

# wait_scene NAME SECONDS: runs the game on until the scene is NAME.
wait_scene() {
    local waited=0
    while :; do
        play "scene"
        has "scene $1" && return 0
        waited=$((waited + 1))
        ((waited <= $2 * 4)) || fail "no scene $1 within $2 s: $R"
        play "seconds 0.25"
    done
}

# wait_pref KEY LINE SECONDS: runs the game on until `pref get KEY` prints LINE.
wait_pref() {
    local waited=0
    while :; do
        play "pref get $1"
        has "$2" && return 0
        waited=$((waited + 1))
        ((waited <= $3 * 4)) || fail "no '$2' within $3 s: $R"
        play "seconds 0.25"
    done
}

# shown TARGET: the object is active (a highlighted control, an open panel).
shown() {
    play "get \"$1\""
    local line
    for line in "${LINES[@]}"; do
        [[ $line == "$1 active=1"* ]] && return 0
    done
    fail "$1 is not shown: $R"
}

# apple_given: KEPT_BACKPACK with one more apple on its first apple stack.
apple_given() {
    local line stacks=() given=
    mapfile -t stacks <<<"$KEPT_BACKPACK"
    for line in "${!stacks[@]}"; do
        if [[ -z $given && ${stacks[line]} =~ ^\"Apple\"\ x([0-9]+)$ ]]; then
            stacks[line]="\"Apple\" x$((BASH_REMATCH[1] + 1))"
            given=1
        fi
    done
    local IFS=$'\n'
    KEPT_BACKPACK="${stacks[*]}"
}

# held NAME: HELD is how many NAME the backpack holds, over all its stacks.
held() {
    play "inv $BACKPACK"
    local line pattern="^[^ ]+ \"$1\" x([0-9]+)( |$)"
    HELD=0
    for line in "${LINES[@]}"; do
        [[ $line =~ $pattern ]] && HELD=$((HELD + BASH_REMATCH[1]))
    done
    return 0
}

# gather AREA NAME COUNT: walks to the NAME items lying in AREA, one after the other (the automatic
# pick-up takes what comes into reach), until the backpack holds COUNT of them.
gather() {
    local area=$1 name=$2 count=$3 walks=0
    while held "$name"; ((HELD < count)); do
        walks=$((walks + 1))
        ((walks <= 30)) || { held "$name"; fail "only $HELD $name of $count in $area after 30 walks"; }
        # Around what blocks the way, as a player would.
        reach "/Environment/Island/$area/$name"
        play "frames 10"
    done
}

# craft RECIPE [N]: on the crafting panel, selects the recipe, N more of a batch recipe, and
# crafts; waits for the craft button to fill and closes the panel.
craft() {
    local recipe=$1 n=${2:-0} i
    play "press /Canvas/Button-CraftingDlg" "press /Canvas/CraftPanel/RecipeButtons/$recipe"
    for ((i = 0; i < n; i++)); do play "press /Canvas/CraftPanel/BatchControl/Plus"; done
    play "press /Canvas/CraftPanel/CraftButton" "frames 1" "get @NotifcationTitleText"
    [[ $R != *"text=${SHOWN[notice.sorry]}"* ]] || fail "crafting $recipe was refused: $R"
    wait_for @NotifcationTitleText "active=1 text=${SHOWN[notice.wellDone]}" 10
    play "press /Canvas/CraftPanel/Close"
}

# strike AREA NAME TOOL HITS GONE: walks to the first NAME of AREA (a tree or a rock) and swings
# TOOL, the tool in hand, HITS times; it has fallen or broken, and is gone GONE seconds later.
strike() {
    local area=$1 name=$2 tool=$3 hits=$4 gone=$5 swing
    play "walk /Environment/Island/$area/$name"
    for ((swing = 0; swing < hits; swing++)); do
        play "fire"
        has "fire \"$tool\" hit \"$name\"" || fail "the $tool did not strike the $name: $R"
        play "seconds 0.6"
    done
    play "seconds $gone"
}

fell() {
    strike "$1" Tree Axe 5 6
}

break_rock() {
    strike "$1" Stone PickAxe 3 1
}

# take_tool NAME: presses the tool bar's slot that shows NAME, which puts that tool in hand.
take_tool() {
    local k
    for k in 1 2 3 4; do
        play "get /Canvas/ToolBar/ToolSlot$k"
        if matches "/Canvas/ToolBar/ToolSlot$k active=1 *sprite=\"$1\"*"; then
            play "press /Canvas/ToolBar/ToolSlot$k" "seconds 0.5"
            return
        fi
    done
    fail "no $1 on the tool bar"
}

# Mission 5: wood and stones from the forest floor, an axe, three trees felled.
mission_5() {
    gather Forest Wood 5
    gather Forest Stone 3
    gather Forest Fiber 2
    craft Axe
    play "pref get AxeHave1"
    must 'AxeHave1 string "Yes"'
    take_tool Axe
    fell Forest
    fell Forest
    fell Forest
}

# Mission 6: stones from the forest floor for a pickaxe, three rocks broken.
mission_6() {
    gather Forest Stone 5
    craft PickAxe
    play "pref get PickAxeHave1"
    must 'PickAxeHave1 string "Yes"'
    take_tool PickAxe
    break_rock Rocks
    break_rock Rocks
    break_rock Rocks
}

# Mission 7: twenty apples from the orchard; the count is enough, nothing is taken.
mission_7() {
    pick_until /Environment/Island/Orchard/Apple 7
}

# an_axe_in_hand: the axe in hand, a new one crafted (from the forest's wood and stones) when the
# last one wore out.
an_axe_in_hand() {
    play "pref get AxeHave1"
    if ! has 'AxeHave1 string "Yes"'; then
        gather Forest Wood 5
        gather Forest Stone 3
        gather Forest Fiber 2
        craft Axe
    fi
    take_tool Axe
}

a_pickaxe_in_hand() {
    play "pref get PickAxeHave1"
    if ! has 'PickAxeHave1 string "Yes"'; then
        gather Forest Wood 3
        gather Forest Stone 5
        gather Forest Fiber 2
        craft PickAxe
    fi
    take_tool PickAxe
}

# Mission 8: five trees of the deep forest, with as many axes as they take.
mission_8() {
    while mission_number; [[ $MISSION == 8 ]]; do
        an_axe_in_hand
        fell DeepForest
    done
}

# Mission 9: fibre from the meadow and five ropes (the task is done once four are held).
mission_9() {
    gather Meadow Fiber 15
    craft Rope 5
    play "seconds 2"
}

# Mission 10: ten rocks of the quarry, with as many pickaxes as they take.
mission_10() {
    while mission_number; [[ $MISSION == 10 ]]; do
        a_pickaxe_in_hand
        break_rock Quarry
    done
}

# Mission 11: the storage box, from ten wood, five ropes and five fibre.
mission_11() {
    gather Meadow Fiber 20
    gather Meadow Wood 10
    held Rope
    ((HELD >= 5)) || craft Rope 5
    craft StorageBox
    play "seconds 2"
}

# Mission 12: the campfire, from ten wood, ten stones, five metal and three ropes.
mission_12() {
    gather Cliffs Metal 5
    gather Forest Stone 10
    gather Forest Wood 10
    held Rope
    ((HELD >= 3)) || { gather Cliffs Fiber 9; craft Rope 3; }
    craft Campfire
    play "seconds 2"
}

# a_tool_in_hand NAME RECIPE...: the tool in hand, a new one crafted first when the last wore out;
# RECIPE lists AREA ITEM COUNT triples to gather for it.
a_tool_in_hand() {
    local tool=$1
    shift
    play "pref get ${tool}Have1"
    if ! has "${tool}Have1 string \"Yes\""; then
        while (($# >= 3)); do
            gather "$1" "$2" "$3"
            shift 3
        done
        craft "$tool"
    fi
    take_tool "$tool"
}

# a_knife_in_hand AREA: a knife in hand; a new one needs two each of wood, metal and fibre, which
# are gathered in AREA when the backpack is short of them.
a_knife_in_hand() {
    local item
    play "pref get KnifeHave1"
    if ! has 'KnifeHave1 string "Yes"'; then
        for item in Wood Metal Fiber; do
            holds "$item" 2 && continue
            probe "get /Environment/Island/$1/$item"
            [[ "$R" != error:* ]] || fail "no $item for a knife in $1"
            gather "$1" "$item" 2
        done
    fi
    a_tool_in_hand Knife
}

# stock AREA ITEM COUNT...: gathers the items of AREA until the backpack holds COUNT of each.
stock() {
    local area=$1
    shift
    while (($# >= 2)); do
        gather "$area" "$1" "$2"
        shift 2
    done
}

# hunt AREA NAME UNTIL...: chases the NAME animals of AREA with the knife, one after the other, a
# new knife crafted whenever the last wore out, until the command UNTIL succeeds.
hunt() {
    local area=$1 name=$2 tries=0
    shift 2
    while ! "$@"; do
        tries=$((tries + 1))
        ((tries <= 300)) || fail "still hunting ${name}s after 300 tries"
        a_weapon_in_hand "$area"
        play "walk /Environment/Island/$area/$name 6" "fire"
        if matches "fire * hit \"$name\"*"; then
            play "seconds 0.7"
        fi
    done
}

# The bow while it lasts, else the knife.
a_weapon_in_hand() {
    play "pref get BowHave1"
    if has 'BowHave1 string "Yes"'; then take_tool Bow; else a_knife_in_hand "$1"; fi
}

mission_over() {
    mission_number
    [[ $MISSION != "$1" ]]
}

holds() {
    held "$1"
    ((HELD >= $2))
}

# Mission 13: a knife, and two rabbits.
mission_13() {
    stock Grassland Metal 8 Fiber 8 Wood 8
    hunt Grassland Rabbit mission_over 13
}

# How many of an item one slot holds, for the items the road puts into the storage box.
declare -A MAX_STACK=([Stone]=50 [Screw]=50 [Rope]=50 [Meat]=10 [Apple]=20 [Coconut]=20)

# box_slot NAME COUNT: SLOT is the storage box slot that takes a stack of COUNT NAME: its first
# stack of NAME with room for them all, else its first empty slot; empty when the box is full.
# The last answer is the box's `inv`.
box_slot() {
    local line max=${MAX_STACK[$1]:-1} total=0 i used=() stack='^([0-9]+) ([^ ]*) x([0-9]+)'
    SLOT=
    for line in "${LINES[@]}"; do
        if [[ $line =~ $stack ]]; then
            used[BASH_REMATCH[1]]=1
            if [[ -z $SLOT && ${BASH_REMATCH[2]} == "\"$1\"" ]] && ((BASH_REMATCH[3] + $2 <= max)); then
                SLOT=${BASH_REMATCH[1]}
            fi
        elif [[ $line =~ ^items=[0-9]+\ slots=([0-9]+) ]]; then
            total=${BASH_REMATCH[1]}
        fi
    done
    [[ -n $SLOT ]] && return 0
    for ((i = 0; ${used[i]:-0}; i++)); do :; done
    ((i < total)) && SLOT=$i
    return 0
}

# first_stack NAME: AT and COUNT are the slot and the count of the backpack's first stack of NAME
# in the last answer (its last stack with `last`), both empty when it holds none.
first_stack() {
    local line pattern="^([0-9]+) \"$1\" x([0-9]+)( |$)"
    AT= COUNT=
    for line in "${LINES[@]}"; do
        if [[ $line =~ $pattern ]]; then
            AT=${BASH_REMATCH[1]} COUNT=${BASH_REMATCH[2]}
            [[ ${2:-} == last ]] || return 0
        fi
    done
    return 0
}

# stash NAME...: walks to the storage box, opens it and drags every stack of NAME from the backpack
# into it, onto a stack of its own kind with room or the first empty slot of the box; a stack the
# full box cannot take is left on the ground. Then closes it.
stash() {
    local name
    open_storage
    for name in "$@"; do
        while :; do
            play "inv $BACKPACK"
            first_stack "$name"
            [[ -n "$AT" ]] || break
            play "inv $STORAGE"
            box_slot "$name" "$COUNT"
            if [[ -n "$SLOT" ]]; then
                play "drag \"$BACKPACK_PATH:$AT\" \"$STORAGE_PATH:$SLOT\""
            else
                play "drag \"$BACKPACK_PATH:$AT\" ground"
            fi
        done
    done
    close_storage
}

# Mission 14: four stags for their rawhide, fibre for ropes, and the shelter.
mission_14() {
    stash Meat Stone
    stock Valley Fiber 40 Metal 6
    held Rope
    ((HELD >= 10)) || { held Rope; craft Rope $((10 - HELD)); }
    hunt Valley Stag holds Rawhide 4
    gather Valley Fiber 10
    craft Shelter
    play "seconds 2"
}

# Mission 15: five rabbits.
mission_15() {
    stock Grassland Metal 10 Fiber 10
    hunt Grassland Rabbit mission_over 15
}

# Mission 16: four crocodiles of the swamp.
mission_16() {
    hunt Swamp CROCODILE mission_over 16
}

# Mission 17: a bow, and five stags.
mission_17() {
    stock Highland Metal 8 Fiber 15 Wood 10
    held Rope
    ((HELD >= 5)) || { held Rope; craft Rope $((5 - HELD)); }
    craft Bow
    hunt Highland Stag mission_over 17
}

# tan N: walks to the tanning rack and tans rawhide into leather, one at a time, N times: a press
# of the tan button, and the leather comes when the bar is full.
tan() {
    local i waited before
    reach @TanningRack
    for ((i = 0; i < $1; i++)); do
        held Leather
        before=$HELD
        shown "#PickupButton/TanButton"
        play "press #PickupButton/TanButton"
        waited=0
        while held Leather; ((HELD <= before)); do
            waited=$((waited + 1))
            ((waited <= 40)) || fail "no leather 40 s after the tan press"
            play "seconds 1"
        done
    done
}

# Mission 18: the tanning rack, and five leathers in one stack.
mission_18() {
    stock Camp Fiber 2
    # The camp's stones are rocks: the pickaxe breaks them into stones.
    while ! holds Stone 5; do
        a_pickaxe_in_hand
        break_rock Camp
    done
    # What the missions before (and a new pickaxe) left of the wood may not make the rack's three.
    stock Grassland Wood 3
    craft TanningRack
    hunt Camp Stag holds Rawhide 5
    tan 5
}

# knife_stock: wood, metal and fibre for four knives, from the grassland and a tree of the valley.
knife_stock() {
    stock Grassland Metal 8 Fiber 8 Wood 4
    if ! holds Wood 8; then
        an_axe_in_hand
        fell Valley
    fi
}

# Mission 19: ten stags of the plains.
mission_19() {
    knife_stock
    hunt Plains Stag mission_over 19
}

# Mission 20: ten leathers tanned.
mission_20() {
    knife_stock
    hunt Plains Stag holds Rawhide 10
    tan 10
}

# stacks NAME: STACKS is the backpack slots holding NAME, in slot order.
stacks() {
    play "inv $BACKPACK"
    local line pattern="^([0-9]+) \"$1\" "
    STACKS=()
    for line in "${LINES[@]}"; do
        [[ $line =~ $pattern ]] && STACKS+=("${BASH_REMATCH[1]}")
    done
    return 0
}

# eat NAME: opens the backpack, uses the first stack of NAME (a secondary press on it) and closes it.
eat() {
    local at
    stacks "$1"
    at=${STACKS[0]:-}
    [[ -n "$at" ]] || fail "nothing named $1 to eat"
    play "press /Canvas/Button-InevDlg" "rpress \"$BACKPACK_PATH:$at\"" "frames 2"
    play "press \"$BACKPACK_PATH/Close\""
}

# cook: at the campfire, ten wood and a meat become cooked meat.
cook() {
    reach @Campfire
    play "press #PickupButton/CookButton" "seconds 0.5"
    wait_for "\$FireCampHandler.cookfill" "fill=0 " 40
    play "seconds 1.5"
}

# level NAME: LEVEL is the vital NAME (hunger, thirst) as a whole number.
level() {
    play "vitals"
    value "$1"
    LEVEL=${VALUE%%.*}
}

# needy LEAST: health is below LEAST (not looked at when LEAST is 0), or hunger or thirst above 40.
needy() {
    local health=100 hunger
    if (($1 > 0)); then
        level health
        health=$LEVEL
    fi
    level hunger
    hunger=$LEVEL
    level thirst
    ((health < $1 || hunger > 40 || LEVEL > 40))
}

# tend: what a player does between tasks once the camp stands: the surplus goes into the storage
# box when the backpack fills up, and the player cooks meat and eats while hungry or thirsty.
tend() {
    play "inv $BACKPACK"
    value items
    if ((VALUE >= 9)); then
        if [[ -n "$KEEP_SCREWS" ]]; then stash Stone; else stash Stone Screw; fi
        stash_extra Meat
    fi
    local meals=0
    while needy 0 && ((meals < 4)); do
        meals=$((meals + 1))
        holds Meat 1 || break
        gather_wood_for_cooking
        cook
        eat CookedMeat
    done
}

gather_wood_for_cooking() {
    supply Wood 10 10 $WOOD_GROUNDS
}

# stash_extra NAME: as stash, but the first stack of NAME stays in the backpack.
stash_extra() {
    while stacks "$1"; ((${#STACKS[@]} > 1)); do
        play "inv $BACKPACK"
        first_stack "$1" last
        open_storage
        box_slot "$1" "$COUNT"
        if [[ -n "$SLOT" ]]; then
            play "drag \"$BACKPACK_PATH:$AT\" \"$STORAGE_PATH:$SLOT\""
        else
            play "drag \"$BACKPACK_PATH:$AT\" ground"
        fi
        close_storage
    done
}

# Mission 21: four thick clothes, from twelve leathers and eight fibre (the task is done once four
# are held).
mission_21() {
    holds Leather 12 || { held Leather; fail "only $HELD leathers for the thick clothes"; }
    gather Ridge Fiber 12
    craft ThickClothes 4
    play "seconds 2"
}

# --- the outfits: more hides than one visit to the island gives ---

# Where hides and what the knives, the axe and the outfits take are found, nearest the camp first.
# Ground items go by their item's name; the rocks of the quarry, the rocks and the camp are named
# Stone too, so loose stones are looked for only in the forests.
HUNTING_GROUNDS="Wilds:Stag Camp:Stag Wilds:Bear Camp:Bear Ridge:Stag Highland:Stag Ridge:Bear Valley:Stag Plains:Stag Plains:Bear"
METAL_GROUNDS="Cliffs Grassland Highland Valley"
WOOD_GROUNDS="Forest Meadow Rocks Quarry DeepForest Grassland Beach"
PALM_GROUNDS="Forest Orchard DeepForest Beach"
STONE_GROUNDS="Forest DeepForest"
FIBER_GROUNDS="Wilds Ridge Meadow Valley Highland"

# present AREA NAME: the area still holds an object of that name.
present() {
    probe "get /Environment/Island/$1/$2"
    [[ "$R" != error:* ]]
}

# auto_pick_up: a full backpack turns the automatic pick-up off; the player turns it on again.
auto_pick_up() {
    play "pref get PickItemMode"
    has 'PickItemMode string "Auto"' || play "press /Canvas/AutoButton"
}

# take_all AREA NAME COUNT: as gather, but stops when the area has no more of them, and makes room
# in the backpack when it fills up.
take_all() {
    local area=$1 name=$2 count=$3 walks=0
    while held "$name"; ((HELD < count)) && present "$area" "$name"; do
        walks=$((walks + 1))
        ((walks <= 40)) || fail "$name of $area out of reach after 40 walks"
        # What the walks pick up on the way may fill the backpack.
        play "inv $BACKPACK"
        value items
        ((VALUE < 11)) || room "$name"
        auto_pick_up
        reach "/Environment/Island/$area/$name"
        play "frames 10"
    done
}

# restock NAME LEAST COUNT AREA...: takes NAME from the areas in turn until the backpack holds
# COUNT; fails softly (status 1) when the island has no more and the backpack holds fewer than LEAST.
restock() {
    local name=$1 least=$2 count=$3 area
    shift 3
    for area in "$@"; do
        holds "$name" "$count" && return 0
        take_all "$area" "$name" "$count"
    done
    holds "$name" "$least"
}

# supply NAME LEAST COUNT AREA...: as restock, on a fresh island when this one has no more.
supply() {
    holds "$1" "$2" && return 0
    restock "$@" && return 0
    back_to_island
    restock "$@" || fail "fewer than $2 $1 on a fresh island"
}

# back_to_island: the island has given what it had; the player leaves to the main menu from the
# pause dialog and goes on with the slot, which sets the island out afresh.
back_to_island() {
    keep_contents
    play "press /Canvas/PauseButton"
    # The dialog opens behind its loading picture and an ad's: the player waits for its button.
    local waited=0
    while probe "press /Canvas/PauseDialog/MainMenu" && [[ $R == *"is covered by"* ]]; do
        waited=$((waited + 1))
        ((waited <= 40)) || fail "the pause dialog's menu button stayed covered: $R"
        play "seconds 0.25"
    done
    [[ $R != error:* ]] || fail "the pause dialog's menu button: $R"
    wait_scene MainMenu 20
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event LoadGameSlot1"
    scene_started
    play "press @StoryPannel/Continue"
    check_kept "over the way through the main menu"
    GIVEN_UP=
}

# a_hunting_knife: the knife in hand, a new one crafted from wood, metal and fibre when the last
# wore out; the island is set out afresh when its metal is gone.
a_hunting_knife() {
    play "pref get KnifeHave1"
    if ! has 'KnifeHave1 string "Yes"'; then
        # Metal for a few knives at a time.
        supply Metal 2 12 $METAL_GROUNDS
        supply Wood 2 10 $WOOD_GROUNDS
        supply Fiber 2 20 $FIBER_GROUNDS
        craft Knife
    fi
    take_tool Knife
}

# quench: cooked meat while hurt, hungry or thirsty, then coconuts and apples; a palm felled for
# coconuts when none are left.
quench() {
    local meals=0
    while needy 70 && ((meals < 3)); do
        holds Meat 1 && holds Wood 10 || break
        meals=$((meals + 1))
        room
        cook
        eat CookedMeat
    done
    level thirst
    if ((LEVEL > 40)) && ! holds Coconut 1; then
        local palms
        for palms in $PALM_GROUNDS; do present "$palms" Palm && break; done
        present "$palms" Palm || back_to_island
        a_palm_axe
        reach "/Environment/Island/$palms/Palm"
        strike "$palms" Palm Axe 3 6
    fi
    level hunger
    if ((LEVEL > 40)) && ! holds Apple 1; then
        take_all Orchard Apple 20
    fi
    consume Coconut thirst
    consume Apple hunger
}

# reach TARGET: walks up to TARGET, a few steps aside and on again whenever something blocks the
# way (a ground item may be picked up on the way).
reach() {
    local tries=0
    play "walk $1"
    while matches 'blocked*' && ((tries < 4)); do
        tries=$((tries + 1))
        aside
        # Taken up on the way.
        probe "walk $1"
        [[ "$R" != error:* ]] || return 0
    done
}

# a_palm_axe: the axe in hand, a new one made from the wood and stones left on the island.
a_palm_axe() {
    play "pref get AxeHave1"
    if ! has 'AxeHave1 string "Yes"'; then
        supply Wood 5 10 $WOOD_GROUNDS
        supply Stone 3 6 $STONE_GROUNDS
        supply Fiber 2 20 $FIBER_GROUNDS
        craft Axe
    fi
    take_tool Axe
}

# consume NAME VITAL: opens the backpack and uses NAME, one at a time, while VITAL is above 10.
consume() {
    local at uses=0
    level "$2"
    ((LEVEL > 10)) || return 0
    play "press /Canvas/Button-InevDlg"
    while level "$2"; ((LEVEL > 10)) && ((uses < 20)); do
        stacks "$1"
        at=${STACKS[0]:-}
        [[ -n "$at" ]] || break
        play "rpress \"$BACKPACK_PATH:$at\"" "frames 2"
        uses=$((uses + 1))
    done
    play "press \"$BACKPACK_PATH/Close\""
}

# drop_meat: the meat that the kills bring beyond one stack is left on the ground.
drop_meat() {
    stacks Meat
    ((${#STACKS[@]} > 1)) || return 0
    play "press /Canvas/Button-InevDlg"
    while stacks Meat; ((${#STACKS[@]} > 1)); do
        stacks Meat
        play "drag \"$BACKPACK_PATH:${STACKS[-1]}\" ground"
    done
    play "press \"$BACKPACK_PATH/Close\""
}

# The hunting grounds given up on this visit to the island: an animal out of reach behind rocks.
GIVEN_UP=

# hides N: hunts the large animals of the hunting grounds with knives until the backpack holds N
# rawhides.
hides() {
    local want=$1 ground area name misses
    while ! holds Rawhide "$want"; do
        quench
        drop_meat
        play "inv $BACKPACK"
        value items
        ((VALUE < 11)) || room
        a_hunting_knife
        area=
        for ground in $HUNTING_GROUNDS; do
            [[ " $GIVEN_UP " == *" $ground "* ]] && continue
            present "${ground%:*}" "${ground#*:}" && { area=${ground%:*} name=${ground#*:}; break; }
        done
        [[ -n "$area" ]] || { back_to_island; continue; }
        misses=0
        play "pref get KnifeHave1"
        while has 'KnifeHave1 string "Yes"' && ! holds Rawhide "$want" && present "$area" "$name"; do
            play "walk /Environment/Island/$area/$name 6" "fire"
            if matches "fire * hit \"$name\"*"; then
                misses=0
                play "seconds 0.7"
            else
                misses=$((misses + 1))
                # Out of reach: a few steps aside, then the next ground.
                ((misses % 3 == 0)) && aside
                ((misses < 9)) || { GIVEN_UP+=" $area:$name"; break; }
            fi
            play "pref get KnifeHave1"
        done
    done
}

# aside: the player walks a few steps to one side of where they stand, each time another way.
ASIDE=0
aside() {
    ASIDE=$((ASIDE + 1))
    play "where"
    local k=$((ASIDE % 4)) line x= z= pattern='^at ([^ ]+) [^ ]+ ([^ ]+)'
    for line in "${LINES[@]}"; do
        [[ $line =~ $pattern ]] && { x=${BASH_REMATCH[1]} z=${BASH_REMATCH[2]}; break; }
    done
    [[ -n $x ]] || fail "no position in: $R"
    plus x "$((k == 0 ? 5 : k == 2 ? -5 : 0))"
    x=$SUM
    plus z "$((k == 1 ? 5 : k == 3 ? -5 : 0))"
    play "walk $x $SUM"
}

# plus NAME WHOLE: SUM is the decimal number in the variable NAME plus the whole number WHOLE, to
# one decimal (the shell counts in whole numbers: in millionths here).
plus() {
    local number sign=1
    printf -v number '%.6f' "${!1}"
    [[ $number == -* ]] && { sign=-1; number=${number#-}; }
    local millionths=$((sign * (10#${number%.*} * 1000000 + 10#${number#*.}) + $2 * 1000000))
    sign=
    ((millionths < 0)) && { sign=-; millionths=$((-millionths)); }
    printf -v SUM '%s%d.%06d' "$sign" $((millionths / 1000000)) $((millionths % 1000000))
    printf -v SUM '%.1f' "$SUM"
}

# Set once the road carries screws on into the last mission.
KEEP_SCREWS=
# tidy: room in the backpack: what the road no longer uses (screws, ropes, the bags from the loot)
# goes into the storage box, the meat beyond one stack stays on the ground.
tidy() {
    drop_meat
    local name spare=()
    for name in Screw Rope Backpack Pouch; do
        [[ $name == Screw && -n "$KEEP_SCREWS" ]] && continue
        stacks "$name"
        ((${#STACKS[@]} > 0)) && spare+=("$name")
    done
    ((${#spare[@]} == 0)) || stash "${spare[@]}"
    return 0
}

# room [NAME]: a free slot or two in the backpack for what a station makes or NAME picked up; the
# stones go into the storage box when tidying is not enough (unless NAME is what is wanted).
room() {
    tidy
    play "inv $BACKPACK"
    value items
    ((VALUE < 11)) || [[ "${1:-}" == Stone ]] || stash Stone
}

# tan_all: the rawhides of the backpack tanned into leather at the rack, as many at a time as the
# leather stack takes, each batch of leather beyond KEEP made into thick clothes until there are
# WANT of them.
tan_all() {
    local want=$1 keep=$2 n
    room
    while holds Rawhide 1; do
        held Leather
        n=$((20 - HELD))
        held Rawhide
        ((HELD < n)) && { held Rawhide; n=$HELD; }
        ((n > 0)) || { held Leather; fail "no room for leather: $HELD leathers held"; }
        tan "$n"
        thick "$want" "$keep"
    done
}

# thick N: crafts thick clothes until the backpack holds N, keeping KEEP leathers back.
thick() {
    local want=$1 keep=$2 n
    held Leather
    n=$(((HELD - keep) / 3))
    held Thickclothes
    ((n > want - HELD)) && { held Thickclothes; n=$((want - HELD)); }
    ((n > 0)) || return 0
    supply Fiber $((2 * n)) $((2 * n + 10)) $FIBER_GROUNDS
    craft ThickClothes "$n"
}

# outfit: twenty thick clothes, ten leathers and twenty fibre, then the outfit of the mission.
outfit() {
    local mission=$1 need
    while :; do
        held Thickclothes
        need=$((3 * (20 - HELD) + 10))
        held Leather
        need=$((need - HELD))
        ((need > 0)) || break
        ((need > 20)) && need=20
        hides "$need"
        tan_all 20 10
    done
    thick 20 10
    supply Fiber 20 30 $FIBER_GROUNDS
    play "press /Canvas/Button-CraftingDlg" "press /Canvas/CraftPanel/RecipeButtons/Clothes"
    play "press /Canvas/CraftPanel/CraftButton" "frames 1" "get @NotifcationTitleText"
    [[ $R != *"text=${SHOWN[notice.sorry]}"* ]] || fail "the outfit of mission $mission was refused: $R"
    play "press /Canvas/CraftPanel/Close" "seconds 2"
}

# Mission 22: Erik's outfit.
mission_22() {
    outfit 22
}

# Mission 23: Sofia's outfit.
mission_23() {
    outfit 23
}

# fetch NAME: walks to the storage box and drags its first stack of NAME into the backpack, onto
# a stack of its kind with room or the first empty slot; then closes it.
fetch() {
    local from count
    open_storage
    first_stack "$1"
    from=$AT count=$COUNT
    if [[ -n "$from" ]]; then
        play "inv $BACKPACK"
        box_slot "$1" "$count"
        [[ -n "$SLOT" ]] && play "drag \"$STORAGE_PATH:$from\" \"$BACKPACK_PATH:$SLOT\""
    fi
    close_storage
}

# Mission 24: six wolves of the den. Before the last one the player takes the screws back out of
# the storage box: the screws held when the mission ends must wait for mission 25's own scene.
mission_24() {
    local tries=0
    while ! mission_over 24; do
        tries=$((tries + 1))
        ((tries <= 200)) || fail "still hunting wolves after 200 tries"
        play "pref get AllCounter1"
        if has "AllCounter1 int 5" && [[ -z "$KEEP_SCREWS" ]]; then
            room
            fetch Screw
            KEEP_SCREWS=1
        fi
        quench
        a_hunting_knife
        present WolfDen Wolf || back_to_island
        play "walk /Environment/Island/WolfDen/Wolf 6" "fire"
        matches 'fire * hit "Wolf"*' && play "seconds 0.7"
    done
}

# Mission 25: five screws washed up on the shore. It has its own scene and task although the
# backpack came into it with five screws or more; the first screw picked up then ends the game.
mission_25() {
    local walks=0
    holds Screw 5 || fail "the backpack came into mission 25 with $HELD screws"
    play "pref get LastMission1"
    must "LastMission1 absent"
    while ! has "LastMission1 int 25"; do
        walks=$((walks + 1))
        ((walks <= 30)) || fail "no five screws after 30 walks on the shore"
        auto_pick_up
        play "walk /Environment/Island/Shore/Screw" "frames 10" "pref get LastMission1"
    done
}
