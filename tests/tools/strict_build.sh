#!/usr/bin/env bash
# The build's library rule on a small project: a library over an existing folder with known
# dependencies configures; a missing folder or an unknown dependency stops the configure step.
set -uo pipefail
rules=$(cd "$(dirname "$0")/../.." && pwd)/cmake/Castaway.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect WANT(pass|fail) NAME TEXT BODY: configures a project whose libraries BODY defines.
expect() {
  local want=$1 name=$2 text=$3 body=$4
  local root=$work/$name
  mkdir -p "$root/src/low" "$root/src/high"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(Strict LANGUAGES NONE)\nadd_library(castaway_options INTERFACE)\ninclude(%s)\n%s\n' \
    "$rules" "$body" >"$root/CMakeLists.txt"
  local out rc
  out=$(cmake -G Ninja -S "$root" -B "$root/build" 2>&1)
  rc=$?
  if [[ $want == pass && $rc -ne 0 ]] || [[ $want == fail && $rc -eq 0 ]]; then
    echo "FAIL $name: wanted $want, got exit $rc: $out"
    failures=$((failures + 1))
  elif [[ $out != *"$text"* ]]; then
    echo "FAIL $name: the output lacks \"$text\": $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect pass known "Configuring done" $'castaway_library(low src/low)\ncastaway_library(high src/high DEPS low)'
expect fail unknown-dependency "unknown dependency lowe" $'castaway_library(low src/low)\ncastaway_library(high src/high DEPS lowe)'
expect fail later-dependency "unknown dependency high" $'castaway_library(low src/low DEPS high)\ncastaway_library(high src/high)'
expect fail missing-folder "the folder src/render does not exist" $'castaway_library(render src/render)'

exit $((failures > 0))
