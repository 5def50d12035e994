# The play and test scripts take JOBS=N and refuse anything but a whole number from 1 up before
# they install or build anything.
source "$(dirname "$0")/lib.bash"
root=$(cd "$(dirname "$0")/../.." && pwd)
for script in play.sh test.sh; do
    for bad in 0 -2 x 3x " " 10000; do
        set +e
        JOBS=$bad "$root/scripts/$script" >"$WORK/out" 2>"$WORK/err"
        code=$?
        set -e
        [ $code -eq 64 ] || fail "JOBS='$bad' $script exited $code: $(cat "$WORK/err")"
        grep -q 'JOBS must be a whole number' "$WORK/err" || fail "no reason for JOBS='$bad': $(cat "$WORK/err")"
    done
done
echo "scripts_jobs: ok"
