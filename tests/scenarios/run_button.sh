# The HUD's run button through the console: a press keeps the player running (the button turns
# orange) and running costs stamina; a second press walks again, and stamina comes back; holding
# it runs only while held, so a hold that ends leaves the player walking.
source "$(dirname "$0")/lib.bash"
out=$(console "$WORK/d" --strict <<'EOF2'
slot 1
pref set Mission1 int 5
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
get *Button-Run
vitals
press *Button-Run
get *Button-Run
walk 78 40
vitals
press *Button-Run
get *Button-Run
walk 70 40
vitals
touch *Button-Run hold 2
get *Button-Run
EOF2
)
stamina() { sed -n "$1p" <<<"$(grep -o 'stamina=[0-9.]*' <<<"$out" | cut -d= -f2)"; }
[ "$(grep -c '^\*Button-Run active=1 color=#FFFFFF59$' <<<"$out")" -eq 3 ] || fail "the idle button is not shown idle before, after the second press and after a hold: $out"
expect_line "$out" '*Button-Run active=1 color=#F28C29D9'
full=$(stamina 1) ran=$(stamina 2) walked=$(stamina 3)
awk -v f="$full" -v r="$ran" -v w="$walked" 'BEGIN { exit !(r < f && w > r) }' ||
    fail "stamina $full before, $ran after running, $walked after walking: running should cost it and walking give it back"
echo "run_button: ok"
