# The I key opens the backpack as its HUD button does: at the tutorial's backpack step the step
# moves on to crafting, with the arrow to the backpack and the panel tabs; I again closes it.
source "$(dirname "$0")/lib.bash"

out=$(console "$WORK/data" --online no <<'EOS'
slot 1
pref set Mission1 int 2
pref set Tutorial11 string Yes
load GamePlay
seconds 2
press @StoryPannel/Continue
seconds 1.5
touch /Canvas/Button-Jump down
frames 2
touch /Canvas/Button-Fire down
frames 2
get /Canvas/Button-InevDlg/Hint
key I
frames 3
get "/Canvas/Backpack Small"
get /Canvas/Button-InevDlg/Hint
get @InvArrowTutorial
get /Canvas/Button-CraftingDlg/Hint
get /Canvas/InventoryCraftTabs
key I
frames 3
get "/Canvas/Backpack Small"
EOS
)
[[ $(grep -c '^/Canvas/Button-InevDlg/Hint active=1' <<<"$out") == 1 ]] ||
    fail "the tutorial did not reach the backpack step, or the I key left it there: $out"
grep -q '^@InvArrowTutorial active=1' <<<"$out" || fail "no arrow to the backpack after the I key: $out"
grep -q '^/Canvas/Button-CraftingDlg/Hint active=1' <<<"$out" || fail "the crafting step did not follow: $out"
grep -q '^/Canvas/InventoryCraftTabs active=1' <<<"$out" || fail "the I key opened the backpack without its tabs: $out"
[[ $(grep '^/Canvas/Backpack Small active=' <<<"$out" | cut -d' ' -f3 | tr '\n' ' ') == "active=1 active=0 " ]] ||
    fail "the I key did not open and then close the backpack: $out"
echo "backpack_key_tutorial: ok"
