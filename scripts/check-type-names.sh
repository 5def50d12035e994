#!/usr/bin/env bash
# Fails when two component classes declare the same registered type name (the kTypeName that the
# console's $Type targets, its tree and the logs go by), so that one name could stand for either.
# Every name is compared with every other across all the roots given.
# Usage: scripts/check-type-names.sh [ROOT...]   (default: the repository's src/)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then set -- "$repo/src"; fi

declare -A first  # name -> "root/path:line" of its first declaration
status=0
for root in "$@"; do
  while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    number=${rest%%:*}
    [[ $rest =~ kTypeName\{\"([^\"]*)\"\} ]] || continue
    name=${BASH_REMATCH[1]}
    where="$(basename "$root")/${file#"$root"/}:$number"
    if [[ -n ${first[$name]:-} ]]; then
      echo "$where: the type name \"$name\" is declared already at ${first[$name]}" >&2
      status=1
    else
      first[$name]=$where
    fi
  done < <(grep -rnE 'kTypeName\{"' "$root" --include='*.h' --include='*.cpp' | sort || true)
done
if ((status == 0)); then echo "check-type-names: every component type name is declared once"; fi
exit $status
