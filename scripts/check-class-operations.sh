#!/usr/bin/env bash
# Fails when game code registers a named operation object by object (registerOperation, a lambda
# per instance) instead of declaring it once for its class: a static classOperations() table of
# engine::ClassOperations that the constructor binds. The engine's Component, which defines the
# per-object form for one-off objects such as test probes, is not checked; tests are not given.
# Usage: scripts/check-class-operations.sh [ROOT...]   (default: the repository's src/)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then set -- "$repo/src"; fi

# The engine's Component, which defines the per-object form.
not_checked() { [[ $1 == platform/core/Component.h || $1 == platform/core/Component.cpp ]]; }

source "$repo/scripts/source-matches.sh"
status=0
report_source_matches '\bregisterOperation\s*\(' \
  "an operation registered per object; declare it in the class's operation table" not_checked "$@" || status=1
if ((status == 0)); then echo "check-class-operations: every operation is declared once for its class"; fi
exit $status
