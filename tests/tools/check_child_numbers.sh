#!/usr/bin/env bash
# The child-number check on small source trees: it rejects a fixed child found by its number in
# any of the call shapes game code uses, and passes named accessors, loops over every child, the
# layout headers that name the children and the engine's own folder.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-child-numbers.sh
source "$(dirname "$0")/checker_trees.sh"

# code NAME FILE:LINE...: a source root whose files each hold one line of code.
code() { tree '%s' "$@"; }

expect pass "named accessors and loops over every child" "" "$(code named \
  'gameplay/A.cpp:setShown(scene_layout::fireHint(control), true);' \
  'items/B.cpp:for (int i = 0; i < t.childCount(); ++i) t.getChild(i)->gameObject();' \
  'items/C.cpp:engine::GameObject* view = panel_layout::childAt(container, index);' \
  'stations/D.cpp:int children = 3; grid->childCount();')"
expect pass "a layout header names the children by number" "" "$(code layout \
  'gameplay/SceneLayout.h:inline engine::GameObject* startPoint(const engine::GameObject* s) { return childAt(s, 0); }')"
expect pass "the engine indexes children by number" "" "$(code engine 'platform/core/Transform.cpp:return getChild(0);')"

expect fail "getChild with a number" "stations/A.cpp:2: a child found by its number" \
  "$(code get 'stations/A.cpp:GameObject* b = buttons->transform().getChild(1)->gameObject();')"
expect fail "childAt with a number" "items/B.cpp:2" "$(code at 'items/B.cpp:auto* area = childAt(panel, 3);')"
expect fail "a number after a call among the arguments" "gameplay/C.cpp:2" \
  "$(code nested 'gameplay/C.cpp:showChild(gameObject(), 5, false);')"
expect fail "a helper of the test's own" "tests/D.cpp:2" "$(code helper 'tests/D.cpp:EXPECT_TRUE(childShown(fire, 0));')"
expect fail "a child accessor with only a number" "world/E.cpp:2" "$(code only 'world/E.cpp:setShown(child(0), true);')"
expect fail "a header that is no layout header" "items/Panel.h:2" \
  "$(code header 'items/Panel.h:inline GameObject* icon(GameObject* v) { return childAt(v, 0); }')"
expect fail "every root given is checked" "b/F.cpp:2" "$(code first 'a/E.cpp:int n = 0;')" \
  "$(code second 'b/F.cpp:getChild(2);')"

finish
