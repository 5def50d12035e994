# Console line handling: comments, unknown commands, bad values, --strict, quit codes, scenes.
source "$(dirname "$0")/lib.bash"
out=$(printf '# a comment\n\n   \nfrobnicate\npref set A int notanumber\npref get A\nframes -1\nscene\nload Nowhere\nload MainMenu\nscene\nslot 3\nslot 2\n' | console "$WORK/d")
expect_line "$out" "error: unknown command 'frobnicate'"
expect_line "$out" 'error: not an int: notanumber'
expect_line "$out" 'A absent'
expect_line "$out" 'scene Privacy'
expect_line "$out" 'error: no scene named "Nowhere"'
expect_line "$out" 'scene MainMenu'
expect_line "$out" 'error: slot must be 1 or 2'
[ "$(grep -c '^error:' <<<"$out")" -eq 5 ] || fail "expected 5 error lines, got: $out"
set +e
printf 'pref set B int 1\nbogus\npref set C int 1\n' | console "$WORK/s" --strict >/dev/null
code=$?
printf 'quit 7\npref set D int 1\n' | console "$WORK/q" >/dev/null
qcode=$?
set -e
[ $code -eq 2 ] || fail "--strict exit status $code"
[ $qcode -eq 7 ] || fail "quit 7 exit status $qcode"
out=$(printf 'pref get B\npref get C\n' | console "$WORK/s")
expect_line "$out" 'B int 1'
expect_line "$out" 'C absent'
out=$(printf 'pref get D\n' | console "$WORK/q")
expect_line "$out" 'D absent'
# A line longer than the console reads is an error line, and the lines after it are read.
out=$({
    head -c 100000 /dev/zero | tr '\0' a
    printf '\npref set Long int 1\npref get Long\n'
} | console "$WORK/l")
expect_line "$out" 'error: a line longer than 65536 bytes; skipped it'
expect_line "$out" 'Long int 1'
echo "console_lines: ok"
