# The pause dialog's main-menu button leads to the menu whether it is pressed before or after the
# dialog has stopped game time.
source "$(dirname "$0")/lib.bash"
for wait in 1 3; do
    out=$(console "$WORK/d$wait" <<EOS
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
