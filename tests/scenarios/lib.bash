# Shared helpers for the console scenario tests. Each test script is run as
#   bash tests/scenarios/NAME.sh PATH/TO/castaway
# and exits non-zero on the first failed check.
set -euo pipefail

CASTAWAY=${1:?usage: $0 PATH/TO/castaway}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# console DATA_DIR [options...] < script : runs the console, stdout to stdout, stderr to $WORK/stderr
console() {
    local data=$1
    shift
    "$CASTAWAY" console --data "$data" "$@" 2>>"$WORK/stderr"
}

# expect_line OUTPUT LINE : OUTPUT holds LINE as a whole line
expect_line() {
    grep -qxF -- "$2" <<<"$1" || fail "expected line '$2' in output:
$1"
}

# expect_no_line OUTPUT PATTERN : no line of OUTPUT matches the extended regex
expect_no_line() {
    if grep -qE -- "$2" <<<"$1"; then fail "unexpected line matching '$2' in output:
$1"; fi
}
