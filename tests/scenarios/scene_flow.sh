# Mission changes: a new slot's intro boat raises the mission to 1 and the reload shows mission 1;
# ending mission 4 with no "TutorialScene" key passes through "TutorialScene" once; after mission
# 25 the next scene change leads to "MainMenu".
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
out=$(printf 'slot 1\nload GamePlay\nframes 1\nget @PlayerObj\nget @Canvess\ninv\nseconds 1.3\nget @StoryPannel\nget @Canvess\nseconds 40\npref get Mission1\nscene\nget @PlayerObj\nget @StoryPannel\n' | console "$data")
expect_line "$out" '@PlayerObj active=0'
expect_line "$out" '@Canvess active=1'
expect_line "$out" '@Canvess active=0'
expect_line "$out" '@StoryPannel active=0 color=#1F1A14FF'
expect_line "$out" 'items=1 slots=12'
expect_line "$out" 'Mission1 int 1'
expect_line "$out" '@PlayerObj active=1'
expect_line "$out" '@StoryPannel active=1 color=#1F1A14FF'

data="$WORK/t"
out=$(printf 'slot 1\npref set Mission1 int 4\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\nload GamePlay\nframes 2\ntp $EndPointsController\nframes 2\npref get Mission1\nseconds 3.6\nscene\npref get TutorialScene1\nseconds 13.5\nscene\nseconds 1.5\nscene\ncall $GameController EndResultNextMission\nseconds 4\nscene\n' | console "$data")
expect_line "$out" 'Mission1 int 5'
expect_line "$out" 'TutorialScene1 string "No"'
[ "$(grep -c '^scene TutorialScene$' <<<"$out")" -eq 2 ] || fail "the interlude did not last: $out"
[ "$(grep -c '^scene GamePlay$' <<<"$out")" -eq 2 ] || fail "the interlude did not lead back to GamePlay once: $out"

data="$WORK/m"
out=$(printf 'slot 2\npref set Mission2 int 25\npref set LastMission2 int 25\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\nload GamePlay\nframes 2\ncall $GameController EndResultNextMission\nseconds 4\nscene\n' | console "$data")
expect_line "$out" 'scene MainMenu'
echo "scene_flow: ok"
