# The pause dialog's main-menu button leads to the menu once the dialog has stopped game time:
# online after its ad has run out, offline as soon as its loading picture has gone.
source "$(dirname "$0")/lib.bash"
for case in "yes 4" "no 2.5"; do
    read -r online wait <<<"$case"
    out=$(console "$WORK/d$online" --online "$online" <<EOS
slot 1
pref set Mission1 int 8
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
load GamePlay
seconds 1
call \$GameController GernericFun Skip
press *PauseButton
seconds $wait
press @PasueDlg/MainMenu
seconds 6
scene
EOS
)
    expect_line "$out" 'scene MainMenu'
done
echo "pause_to_menu: ok"
