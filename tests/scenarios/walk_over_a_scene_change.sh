# A walk that is still on its way when the scene changes under it ends there and says so, and the
# console goes on with the new scene's player: a walk on past mission 4's end point (the mission
# ends and the scene reloads at mission 5), and a walk while a death's Retry reloads the mission.
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 2\npref set Mission2 int 4\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\npref set TutorialScene2 string No\nload GamePlay\nframes 1\ncall $GameController GernericFun Skip\nwalk 126 90 6\nscene\npref get Mission2\n' | console "$WORK/end")
expect_line "$out" 'walk ended: the scene changed'
expect_line "$out" 'scene GamePlay'
expect_line "$out" 'Mission2 int 5'
expect_no_line "$out" '^error:'

out=$(printf 'slot 2\npref set Mission2 int 7\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\nload GamePlay\nframes 1\npress @StoryPannel/Continue\nhurt 100\nseconds 2.5\npress /Canvas/FailedDialog/Retry\nwalk 300 300\nscene\nwhere\nwalk 74 45\n' | console "$WORK/death")
expect_line "$out" 'walk ended: the scene changed'
expect_line "$out" 'scene GamePlay'
[[ $(grep -c '^at ' <<<"$out") == 3 ]] || fail "each walk and the where print where the player is: $out"
expect_no_line "$out" '^error:'
echo "walk_over_a_scene_change: ok"
