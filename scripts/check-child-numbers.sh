#!/usr/bin/env bash
# Fails when game code or a test finds a fixed child of an object by its number: a call whose
# function name contains "child" (getChild, childAt, showChild, ...) with a number as an argument,
# such as `getChild(1)` or `childAt(panel, 3)`. The fixed children are named once, in the layout
# headers next to the templates that build them (files named *Layout.h), and found through those.
# Walking every child with a loop variable is fine. The engine (platform/ at the top of a root)
# and its own tests index children by number by design and are not checked.
# Usage: scripts/check-child-numbers.sh [ROOT...]   (default: the repository's src/ and tests/)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then set -- "$repo/src" "$repo/tests"; fi

# A call of a *child* function with an integer literal as its only, first or a later argument; the
# arguments before it may hold one level of parentheses.
call='\b[A-Za-z_]*[Cc]hild[A-Za-z_]*\((\s*-?[0-9]+\s*|([^()]|\([^()]*\))*,\s*-?[0-9]+\s*)[,)]'

# The engine's own folder, and the layout headers where the children are named.
not_checked() { [[ $1 == platform/* || $2 == *Layout.h ]]; }

source "$repo/scripts/source-matches.sh"
status=0
report_source_matches "$call" "a child found by its number; name it in a layout header" not_checked "$@" || status=1
if ((status == 0)); then echo "check-child-numbers: every fixed child is found by its name"; fi
exit $status
