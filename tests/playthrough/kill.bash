# Kills on the road: with KILLS=N (and KILL_SEED, default 1) the game is killed with SIGKILL after N
# missions drawn at random from the seed among 5 to 24 (before 5 each start hands the tutorial's
# apple again), a random number of frames after the mission's end, and started again on its data
# folder. Before the game scene starts again its stored records and progress must be what the
# killed game held (its every action saved at once), and the road goes on from there.
#   kill_point M    after mission M: kills and resumes when M is one of the drawn missions
KILLS=${KILLS:-0}
# What a kill must not lose: the records of the backpack, the box and the worn items, and the slot's
# progress.
KILL_KEYS=("pref get DataInventory1" "pref get DataStorage1" "pref get DataEquipment1" "pref get Mission1"
    "pref get LastMission1" "pref get Campfire1" "pref get Tanningrack1" "pref get Clothes11" "pref get Clothes1")
KILL_AT=" "
KILLED=0
if ((KILLS > 0)); then
    RANDOM=${KILL_SEED:-1}
    drawn=0
    while ((drawn < KILLS && KILLS <= ROAD_MISSIONS - 5)); do
        at=$((RANDOM % (ROAD_MISSIONS - 5) + 5))
        [[ $KILL_AT == *" $at "* ]] && continue
        KILL_AT+="$at "
        drawn=$((drawn + 1))
    done
fi

kill_point() {
    [[ $KILL_AT == *" $1 "* ]] || return 0
    # The game runs on by itself a while (the animals, a pick-up, what waits for the periodic
    # commit); what it holds then is what the restart must find. The kill comes with no quit and
    # no flush.
    play "frames $((RANDOM % 240 + 1))"
    play "${KILL_KEYS[@]}"
    local held=$R
    clock_seconds
    GAME_SECONDS=$((GAME_SECONDS + CLOCK - SESSION_CLOCK))
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    exec {TO_GAME}>&-
    exec {FROM_GAME}<&-
    KILLED=$((KILLED + 1))
    echo "# killed after mission $1" >&"$TRANSCRIPT_FD"
    game_start "$DATA"
    clock_seconds
    SESSION_CLOCK=$CLOCK
    wait_for "/Canvas/CloseThings/PlayButton" "active=1" 5
    play "${KILL_KEYS[@]}"
    [[ $R == "$held" ]] || fail "the kill after mission $1 lost what the game held: it held
$held
and the restart found
$R"
    play "press /Canvas/CloseThings/PlayButton" "press /Canvas/SlotsPannel/Slot1Button" "events"
    must "event LoadGameSlot1"
    scene_started
    # A fresh start lays the island's loot out afresh, and the player may pick some up at once:
    # what the restarted game shows is what the road goes on from.
    keep_contents
}
