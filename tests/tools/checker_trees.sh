# Sourced by the tests of the source checks: small source trees and a comparison of the check's
# outcome. Set `check` to the script under test before sourcing; end with `finish`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree FORMAT NAME FILE:TEXT...: a source root with one file per entry, each holding
# `#include <vector>` and then TEXT put into the printf FORMAT; prints the root.
tree() {
  local format=$1 root=$work/$2
  shift 2
  mkdir -p "$root"
  for entry in "$@"; do
    local file=${entry%%:*}
    mkdir -p "$root/$(dirname "$file")"
    printf "#include <vector>\n$format\n" "${entry#*:}" >"$root/$file"
  done
  echo "$root"
}

# expect WANT(pass|fail) NAME TEXT ROOT...: runs the check on the roots and compares; a non-empty
# TEXT must appear in its output on failure.
expect() {
  local want=$1 name=$2 text=$3
  shift 3
  local out rc
  out=$("$check" "$@" 2>&1)
  rc=$?
  if [[ $want == pass && $rc -ne 0 ]] || [[ $want == fail && $rc -eq 0 ]]; then
    echo "FAIL $name: wanted $want, got exit $rc: $out"
    failures=$((failures + 1))
  elif [[ -n $text && $out != *"$text"* ]]; then
    echo "FAIL $name: the output lacks \"$text\": $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

finish() { exit $((failures > 0)); }
