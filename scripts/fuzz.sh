#!/usr/bin/env bash
# Builds the libFuzzer harnesses (in the asan preset's tree, clang-14: the sanitizer suite and the
# harnesses share one build) and runs each over its seed corpus in tests/fuzz/corpus/NAME:
#   scripts/fuzz.sh            CI's short run: a fixed number of runs per harness, seeded, so it
#                              takes the same work every time
#   scripts/fuzz.sh long [S]   S seconds per harness (default 1800), for a run by hand
# New inputs go to build/fuzz/corpus/NAME (the seeds in the repository stay as they are); a finding
# stops its harness, is written as build/fuzz/findings/NAME/crash-..., and fails the script.
# JOBS=N limits the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-ci}
seconds=${2:-1800}
source scripts/jobs.sh
scripts/install-deps.sh
cmake --preset asan
cmake --build --preset fuzz -j "$jobs"

# name and the number of runs in CI (each of the first four takes about the same time; a run of the
# last two starts a whole game, and theirs take about a minute each).
harnesses=(prefs_store:3000 json_records:200000 console_line:200000 inventory_record:60000
    console_session:1200 pref_keys:200)
passed=0
failed=0
for entry in "${harnesses[@]}"; do
    name=${entry%%:*}
    runs=${entry#*:}
    program=build/asan/tests/fuzz/fuzz_$name
    work=build/fuzz/corpus/$name
    findings=build/fuzz/findings/$name
    mkdir -p "$work" "$findings"
    if [ "$mode" = long ]; then
        limit=(-max_total_time="$seconds")
    else
        limit=(-runs="$runs" -seed=1)
    fi
    echo "fuzz_$name: ${limit[*]}"
    start=$SECONDS
    if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$program" "${limit[@]}" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$name" >"$findings/log" 2>&1; then
        execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz_$name: $execs executions in $((SECONDS - start)) s, no finding"
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "fuzz_$name: FINDING (see $findings/log):"
        grep -E 'ERROR|SUMMARY|Test unit written' "$findings/log" | head -5
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
