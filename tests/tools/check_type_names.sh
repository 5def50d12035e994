#!/usr/bin/env bash
# The type-name check on small source trees: it passes distinct names and rejects a name that two
# classes declare, in one file, in two files or in two roots.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-type-names.sh
source "$(dirname "$0")/checker_trees.sh"

# code NAME FILE:LINE...: a source root whose files each hold one line of code.
code() { tree '%s' "$@"; }

door() { echo "static constexpr engine::TypeName<$1> kTypeName{\"$2\"};"; }

expect pass "distinct names" "" "$(code distinct "world/A.h:$(door Door Door)" "world/B.h:$(door Hatch Hatch)")"
expect pass "a name that only starts like another" "" \
  "$(code prefix "world/A.h:$(door Door Door)" "world/B.h:$(door DoorBell DoorBell)")"
expect fail "two classes, one name" 'two/world/A.h:2: the type name "Door" is declared already at two/stations/B.cpp:2' \
  "$(code two "world/A.h:$(door Door Door)" "stations/B.cpp:$(door OldDoor Door)")"
expect fail "across the roots given" 'second/B.h:2: the type name "Gate"' \
  "$(code first "A.h:$(door Gate Gate)")" "$(code second "B.h:$(door OldGate Gate)")"

finish
