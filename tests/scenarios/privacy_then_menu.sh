# First run: the privacy dialog waits for the player; accepting stores "Privcy" and the main menu
# follows about 2.25 s later. A second run skips the dialog and goes straight to loading.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"
out=$(printf 'frames 1\nget $PrivcyController.PrivcyDlg\nseconds 5\nscene\ncall $PrivcyController Privcy\npref get Privcy\nget $PrivcyController.PrivcyDlg\nseconds 2.2\nscene\nseconds 0.2\nscene\n' | console "$data")
expect_line "$out" '$PrivcyController.PrivcyDlg active=1 color=#1F1A14EB'
expect_line "$out" 'Privcy string "Yes"'
expect_line "$out" '$PrivcyController.PrivcyDlg active=0 color=#1F1A14EB'
[ "$(grep -c '^scene Privacy$' <<<"$out")" -eq 2 ] || fail "left the privacy scene too early: $out"
expect_line "$out" 'scene MainMenu'
out=$(printf 'frames 1\nget $PrivcyController.PrivcyDlg\nseconds 2.2\nscene\nseconds 0.2\nscene\n' | console "$data")
expect_line "$out" '$PrivcyController.PrivcyDlg active=0 color=#1F1A14EB'
expect_line "$out" 'scene Privacy'
expect_line "$out" 'scene MainMenu'
echo "privacy_then_menu: ok"
