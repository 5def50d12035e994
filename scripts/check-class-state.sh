#!/usr/bin/env bash
# Fails when a game header declares a class-wide value that a fresh run would not put back: a
# static data member (or a namespace-level inline variable) that is neither constant, nor an
# engine::ClassWide (which registers its own reset where it is declared), nor a class event, nor a
# reference to one of those. The engine (platform/ at the top of a root) keeps its own state and is
# not checked; function-local statics in .cpp files are not class-wide and are not looked at.
# Usage: scripts/check-class-state.sh [ROOT...]   (default: the repository's src/)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then set -- "$repo/src"; fi

# True for a declaration that needs no reset of its own, given the line without its comment.
kept() {
  local text=$1
  [[ $text =~ ^[[:space:]]*(static[[:space:]]+)?(inline[[:space:]]+)?(const|constexpr)[[:space:]] ]] && return 0
  [[ $text == *ClassWide\<* || $text == *ClassEvent\<* ]] && return 0
  # Template arguments may hold parentheses (std::function<void(int)>); what is left with one is a
  # function, and "T& name = other" is a second name for a value declared elsewhere.
  local bare=$text previous=
  while [[ $bare != "$previous" ]]; do
    previous=$bare
    bare=$(sed -E 's/<[^<>]*>//g' <<<"$bare")
  done
  [[ $bare == *'('* || $bare =~ \&[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*= ]]
}

status=0
for root in "$@"; do
  while IFS= read -r line; do
    file=${line%%:*}
    relative=${file#"$root"/}
    [[ $relative == platform/* ]] && continue
    rest=${line#*:}
    number=${rest%%:*}
    text=${rest#*:}
    text=${text%%//*}
    [[ $text =~ \;[[:space:]]*$ ]] || continue
    kept "$text" && continue
    echo "$(basename "$root")/$relative:$number: a class-wide value without its reset; declare it an engine::ClassWide ($(sed -E 's/^[[:space:]]+//' <<<"$text"))" >&2
    status=1
  done < <(grep -rnE '^([[:space:]]+static|static|inline)[[:space:]]' "$root" --include='*.h' || true)
done
if ((status == 0)); then echo "check-class-state: every class-wide value is put back by a fresh run"; fi
exit $status
