#!/usr/bin/env bash
# The road twice with one seed: both runs must print the same lines, command by command.
#   bash tests/playthrough/same_seed.sh PATH/TO/castaway
set -euo pipefail
CASTAWAY=${1:?usage: $0 PATH/TO/castaway}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
TRANSCRIPT="$WORK/first" bash "$HERE/playthrough.sh" "$CASTAWAY"
TRANSCRIPT="$WORK/second" bash "$HERE/playthrough.sh" "$CASTAWAY" >/dev/null
if ! cmp -s "$WORK/first" "$WORK/second"; then
    echo "FAIL: two runs with one seed printed different lines:" >&2
    diff "$WORK/first" "$WORK/second" | head -n 40 >&2
    exit 1
fi
echo "playthrough: the same $(wc -l <"$WORK/first") lines in both runs"
