# The tutorial of a new slot, the daily wheel and its return on the next day, the menu's music and
# quality settings, and the pause dialog's ad and rewarded video, played through the console.
source "$(dirname "$0")/lib.bash"

# A new slot: the intro brings it to mission 1, where only the full-map control and the minimap
# arrow show; holding the joystick (once the chain reaches it) stores Tutorial1 and hides skip.
data="$WORK/tutorial"
out=$(printf 'load MainMenu\nframes 1\ncall $MainMenuController LoadGame 1\nseconds 2.5\nscene\npref get Mission1\nseconds 20\npref get Mission1\nseconds 4.5\nget @SkipTutorialButton\nget @MiniMapArrowTutorial\nget /Canvas/Button-FullMap\nget /Canvas/Button-MapClose\nget /Canvas/Look-TrackPad\nget /Canvas/Joystick-Walk-Region\nget /Canvas/Button-Jump\nget /Canvas/AutoButton\npress @StoryPannel/Continue\npress /Canvas/Button-FullMap\nframes 1\nget /Canvas/Button-MapClose/Hint\npress /Canvas/Button-MapClose\nget /Canvas/Look-TrackPad/Hint\ntouch /Canvas/Look-TrackPad hold 0.2\nget /Canvas/Joystick-Walk-Region/Joystick\ntouch /Canvas/Joystick-Walk-Region hold 0.5\npref get Tutorial11\nget @SkipTutorialButton\n' | console "$data")
expect_line "$out" 'scene GamePlay'
expect_line "$out" 'Mission1 absent'
expect_line "$out" 'Mission1 int 1'
expect_line "$out" '@SkipTutorialButton active=1 interactable=1 color=#D9C799FF'
grep -q '^@MiniMapArrowTutorial active=1 ' <<<"$out" || fail "no minimap arrow: $out"
grep -q '^/Canvas/Button-FullMap active=1 ' <<<"$out" || fail "the full-map control is hidden: $out"
for hidden in Button-MapClose Look-TrackPad Joystick-Walk-Region Button-Jump AutoButton; do
    grep -q "^/Canvas/$hidden active=0 " <<<"$out" || fail "$hidden shows in mission 1: $out"
done
grep -q '^/Canvas/Button-MapClose/Hint active=1 ' <<<"$out" || fail "the map step did not fire: $out"
grep -q '^/Canvas/Look-TrackPad/Hint active=1 ' <<<"$out" || fail "the map-closing step did not fire: $out"
grep -q '^/Canvas/Joystick-Walk-Region/Joystick active=1 ' <<<"$out" || fail "the look step did not fire: $out"
expect_line "$out" 'Tutorial11 string "Yes"'
expect_line "$out" '@SkipTutorialButton active=0 interactable=1 color=#D9C799FF'

# Skip in mission 3 stores both tutorial keys, sets mission 4 and reloads.
out=$(printf 'slot 1\npref set Mission1 int 3\nload GamePlay\nseconds 1.2\npress @StoryPannel/Continue\npress @SkipTutorialButton\npref get Tutorial11\npref get Tutorial21\npref get Mission1\nget @Fadebackground\nseconds 4\nscene\npref get Mission1\n' | console "$data")
expect_line "$out" 'Tutorial11 string "Yes"'
expect_line "$out" 'Tutorial21 string "Yes"'
expect_line "$out" 'Mission1 int 4'
grep -q '^@Fadebackground active=1 ' <<<"$out" || fail "no reload under way: $out"
expect_line "$out" 'scene GamePlay'

# At 13:20 a spin stores a prize after 40 pictures of 0.05 s, disables the button and counts
# down from 11 h 40 min; the next game scene grants the prize once.
data="$WORK/spin"
out=$(printf 'load MainMenu\nframes 1\npress /Canvas/CloseThings/SpinButton\npress $MainMenuController.DailyRewardButton\nget $MainMenuController.DailyRewardButton\nseconds 1.02\nget $TimeCounter.TimerText\nseconds 0.9\npref get SpinValue\nseconds 0.1\npref get SpinValue\npref get DailyReward\npref get DailyRewardDate\n' | console "$data" --clock "2026-12-24 13:20:00")
grep -q "^\$MainMenuController.DailyRewardButton active=. interactable=0 " <<<"$out" || fail "the button still works: $out"
grep -q 'text="39:59"' <<<"$out" || fail "the countdown did not start at 11:40:00: $out"
expect_line "$out" 'SpinValue absent'
prize=$(grep -o '^SpinValue int [1-6]$' <<<"$out" | awk '{print $3}')
[[ -n "$prize" ]] || fail "no prize 1 to 6 after 2 s: $out"
expect_line "$out" 'DailyReward string "false"'
expect_line "$out" 'DailyRewardDate string "2026-12-24"'
items=(Apple Meat Coconut Wood Stone Metal)
out=$(printf 'slot 1\npref set Mission1 int 6\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\nload GamePlay\nseconds 1\ninv\npref get SpinValue\nload GamePlay\nseconds 1\ninv\n' | console "$data" --clock "2026-12-24 13:25:00")
[[ $(grep -c "\"${items[$((prize - 1))]}\" x1" <<<"$out") == 2 ]] || fail "prize ${items[$((prize - 1))]} not granted exactly once: $out"
expect_line "$out" 'SpinValue absent'
out=$(printf 'load MainMenu\nframes 1\nget $MainMenuController.DailyRewardButton\n' | console "$data" --clock "2026-12-24 23:00:00")
grep -q 'interactable=0' <<<"$out" || fail "the reward came back on the same day: $out"
out=$(printf 'load MainMenu\nframes 1\nget $MainMenuController.DailyRewardButton\npref get DailyReward\n' | console "$data" --clock "2026-12-25 09:00:00")
grep -q 'interactable=1' <<<"$out" || fail "the reward did not come back on the next day: $out"
expect_line "$out" 'DailyReward string "true"'

