#!/usr/bin/env bash
# The layer check on small source trees: it passes downward includes and rejects upward ones,
# includes between folders of one layer and folders it does not know.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE:INCLUDE...: a source root with one file per argument, each including one header.
tree() {
  local root=$work/$1
  shift
  mkdir -p "$root"
  for entry in "$@"; do
    local file=${entry%%:*}
    mkdir -p "$root/$(dirname "$file")"
    printf '#include <vector>\n#include "%s"\n' "${entry#*:}" >"$root/$file"
  done
  echo "$root"
}

# expect WANT(pass|fail) NAME ROOT [TEXT]: runs the check and compares; TEXT must appear on failure.
expect() {
  local want=$1 name=$2 root=$3 text=${4:-}
  local out rc
  out=$("$check" "$root" 2>&1)
  rc=$?
  if [[ $want == pass && $rc -ne 0 ]] || [[ $want == fail && $rc -eq 0 ]]; then
    echo "FAIL $name: wanted $want, got exit $rc: $out"
    failures=$((failures + 1))
  elif [[ -n $text && $out != *"$text"* ]]; then
    echo "FAIL $name: the output lacks \"$text\": $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect pass "downward includes" "$(tree down gameplay/A.cpp:items/Item.h items/B.h:platform/core/Object.h \
  app/C.cpp:content/D.h frontend/E.cpp:gameplay/F.h items/G.cpp:items/H.h)"
expect fail "items includes gameplay" "$(tree up items/Inventory.cpp:gameplay/GameController.h)" \
  "items/Inventory.cpp:2: items may not include gameplay"
expect fail "persistence includes frontend" "$(tree up2 persistence/SlotKeys.cpp:frontend/Menu.h)" \
  "persistence may not include frontend"
expect fail "stations includes world" "$(tree peer stations/A.cpp:world/B.h)" "stations may not include world"
expect fail "an unknown folder" "$(tree unknown tools/A.cpp:platform/core/Object.h)" "src/tools has no layer"

exit $((failures > 0))
