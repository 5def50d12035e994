# The road through the game: the start, one function per mission, and the checks made after each.
# How far the road goes: missions 1 to ROAD_MISSIONS have their function below.
ROAD_MISSIONS=6
MISSIONS_FILE="$HERE/../../data/missions/Missions.json"
GAME_SECONDS=0
SESSION_CLOCK=
BACKPACK='"/Canvas/Backpack Small"'
STORAGE='"/Canvas/Panel - Storage"'

clock_seconds() {
    play "clock"
    local stamp
    stamp=$(sed -n 's/^clock //p' <<<"$R")
    date -u -d "$stamp" +%s
}

# title N: the task panel's title of mission N, as the mission table has it.
title() {
    grep -o "\"number\": $1, \"title\": \"[^\"]*\"" "$MISSIONS_FILE" | sed 's/.*"title": //'
}

mission_number() {
    play "pref get Mission1"
    sed -n 's/^Mission1 int //p' <<<"$R"
}

# wait_for TARGET TEXT [SECONDS]: runs the game on in steps of 0.25 s until `get TARGET` shows TEXT.
wait_for() {
    local target=$1 want=$2 limit=${3:-30} waited=0
    while :; do
        probe "get $target"
        grep -qF -- "$want" <<<"$R" && return 0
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

first_start() {
    SESSION_CLOCK=$(clock_seconds)
    play "frames 1" "scene"
    must "scene Privacy"
    play "press \$PrivcyController.PrivcyDlg/AcceptButton" "pref get Privcy"
    must 'Privcy string "Yes"'
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "scene"
    must "scene MainMenu"
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event NewGameSlot1"
    # The intro: the boat sails until it strikes the rock; then mission 1 begins.
    wait_pref Mission1 "Mission1 int 1" 60
    scene_started
}

resume_game() {
    SESSION_CLOCK=$(clock_seconds)
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event LoadGameSlot1"
    scene_started
    check_kept "after the restart"
}

session_end() {
    local now
    now=$(clock_seconds)
    GAME_SECONDS=$((GAME_SECONDS + now - SESSION_CLOCK))
    game_stop
}

# What the backpack and the storage box held when the last mission ended.
KEPT_BACKPACK=
KEPT_STORAGE=
keep_contents() {
    play "inv $BACKPACK"
    KEPT_BACKPACK=${R%$'\n'}
    play "inv $STORAGE"
    KEPT_STORAGE=${R%$'\n'}
}

check_kept() {
    play "inv $BACKPACK"
    [[ "${R%$'\n'}" == "$KEPT_BACKPACK" ]] || fail "the backpack changed $1: was
$KEPT_BACKPACK now
$R"
    play "inv $STORAGE"
    [[ "${R%$'\n'}" == "$KEPT_STORAGE" ]] || fail "the storage box changed $1: was
$KEPT_STORAGE now
$R"
}

# mission N: plays mission N to its end, then checks the stored mission number, that the next
# scene keeps the backpack and the storage box, and the task panel of the next mission.
mission() {
    local n=$1
    [[ "$(mission_number)" == "$n" ]] || fail "mission $n expected, the slot is at $(mission_number)"
    play "get @MissionTextButton"
    grep -qF "text=$(title "$n")" <<<"$R" || fail "mission $n's task panel shows $R"
    [[ -n "$WINDOW" ]] && play "screenshot $WINDOW/mission$(printf %02d "$n").png"
    echo "# mission $n" >>"$TRANSCRIPT"
    "mission_$n"
    if ((n == 25)); then
        play "pref get LastMission1" "pref get Mission1"
        must "LastMission1 int 25"
        must "Mission1 int 25"
        return
    fi
    [[ "$(mission_number)" == "$((n + 1))" ]] || fail "mission $n did not complete: $(mission_number)"
    play "seconds 1"
    keep_contents
    # The game gives an apple at every start until the second tutorial stage is done.
    play "pref get Tutorial21"
    has "Tutorial21 absent" && KEPT_BACKPACK=$(apple_given "$KEPT_BACKPACK")
    if ((n > 4)); then
        wait_for @TaskDoneDlg "active=1" 5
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
    play "press @StoryPannel/Continue"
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
    play "press @StoryPannel/Continue"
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
    while [[ "$(mission_number)" == "$n" ]]; do
        tries=$((tries + 1))
        ((tries < 40)) || fail "mission $n: still not done after 40 walks to $target"
        play "walk $target" "frames 10"
    done
}

mission_3() {
    play "press @StoryPannel/Continue"
    pick_until "/Environment/Island/Beach/Coconut" 3
}

mission_4() {
    play "press @StoryPannel/Continue"
    play "walk @Missions/Mission4/EndPoint"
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
    play "get $1"
    grep -q "^$(sed 's/[]$*.^[]/\\&/g' <<<"$1") active=1" <<<"$R" || fail "$1 is not shown: $R"
}

# apple_given INV: the `inv` lines INV with one more apple on the first apple stack.
apple_given() {
    awk '!done && /^[0-9]+ "Apple" x[0-9]+$/ { n = substr($3, 2) + 1; $3 = "x" n; done = 1 } { print }' <<<"$1"
}

# held NAME: how many NAME the backpack holds, over all its stacks.
held() {
    play "inv $BACKPACK"
    awk -v name="\"$1\"" '$2 == name { n += substr($3, 2) } END { print n + 0 }' <<<"$R"
}

# gather AREA NAME COUNT: walks to the NAME items lying in AREA, one after the other (the automatic
# pick-up takes what comes into reach), until the backpack holds COUNT of them.
gather() {
    local area=$1 name=$2 count=$3 walks=0
    while (($(held "$name") < count)); do
        walks=$((walks + 1))
        ((walks <= 30)) || fail "only $(held "$name") $name of $count in $area after 30 walks"
        play "walk /Environment/Island/$area/$name" "frames 10"
    done
}

# craft RECIPE [N]: on the crafting panel, selects the recipe, N more of a batch recipe, and
# crafts; waits for the craft button to fill and closes the panel.
craft() {
    local recipe=$1 n=${2:-0} i
    play "press /Canvas/Button-CraftingDlg" "press /Canvas/CraftPanel/RecipeButtons/$recipe"
    for ((i = 0; i < n; i++)); do play "press /Canvas/CraftPanel/BatchControl/Plus"; done
    play "press /Canvas/CraftPanel/CraftButton" "seconds 1.2" "get @NotifcationTitleText"
    grep -qF 'text="WELL DONE"' <<<"$R" || fail "crafting $recipe: $R"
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

# take_tool N: the tool bar's slot N (1 axe, 2 pickaxe, 3 knife, 4 bow) puts that tool in hand.
take_tool() {
    play "press /Canvas/ToolBar/ToolSlot$1" "seconds 0.5"
}

# Mission 5: wood and stones from the forest floor, an axe, three trees felled.
mission_5() {
    play "press @StoryPannel/Continue"
    gather Forest Wood 5
    gather Forest Stone 3
    gather Forest Fiber 2
    craft Axe
    play "pref get AxeHave1"
    must 'AxeHave1 string "Yes"'
    take_tool 1
    fell Forest
    fell Forest
    fell Forest
}

# Mission 6: stones from the forest floor for a pickaxe, three rocks broken.
mission_6() {
    play "press @StoryPannel/Continue"
    gather Forest Stone 5
    craft PickAxe
    play "pref get PickAxeHave1"
    must 'PickAxeHave1 string "Yes"'
    take_tool 2
    break_rock Rocks
    break_rock Rocks
    break_rock Rocks
}
