# Every screen and panel state of the game, drawn in the window at 800x600, 1280x720, 1600x900
# and 2560x1080, in Chinese and in English, and checked as a player sees it (console `uicheck`);
# fails on the first size with a fault and lists them all. At 1280x720 each Chinese state is also
# kept as a captioned picture, and all of them go onto one sheet, DIR/ui-sheet.png. UI_LANGS and
# UI_SIZES narrow the run to some languages or sizes while working on a panel.
#   bash tests/interface/ui_check.sh PATH/TO/castaway PATH/TO/picture_sheet DIR
set -euo pipefail
CASTAWAY=${1:?usage: $0 PATH/TO/castaway PATH/TO/picture_sheet DIR}
SHEET=${2:?usage: $0 PATH/TO/castaway PATH/TO/picture_sheet DIR}
DIR=${3:?usage: $0 PATH/TO/castaway PATH/TO/picture_sheet DIR}
source "$(dirname "$0")/tour.bash"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$DIR"
rm -f "$DIR"/state-*.png "$DIR/ui-sheet.png"

# script NAME SIZE LANG: the tour NAME as console lines, `check` turned into `uicheck` (with a
# picture file at the sheet's size, in Chinese).
script() {
    local n=0 line
    while IFS= read -r line; do
        if [[ $line == check\ * ]]; then
            n=$((n + 1))
            if [[ $2 == 1280x720 && $3 == zh ]]; then
                printf 'uicheck %s %s\n' "${line#check }" "$(printf '%s/state-%s-%02d.png' "$DIR" "$1" "$n")"
            else
                printf 'uicheck %s\n' "${line#check }"
            fi
        else
            printf '%s\n' "$line"
        fi
    done < <("tour_$1")
    echo quit
}

faults=0
for lang in ${UI_LANGS:-zh en}; do
for size in ${UI_SIZES:-1280x720 800x600 1600x900 2560x1080}; do
    for tour in online offline; do
        script "$tour" "$size" "$lang" >"$WORK/$tour.txt"
        rm -rf "$WORK/data"
        out=$(xvfb-run -a -s "-screen 0 ${size}x24" "$CASTAWAY" --window "$size" --data "$WORK/data" --seed 7 \
            --online "$([[ $tour == online ]] && echo yes || echo no)" --ads-ready no --clock "2026-12-24 13:20:00" \
            --lang "$lang" --script "$WORK/$tour.txt" 2>"$WORK/stderr") || true
        checks=$(grep -c '^uicheck ' <<<"$out" || true)
        want=$(grep -c '^check ' < <("tour_$tour"))
        if [[ $checks != "$want" ]]; then
            echo "FAIL: $lang $size $tour: $checks of $want states checked" >&2
            grep '^error' <<<"$out" >&2 || true
            tail -5 "$WORK/stderr" >&2
            exit 1
        fi
        grep '^error' <<<"$out" | sed "s/^/$lang $size $tour: /" >&2 || true
        errors=$(grep -c '^error' <<<"$out" || true)
        found=$(grep -c '^fault: ' <<<"$out" || true)
        if ((found + errors > 0)); then
            awk -v size="$lang $size" '/^uicheck /{state=$0} /^fault: /{print size ": " state ": " $0}' <<<"$out" >&2
            faults=$((faults + found + errors))
        fi
    done
done
done
"$SHEET" "$DIR/ui-sheet.png" "$DIR"/state-*.png
((faults == 0)) || { echo "FAIL: $faults faults" >&2; exit 1; }
echo "ui_check: every state passes at every size; $DIR/ui-sheet.png"
