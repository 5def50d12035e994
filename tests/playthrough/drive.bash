# Drives one running game through a pipe, a command at a time, the way a player's hands would:
# each `play` sends console lines, waits for their answers and keeps them in $R, so the road can
# look at what happened before it takes the next step.
#   game_start DATA    starts the game on DATA (the console, or the window when $WINDOW is set)
#   play LINE...       runs the lines; $R holds what they printed; an `error:` line fails the run
#   game_stop          ends the game as a player closing it would, and waits for it
set -euo pipefail

SYNC=0
GAME_PID=
# Every line sent and every line printed, in order: two runs with one seed give the same file.
TRANSCRIPT=${TRANSCRIPT:?}

fail() {
    echo "FAIL: $*" >&2
    echo "--- last lines of the transcript:" >&2
    tail -n 40 "$TRANSCRIPT" >&2 || true
    exit 1
}

game_start() {
    local data=$1
    rm -f "$WORK/to-game" "$WORK/from-game"
    mkfifo "$WORK/to-game" "$WORK/from-game"
    if [[ -n "${WINDOW:-}" ]]; then
        # The game runs every frame; the window draws one a second, and each screenshot its own.
        "$CASTAWAY" --data "$data" --seed "$SEED" --fps "$FPS" --clock "$START_CLOCK" --window 640x360 \
            --draw-every "$FPS" --script "$WORK/to-game" >"$WORK/from-game" 2>>"$WORK/stderr" &
    else
        "$CASTAWAY" console --data "$data" --seed "$SEED" --fps "$FPS" --clock "$START_CLOCK" \
            --script "$WORK/to-game" >"$WORK/from-game" 2>>"$WORK/stderr" &
    fi
    GAME_PID=$!
    # Opened in the order the game opens them, or both sides wait for each other.
    exec {FROM_GAME}<"$WORK/from-game"
    exec {TO_GAME}>"$WORK/to-game"
    echo "# start" >>"$TRANSCRIPT"
}

# Sends the lines and a marker read that prints a line no command prints; reads up to it.
play() {
    PLAY_SOFT= play_lines "$@"
}

# probe LINE...: as play, but an `error:` answer is kept in $R instead of failing the run.
probe() {
    PLAY_SOFT=1 play_lines "$@"
}

play_lines() {
    SYNC=$((SYNC + 1))
    local marker="road.step$SYNC" line
    R=
    for line in "$@"; do
        printf '%s\n' "$line" >&"$TO_GAME"
        echo "> $line" >>"$TRANSCRIPT"
    done
    printf 'pref get %s\n' "$marker" >&"$TO_GAME"
    while :; do
        if ! IFS= read -r -u "$FROM_GAME" line; then
            fail "the game ended while running: $*"
        fi
        [[ "$line" == "$marker absent" ]] && break
        echo "$line" >>"$TRANSCRIPT"
        R+="$line"$'\n'
        [[ "$line" == error:* && -z "$PLAY_SOFT" ]] && fail "'$*' answered: $line"
    done
    return 0
}

game_stop() {
    printf 'quit\n' >&"$TO_GAME"
    exec {TO_GAME}>&-
    cat <&"$FROM_GAME" >>"$TRANSCRIPT"
    exec {FROM_GAME}<&-
    local status=0
    wait "$GAME_PID" || status=$?
    [[ $status == 0 ]] || fail "the game exited with status $status"
    echo "# stop" >>"$TRANSCRIPT"
}

# has LINE: the last answer holds LINE as a whole line.
has() {
    grep -qxF -- "$1" <<<"$R"
}

# must LINE: as has, or the run fails.
must() {
    has "$1" || fail "expected '$1', got:
$R"
}

# value KEY: the value after KEY= in the last answer (the first one).
value() {
    grep -o -m1 -- "$1=[^ ]*" <<<"$R" | head -n1 | cut -d= -f2-
}
