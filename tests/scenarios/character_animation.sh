# The character's animation states as the console sees them: standing, taking the axe out, a chop
# that ends back at rest, the tool bar sliding down, the camera behind the player and back at the
# eyes; and what the commands say to a bad line.
source "$(dirname "$0")/lib.bash"

out=$(console "$WORK/data" --seed 3 <<'SCRIPT'
slot 1
pref set Mission1 int 5
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set AxeHave1 string Yes
load GamePlay
seconds 1
pose
weapon Axe
frames 1
pose
seconds 1
fire
frames 1
pose
seconds 1
pose
press @StoryPannel/Continue
press *ToolBarToggle
pose *ToolBar
camera third 4 180
camera first
pose *Nowhere
pose /Missions
camera sideways
camera third far
SCRIPT
)

expect_line "$out" 'pose "Eric" state=Idle base=Idle'
grep -qE '^pose "Eric" state=TakeOut base=Idle progress=0(\.[0-9]+)?$' <<<"$out" || fail "no take-out: $out"
grep -qE '^pose "Eric" state=Chop base=Idle progress=0(\.[0-9]+)?$' <<<"$out" || fail "no chop: $out"
[ "$(grep -c '^pose "Eric" state=Idle base=Idle$' <<<"$out")" -eq 2 ] || fail "not back at rest after the chop: $out"
expect_line "$out" 'pose "ToolBar" state=ToolDown'
expect_line "$out" 'camera third 4 180'
expect_line "$out" 'camera first'
grep -q '^error: .*Nowhere' <<<"$out" || fail "an unknown target is not reported: $out"
expect_line "$out" 'error: the object has no animator'
grep -q '^error: usage: camera first' <<<"$out" || fail "a bad camera line shows no usage: $out"
expect_line "$out" 'error: camera third takes a distance in units'
echo "character_animation: ok"