# The menu's settings: music off is stored and stops the music; "Item 3: Beautiful" stores
# Graphic 4 and a later menu start shows option 3.
data="$WORK/settings"
out=$(printf 'load MainMenu\nframes 1\nmusic\npress /Canvas/CloseThings/SettingsButton\nslide $MainMenuController.SoundHandler 1\npref get sound\nmusic\npress $MainMenuController.dropdwn\npress *"Item 3: Beautiful"\npref get Graphic\nquality\n' | console "$data")
expect_line "$out" 'music playing "Island Theme" volume=0.7'
expect_line "$out" 'sound int 1'
expect_line "$out" 'music stopped volume=0.7'
expect_line "$out" 'Graphic int 4'
expect_line "$out" 'quality 4 drawDistance=260 shadows=1 shadowMap=2048 renderScale=1 terrainDetail=1'
out=$(printf 'load MainMenu\nframes 1\nget $MainMenuController.dropdwn\nmusic\nquality\n' | console "$data")
grep -q '^$MainMenuController.dropdwn active=0 value=3 ' <<<"$out" || fail "option 3 not shown: $out"
expect_line "$out" 'music stopped volume=0.7'
grep -q '^quality 4 ' <<<"$out" || fail "quality not applied at start: $out"

# The pause dialog online: the loading picture at once, the ad routine at 0.6 s, the game paused
# at 2 s; a skipped video logs and grants nothing, a finished one grants its rawhide.
data="$WORK/pause"
: >"$WORK/stderr"
out=$(printf 'slot 1\npref set Mission1 int 6\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\nload GamePlay\nseconds 1.5\npress @StoryPannel/Continue\nads\npress /Canvas/PauseButton\nget /Canvas/PauseDialog/Loading\nseconds 0.55\nget $AdsController._LoadingScreen\nseconds 0.1\nget $AdsController._LoadingScreen\ntimescale\nseconds 1.4\nget /Canvas/PauseDialog/Loading\ntimescale\nads\nseconds 2\nvideo skipped\npress /Canvas/PauseDialog/WatchVideo\nseconds 3.5\ninv\nseconds 1\npress /Canvas/PauseDialog/WatchVideo\nseconds 3.5\ninv\npress /Canvas/PauseDialog/Resume\ntimescale\n' | console "$data")
grep -q '^/Canvas/PauseDialog/Loading active=1 ' <<<"$out" || fail "no loading picture at once: $out"
grep -q '^$AdsController._LoadingScreen active=0' <<<"$out" || fail "the ad routine started early: $out"
grep -q '^$AdsController._LoadingScreen active=1' <<<"$out" || fail "the ad routine did not start at 0.6 s: $out"
grep -q '^/Canvas/PauseDialog/Loading active=0 ' <<<"$out" || fail "the loading picture stayed: $out"
[[ $(grep -c '^timescale 1$' <<<"$out") == 2 ]] || fail "paused too early or not resumed: $out"
expect_line "$out" 'timescale 0'
expect_line "$out" 'ad interstitial'
grep -qF 'log: The ad was skipped before reaching the end.' "$WORK/stderr" || fail "no skip logged"
[[ $(grep -c '"Rawhide" x1' <<<"$out") == 1 ]] || fail "the skipped video granted, or the finished one did not: $out"
# Dates that do not exist are refused, at start and by the command.
status=0
printf 'quit\n' | console "$WORK/bad" --clock "2026-02-30 10:00:00" >/dev/null || status=$?
[[ $status == 64 ]] || fail "a bad --clock was taken (exit $status)"
out=$(printf 'clock 2026-12-24 25:00:00\nvideo maybe\ntouch /Canvas hold 1\n' | console "$WORK/bad")
expect_line "$out" 'error: clock needs a date and time as YYYY-MM-DD HH:MM:SS'
expect_line "$out" 'error: video takes finished, skipped or failed'
echo "front_end_extras: ok"
