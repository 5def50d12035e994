#!/usr/bin/env bash
# Installs what is missing, builds the game (release preset, no tests or benchmarks) and starts it.
# JOBS=N limits the build to N parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target castaway -j "$jobs"
exec build/release/src/app/castaway "$@"
