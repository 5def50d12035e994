#!/usr/bin/env bash
# The whole game played through, as a new player plays it: from the privacy screen on a fresh data
# folder to the end of the last mission and back at the main menu. Only what a player's hands do:
# walking, pressing, touching, dragging, keys, the tool in hand, eating and drinking.
#   bash tests/playthrough/playthrough.sh PATH/TO/castaway [--window DIR]
# With --window the same road runs in the desktop client (under a display) and a screenshot of the
# start of every mission goes to DIR, with a contact sheet of them all (DIR/contact-sheet.png).
# It prints the game time the road covered and the wall time it took; TRANSCRIPT=FILE keeps every
# line sent and printed (two runs with one SEED write the same file). KILLS=N kills the game with
# SIGKILL after N missions drawn from KILL_SEED and resumes it each time (see kill.bash).
set -euo pipefail

CASTAWAY=${1:?usage: $0 PATH/TO/castaway [--window DIR]}
WINDOW=
if [[ "${2:-}" == --window ]]; then
    WINDOW=${3:?--window needs a folder}
    mkdir -p "$WINDOW"
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SEED=${SEED:-7}
FPS=${FPS:-60}
START_CLOCK="2026-06-01 08:00:00"
TRANSCRIPT=${TRANSCRIPT:-$WORK/transcript}
: >"$TRANSCRIPT"
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/drive.bash"
source "$HERE/road.bash"
source "$HERE/kill.bash"

DATA="$WORK/data"
wall_start=$EPOCHSECONDS

# The road, with a quit and a fresh start of the game after missions 4, 12 and 20.
game_start "$DATA"
first_start
LAST_MISSION=${LAST_MISSION:-$ROAD_MISSIONS}
for ((m = 1; m <= LAST_MISSION; m++)); do
    mission "$m"
    ((m < LAST_MISSION)) && kill_point "$m"
    if ((m == 4 || m == 12 || m == 20)) && ((m < LAST_MISSION)); then
        session_end
        game_start "$DATA"
        resume_game
    fi
done
((LAST_MISSION == 25)) && back_at_menu
session_end
[[ -n "${KEEP_DATA:-}" ]] && cp -r "$DATA" "$KEEP_DATA"

wall=$((EPOCHSECONDS - wall_start))
echo "playthrough: missions 1 to $LAST_MISSION done; game time ${GAME_SECONDS}s, wall time ${wall}s$(
    ((KILLED == 0)) || echo "; killed with SIGKILL and resumed $KILLED times, after missions$KILL_AT")"
