# The pause dialog online never locks the game: its ad cover lifts on real time while the dialog
# has stopped game time, the rating dialog closes after a star and "Saving..." goes away; Resume,
# by a press or by Esc, always gives the game its time back.
source "$(dirname "$0")/lib.bash"

out=$(console "$WORK/data" --online yes <<'EOS'
slot 1
pref set Mission1 int 8
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
load GamePlay
seconds 1
press @StoryPannel/Continue
press /Canvas/PauseButton
seconds 1
press /Canvas/PauseDialog/Resume
seconds 3
timescale
get $AdsController._LoadingScreen
press /Canvas/PauseDialog/RateButton
get /Canvas/RateUs
press /Canvas/RateUs/Star3
seconds 0.5
get /Canvas/RateUs
press /Canvas/PauseDialog/SaveSlots/Save1
get /Canvas/PauseDialog/SaveSlots/Saving
seconds 1.5
get /Canvas/PauseDialog/SaveSlots/Saving
press /Canvas/PauseDialog/Resume
timescale
press /Canvas/PauseButton
seconds 1
key escape
frames 1
timescale
get /Canvas/PauseDialog
seconds 3.5
press /Canvas/PauseButton
seconds 4
key escape
frames 1
timescale
get /Canvas/PauseDialog
EOS
)
# While the dialog opens, its loading picture lies over it: a press on Resume is refused, as a
# finger there would touch the picture.
[[ $(grep -c '^error' <<<"$out") == 1 ]] || fail "not exactly one refused press: $out"
grep -qE '^error: /Canvas/PauseDialog/Resume is covered by "(Loading|Cover|Panel)"' <<<"$out" ||
    fail "the covered press was not refused: $out"
expect_line "$out" '$AdsController._LoadingScreen active=0'
grep -q '^/Canvas/RateUs active=1' <<<"$out" || fail "the rating dialog did not open: $out"
grep -q '^/Canvas/RateUs active=0' <<<"$out" || fail "the rating dialog stayed after a star: $out"
grep -q '^/Canvas/PauseDialog/SaveSlots/Saving active=1' <<<"$out" || fail "no saving indicator: $out"
grep -q '^/Canvas/PauseDialog/SaveSlots/Saving active=0' <<<"$out" || fail "\"Saving...\" stayed up: $out"
[[ $(grep -c '^timescale 0$' <<<"$out") == 1 ]] || fail "the dialog did not stop game time: $out"
[[ $(grep -c '^timescale 1$' <<<"$out") == 3 ]] || fail "Resume or Esc did not resume: $out"
[[ $(grep -c '^/Canvas/PauseDialog active=0' <<<"$out") == 2 ]] || fail "Esc left the dialog open: $out"
echo "pause_dialog_lifts: ok"
