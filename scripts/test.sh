#!/usr/bin/env bash
# Installs what is missing, builds the given preset (default: release) and runs the whole test suite.
# JOBS=N limits the build and the test run to N parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
source scripts/jobs.sh
scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
