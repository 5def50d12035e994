#!/usr/bin/env bash
# Headless soak: the console plays the same round again and again at the fixed frame time, and the
# script checks that the process's memory stays flat after warm-up, that the store's files stay
# bounded and that every stored inventory record still parses.
#   scripts/soak.sh [ROUNDS] [CASTAWAY]   ROUNDS defaults to 40 (CI's short form, about one simulated
#                                         hour); scripts/soak.sh 400 is the long form (about nine
#                                         simulated hours)
# A round at mission 5, with an empty backpack (the wood of the last round would fill it) and the
# vitals topped up (hours of play starve the player otherwise): eats one of three apples granted,
# moves the rest into the storage box and back by drag, crafts
# an axe, fells three trees with it (each hit grants wood and wears the axe), completes the mission,
# waits out the ad break that covers the task dialog (a press reaches only what is not covered) and
# reloads the game scene, is granted apples, pauses and saves into the other slot, resumes and
# plays on for a minute. It prints the frames (at the fixed frame time, from the game time the
# rounds wait), the hours simulated and the memory after warm-up and at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-40}
castaway=${2:-build/release/src/app/castaway}
warmup=3
[[ $rounds =~ ^[0-9]+$ ]] && [ "$rounds" -gt "$warmup" ] || { echo "soak: ROUNDS must be a number above $warmup" >&2; exit 64; }
[ -x "$castaway" ] || { echo "soak: no $castaway (build the release preset first)" >&2; exit 66; }
work=$(mktemp -d)
# SOAK_KEEP=1 keeps the console's output and log in the work folder (printed) for a look.
trap 'kill "$pid" 2>/dev/null || true; if [ -n "${SOAK_KEEP:-}" ]; then echo "soak: kept $work" >&2; else rm -rf "$work"; fi' EXIT
fps=60

hits='hit $TreeCut
hit $TreeCut
hit $TreeCut
hit $TreeCut
hit $TreeCut
'
bag='/Canvas/Backpack Small'
box='/Canvas/Panel - Storage'
round() {
    cat <<EOT
slot 1
pref set Mission1 int 5
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref del AxeHave1
pref del AxeCount1
pref del DataInventory1
pref set Health1 float 100
pref set Hunger1 float 80
pref set Thirst1 float 100
pref set Storagebox1 string Done
load GamePlay
seconds 1
call \$GameController GernericFun Skip
call \$GameController ActiveInventoryDlg
seconds 1
grant 36 3
press "$bag:0"
call \$GameController HandleConsumeItems Consume
tp @StorageBox
seconds 1
call @StorageBox openstorage
seconds 1
drag "$bag:0" "$box:0"
drag "$box:0" "$bag:0"
inv "$bag"
grant 45 5
grant 43 3
grant 38 2
call \$GameController CraftItemDesicion "Axe"
call \$GameController CraftingItems
seconds 1
weapon Axe
seconds 0.5
${hits}seconds 7
${hits}seconds 7
${hits}seconds 6
press @TaskDoneDlg/Continue
seconds 4
grant 36 3
call \$GameController GernericFun Pause
call \$SavedGame SaveSlotsData 2
seconds 1.5
call \$GameController GernericFun Resume
seconds 60
pref get Mission1
EOT
}
# Game seconds in one round, as the waits above add up.
round_seconds=91

mkfifo "$work/in"
"$castaway" console --data "$work/data" --fps "$fps" --strict <"$work/in" >"$work/out" 2>"$work/log" &
pid=$!
exec 7>"$work/in"
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
rss_start=0
for ((r = 1; r <= rounds; r++)); do
    round >&7
    # The round is over when its last line has answered.
    until [ "$(grep -c '^Mission1 ' "$work/out" || true)" -ge "$r" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "soak: the console stopped in round $r:" >&2; tail -n 5 "$work/out" "$work/log" >&2; exit 1; }
        sleep 0.2
    done
    [ "$r" -eq "$warmup" ] && rss_start=$(rss)
done
rss_end=$(rss)
exec 7>&-
wait "$pid" || { echo "soak: the console failed:" >&2; tail -n 5 "$work/out" "$work/log" >&2; exit 1; }

fail() { echo "soak: FAIL: $*" >&2; exit 1; }
completed=$(grep -c '^Mission1 int 6$' "$work/out" || true)
[ "$completed" -eq "$rounds" ] || fail "$completed of $rounds rounds completed their mission"
if grep -q '^error:' "$work/out"; then fail "$(grep -m1 '^error:' "$work/out")"; fi
store_kb=$(du -ck "$work/data"/prefs.db* | tail -1 | cut -f1)
[ "$store_kb" -le 4096 ] || fail "the store's files hold ${store_kb} KiB"
records=$(sqlite3 "$work/data/prefs.db" "SELECT count(*) FROM prefs WHERE key LIKE 'Data%'")
[ "$records" -gt 0 ] || fail "no inventory record was stored"
bad=$(sqlite3 "$work/data/prefs.db" "SELECT key FROM prefs WHERE key LIKE 'Data%' AND (json_valid(value) = 0 OR json_type(value, '\$.Items') IS NOT 'array')")
[ -z "$bad" ] || fail "records that do not parse: $bad"
# Flat after warm-up: at most an eighth more, and 4 MiB for the allocator's slack.
allowed=$((rss_start + rss_start / 8 + 4096))
frames=$((rounds * round_seconds * fps))
hours=$(awk -v s=$((rounds * round_seconds)) 'BEGIN { printf "%.2f", s / 3600 }')
echo "soak: $rounds rounds, $frames frames, $hours hours simulated; memory ${rss_start} KiB after warm-up, ${rss_end} KiB at the end; store ${store_kb} KiB, $records records parse"
[ "$rss_end" -le "$allowed" ] || fail "memory grew from ${rss_start} KiB to ${rss_end} KiB"
echo "soak: ok"
