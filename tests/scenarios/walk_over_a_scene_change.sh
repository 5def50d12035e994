# A walk that is still on its way when the scene changes under it (here the player dies and the
# game reloads) ends there and says so, and the console goes on with the new scene's player.
source "$(dirname "$0")/lib.bash"
out=$(printf 'slot 2\npref set Mission2 int 7\npref set Tutorial12 string Yes\npref set Tutorial22 string Yes\nload GamePlay\nframes 1\nhurt 100\nwalk 300 300\nscene\nwhere\nwalk 74 45\n' | console "$WORK/d")
expect_line "$out" 'walk ended: the scene changed'
expect_line "$out" 'scene GamePlay'
[[ $(grep -c '^at ' <<<"$out") == 3 ]] || fail "each walk and the where print where the player is: $out"
expect_no_line "$out" '^error:'
echo "walk_over_a_scene_change: ok"
