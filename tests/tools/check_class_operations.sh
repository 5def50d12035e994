#!/usr/bin/env bash
# The class-operation check on small source trees: it rejects an operation registered per object in
# game code, wherever it stands, and passes class tables, their binding and the engine's Component.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-class-operations.sh
source "$(dirname "$0")/checker_trees.sh"

# code NAME FILE:LINE...: a source root whose files each hold one line of code.
code() { tree '%s' "$@"; }

expect pass "a class table and its binding" "" "$(code table \
  'stations/A.cpp:static const Ops ops{Ops::op("Cook", &Fire::cook), Ops::bound("Open", &Fire::show, true)};' \
  'stations/B.cpp:Fire::Fire() { bindOperations(classOperations()); }')"
expect pass "the engine defines the per-object form" "" "$(code engine \
  'platform/core/Component.h:void registerOperation(const std::string& name, OperationTable::Fn fn);' \
  'platform/core/Component.cpp:void Component::registerOperation(const std::string& name, OperationTable::Fn fn) {')"

expect fail "a lambda per object in a constructor" "gameplay/A.cpp:2: an operation registered per object" \
  "$(code lambda 'gameplay/A.cpp:registerOperation("Save", [this](const engine::OpArg&) { save(); });')"
expect fail "in a header" "items/B.h:2" "$(code header 'items/B.h:B() { registerOperation ("x", fn); }')"
expect fail "in another engine folder" "platform/packages/C.cpp:2" \
  "$(code package 'platform/packages/C.cpp:registerOperation("Dismiss", [this](const OpArg&) { dismiss(); });')"
expect fail "every root given is checked" "b/F.cpp:2" "$(code first 'a/E.cpp:int n = 0;')" \
  "$(code second 'b/F.cpp:registerOperation("y", fn);')"

finish
