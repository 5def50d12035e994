# The client with no display it can reach (none named, a stale DISPLAY, a WAYLAND_DISPLAY that is no
# socket) says so and runs its script in the console instead of an invisible window.
source "$(dirname "$0")/lib.bash"
printf 'scene\npref set Reached int 1\n' >"$WORK/script"
display=:$((9000 + RANDOM % 900))
[ ! -e "/tmp/.X11-unix/X${display#:}" ] || fail "display $display is in use here"
for how in "none" "DISPLAY=$display" "WAYLAND_DISPLAY=castaway-no-such-socket"; do
    data="$WORK/data-${how%%=*}"
    case $how in
        none) run=(env -u DISPLAY -u WAYLAND_DISPLAY) ;;
        *) run=(env -u DISPLAY -u WAYLAND_DISPLAY "$how") ;;
    esac
    out=$("${run[@]}" "$CASTAWAY" --data "$data" --script "$WORK/script" 2>"$WORK/stderr-$how")
    grep -q '^castaway: no .*display.*; starting the console$' "$WORK/stderr-$how" ||
        fail "$how: the client did not say that it has no display: $(cat "$WORK/stderr-$how")"
    expect_line "$out" 'scene Privacy'
    out=$(printf 'pref get Reached\n' | console "$data")
    expect_line "$out" 'Reached int 1'
done
echo "client_without_display: ok"
