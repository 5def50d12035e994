#!/usr/bin/env bash
# The class-state check on small source trees: it rejects a class-wide value that declares no reset
# (a plain static member or a namespace-level inline variable in a game header) and passes
# constants, ClassWide values, class events, second names, functions and the engine's own state.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-class-state.sh
source "$(dirname "$0")/checker_trees.sh"

# code NAME FILE:LINE...: a source root whose files each hold one line of code.
code() { tree '%s' "$@"; }

expect pass "what needs no reset of its own" "" "$(code kept \
  'gameplay/A.h:    static inline engine::ClassWide<int> applesPicked{0};' \
  'gameplay/B.h:    static constexpr int kLimit = 3;' \
  'gameplay/C.h:    static inline const std::string kName = "a";' \
  'items/D.h:    static inline ClassEvent<const ItemPtr&> ItemConsumed{"Inventory::ItemConsumed"};' \
  'items/E.h:    static inline engine::ClassWide<std::function<void(engine::GameObject& view)>> fire;' \
  'interaction/F.h:    static inline std::shared_ptr<Item>& temp = ItemOnObject::lastPressed;' \
  'world/G.h:    static bool canShoot(const std::function<bool(int)>& test);' \
  'world/H.h:    static void ChangeBloodAmount(float amount = 0);' \
  'persistence/I.h:inline constexpr IntKey mission{"Mission", 0};' \
  'platform/core/J.h:inline uint32_t g_handleSlotCount = 0;' \
  'world/K.cpp:    static int calls = 0;')"

expect fail "a plain static inline flag" "gameplay/A.h:2: a class-wide value without its reset" \
  "$(code flag 'gameplay/A.h:    static inline bool dailyrewardflg = true;')"
expect fail "a static defined in a source file" "world/B.h:2" "$(code defined 'world/B.h:    static bool canShoot;')"
expect fail "a handle held for the class" "ads/C.h:2" \
  "$(code handle 'ads/C.h:    static inline engine::Ref<AdsController> _instance;  // the live one')"
expect fail "a hook whose type holds parentheses" "items/D.h:2" \
  "$(code hook 'items/D.h:    static inline std::function<void(engine::GameObject& view)> fire;')"
expect fail "a namespace-level inline variable" "persistence/E.h:2" \
  "$(code global 'persistence/E.h:inline int savedGameSlot = 0;')"

finish
