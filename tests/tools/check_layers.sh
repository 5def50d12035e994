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

# The platform's own folders.
expect pass "downward includes in the platform" "" "$(includes engine platform/ui/A.cpp:platform/data/B.h \
  platform/render/C.cpp:platform/packages/device/D.h platform/input/sdl/E.cpp:platform/render/gl/F.h \
  platform/render/gl/G.cpp:platform/input/Input.h app/H.cpp:platform/render/gl/F.h items/I.cpp:platform/ui/J.h)"
expect fail "platform/core includes platform/ui" "platform/core/A.cpp:2: platform/core may not include platform/ui" \
  "$(includes engineUp platform/core/A.cpp:platform/ui/Canvas.h)"
expect fail "platform/physics includes platform/audio" "platform/physics may not include platform/audio" \
  "$(includes enginePeer platform/physics/A.cpp:platform/audio/Audio.h)"
expect fail "platform/render includes a desktop backend" "platform/render may not include platform/desktop" \
  "$(includes engineDesktop platform/render/A.cpp:platform/input/sdl/SdlInput.h)"
expect fail "a game folder includes a desktop backend" "content may not include the desktop backends" \
  "$(includes gameDesktop content/A.cpp:platform/render/gl/GlWindow.h)"
expect fail "the platform includes the game" "platform/ui may not include items" \
  "$(includes engineGame platform/ui/A.cpp:items/Item.h)"
expect fail "an unknown platform folder" "src/platform/net has no layer" \
  "$(includes engineUnknown platform/net/A.cpp:platform/core/Object.h)"

finish
