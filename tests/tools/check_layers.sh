#!/usr/bin/env bash
# The layer check on small source trees: it passes downward includes and rejects upward ones,
# includes between folders of one layer and folders it does not know.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
source "$(dirname "$0")/checker_trees.sh"

# includes NAME FILE:HEADER...: a source root whose files each include one header.
includes() { tree '#include "%s"' "$@"; }

expect pass "downward includes" "" "$(includes down gameplay/A.cpp:items/Item.h items/B.h:platform/core/Object.h \
  app/C.cpp:content/D.h frontend/E.cpp:gameplay/F.h items/G.cpp:items/H.h)"
expect fail "items includes gameplay" "items/Inventory.cpp:2: items may not include gameplay" \
  "$(includes up items/Inventory.cpp:gameplay/GameController.h)"
expect fail "persistence includes frontend" "persistence may not include frontend" \
  "$(includes up2 persistence/SlotKeys.cpp:frontend/Menu.h)"
expect fail "stations includes world" "stations may not include world" "$(includes peer stations/A.cpp:world/B.h)"
expect fail "an unknown folder" "src/tools has no layer" "$(includes unknown tools/A.cpp:platform/core/Object.h)"

finish
