# Drives one running game through a pipe, a command at a time, the way a player's hands would:
# each `play` sends console lines, waits for their answers and keeps them in $R (and one a line in
# LINES), so the road can look at what happened before it takes the next step.
#   game_start DATA    starts the game on DATA (the console, or the window when $WINDOW is set)
#   play LINE...       runs the lines; $R holds what they printed; an `error:` line fails the run
#   game_stop          ends the game as a player closing it would, and waits for it
# A step starts no process: the road runs thousands of them, and a fork each (a pipe into grep, a
# $(...) around a function) would cost more than the game itself. So the helpers here and in the
# road answer in variables (VALUE, MISSION, HELD, ...) and look at the answer with the shell's own
# patterns.
set -euo pipefail

SYNC=0
GAME_PID=
# Every line sent and every line printed, in order: two runs with one seed give the same file.
TRANSCRIPT=${TRANSCRIPT:?}
# Kept open for the whole run.
exec {TRANSCRIPT_FD}>>"$TRANSCRIPT"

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
    echo "# start" >&"$TRANSCRIPT_FD"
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
    # A player taps away a full-screen ad, and closes the help card a first find of an item opens,
    # before pressing what lies under them.
    if [[ -z "${AD_CHECK:-}" && "$*" =~ (^| )(press|rpress|touch|drag|hover)\  ]]; then
        AD_CHECK=1 PLAY_SOFT=1 play_lines "get /HouseAdOverlay/Panel" "get /Canvas/HelpCard"
        [[ $R == *"/HouseAdOverlay/Panel active=1"* ]] && AD_CHECK=1 play_lines "press /HouseAdOverlay/Panel" "frames 1"
        [[ $R == *"/Canvas/HelpCard active=1"* ]] && AD_CHECK=1 PLAY_SOFT=1 play_lines "press /Canvas/HelpCard/Close" "frames 1"
    fi
    SYNC=$((SYNC + 1))
    local marker="road.step$SYNC" line
    R=
    LINES=()
    for line in "$@"; do
        printf '%s\n' "$line" >&"$TO_GAME"
        echo "> $line" >&"$TRANSCRIPT_FD"
    done
    printf 'pref get %s\n' "$marker" >&"$TO_GAME"
    while :; do
        if ! IFS= read -r -u "$FROM_GAME" line; then
            fail "the game ended while running: $*"
        fi
        [[ "$line" == "$marker absent" ]] && break
        echo "$line" >&"$TRANSCRIPT_FD"
        R+="$line"$'\n'
        LINES+=("$line")
        [[ "$line" == error:* && -z "$PLAY_SOFT" ]] && fail "'$*' answered: $line"
    done
    return 0
}

game_stop() {
    printf 'quit\n' >&"$TO_GAME"
    exec {TO_GAME}>&-
    cat <&"$FROM_GAME" >&"$TRANSCRIPT_FD"
    exec {FROM_GAME}<&-
    local status=0
    wait "$GAME_PID" || status=$?
    [[ $status == 0 ]] || fail "the game exited with status $status"
    echo "# stop" >&"$TRANSCRIPT_FD"
}

# has LINE: the last answer holds LINE as a whole line.
has() {
    local line
    for line in "${LINES[@]}"; do
        [[ $line == "$1" ]] && return 0
    done
    return 1
}

# matches PATTERN: a line of the last answer matches the shell pattern as a whole (quote in it
# what is meant literally).
matches() {
    local line
    for line in "${LINES[@]}"; do
        # shellcheck disable=SC2053 # a pattern on purpose
        [[ $line == $1 ]] && return 0
    done
    return 1
}

# must LINE: as has, or the run fails.
must() {
    has "$1" || fail "expected '$1', got:
$R"
}

# value KEY: VALUE is the value after KEY= in the last answer (the first one), or empty.
value() {
    local pattern="$1=([^ "$'\n'"]*)"
    VALUE=
    [[ $R =~ $pattern ]] && VALUE=${BASH_REMATCH[1]}
    return 0
}
