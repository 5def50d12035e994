# The console's finding and feedback: tree and *NAME find objects, grant and hit say what they
# did, help explains one command, odd input comes back escaped and cut, limits are stated, and the
# command line answers --help and refuses a script that is a directory.
source "$(dirname "$0")/lib.bash"

script='slot 1
pref set Mission1 int 8
pref set Tutorial11 string Yes
pref set Tutorial21 string Yes
pref set AxeHave1 string Yes
load GamePlay
seconds 1
tree *Canvas/TaskDone 1
tree *Canvas/TaskDone 0
tree *"Main Camera"
get *"Main Camera"
get *NoSuchThing
grant 45 5
grant 45 100000
hit *Tree
weapon Axe
seconds 0.5
hit *Tree
hit *Tree
hit *Wolf
help grant
help nosuch
pref set a int +-5
pref set a int +7
pref set pq int 1
pref get a
pref get p
frames 99999999999
tree -1'
out=$(console "$WORK/d" <<<"$script")
expect_line "$out" 'TaskDone inactive [RectTransform Image ModalShade]'
expect_line "$out" '  Continue [RectTransform Image Button]'
expect_line "$out" 'Main Camera tag=MainCamera [Camera CameraRig BloodScreenEffect]'
expect_line "$out" '*Main Camera active=1'
expect_line "$out" 'error: no object named "NoSuchThing"'
expect_line "$out" 'granted 45 x5'
grep -qE '^granted 45 x[0-9]+ lost [0-9]+$' <<<"$out" || fail "no lost count for a grant beyond the backpack: $out"
placed=$(sed -nE 's/^granted 45 x([0-9]+) lost ([0-9]+)$/\1 \2/p' <<<"$out")
read -r got lost <<<"$placed"
[ $((got + lost)) -eq 100000 ] || fail "placed $got and lost $lost do not add up to the grant"
expect_line "$out" 'hit ignored: TreeCut takes the Axe, not bare hands'
expect_line "$out" 'hit TreeCut hitcount=1'
expect_line "$out" 'hit TreeCut hitcount=2'
grep -qE '^hit Animal "Wolf" health=[0-9.]+$' <<<"$out" || fail "no health after a hit on the wolf: $out"
expect_line "$out" 'usage: grant ID N'
expect_line "$out" 'example: grant 45 5'
expect_line "$out" "error: no command 'nosuch' (help lists them)"
expect_line "$out" 'error: not an int: +-5'
expect_line "$out" 'a int 7'
expect_line "$out" 'p absent'
expect_no_line "$out" '^pq '
expect_line "$out" 'error: frames needs a count from 0 to 2147483647'
expect_line "$out" 'error: tree needs a depth from 0 to 2147483647'
# TaskDone's children are not printed at depth 0.
[ "$(grep -c '^  Continue ' <<<"$out")" -eq 1 ] || fail "depth 0 printed children: $out"

# A grant in the first frame of the game scene, before the backpack has restored its record, counts
# against the restored contents: eleven full stacks of stone and 48 wood leave no room for 5 wood.
stones=$(printf '{"itemID":43,"itemValue":50},%.0s' {1..11})
stored="{\"Items\":[${stones}{\"itemID\":45,\"itemValue\":48}]}"
out=$(printf 'slot 2\npref set Mission2 int 10\npref set Tutorial22 string Yes\npref set DataInventory2 string %s\nload GamePlay\nframes 1\ngrant 45 5\ngrant 45 2\nseconds 1\ninv\n' \
    "\"${stored//\"/\\\"}\"" | console "$WORK/g")
expect_line "$out" 'granted 45 x0 lost 5'
expect_line "$out" 'granted 45 x2'
expect_line "$out" '11 "Wood" x50'

# Odd bytes in an echoed word come back escaped, a long word is cut, and one line stays one line.
long=$(printf 'x%.0s' {1..300})
out=$(printf 'frob\001\377nicate\n%s\n' "$long" | console "$WORK/e")
expect_line "$out" "error: unknown command 'frob\\x01\\xFFnicate'"
grep -qE "^error: unknown command 'x{48}\.\.\.'$" <<<"$out" || fail "long input not cut: $out"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "expected two error lines: $out"

# The command line.
for args in "--help" "console --help"; do
    # shellcheck disable=SC2086
    help=$("$CASTAWAY" $args) || fail "castaway $args exited $?"
    grep -q '^usage: castaway console ' <<<"$help" || fail "castaway $args printed: $help"
done
set +e
"$CASTAWAY" console --data "$WORK/f" --script "$WORK" </dev/null 2>"$WORK/dir_err"
code=$?
set -e
[ $code -eq 66 ] || fail "--script on a directory exited $code"
grep -q 'is a directory' "$WORK/dir_err" || fail "no reason given: $(cat "$WORK/dir_err")"
echo "console_find_and_feedback: ok"
