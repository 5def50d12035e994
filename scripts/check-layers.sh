#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or of another folder of its own
# layer. The layers, lowest first (folders on one line share a layer and do not include each other):
#   platform
#   persistence services
#   items
#   ads
#   gameplay
#   interaction stations world
#   frontend
#   content
#   app
# Usage: scripts/check-layers.sh [SOURCE_ROOT]   (default: the repository's src/)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}

declare -A rank=(
  [platform]=0
  [persistence]=1 [services]=1
  [items]=2
  [ads]=3
  [gameplay]=4
  [interaction]=5 [stations]=5 [world]=5
  [frontend]=6
  [content]=7
  [app]=8
)

status=0
for dir in "$root"/*/; do
  own=$(basename "$dir")
  if [[ -z ${rank[$own]+set} ]]; then
    echo "check-layers: src/$own has no layer; add it to scripts/check-layers.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    lineno=${rest%%:*}
    [[ ${rest#*:} =~ \"([^/\"]+)/ ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == "$own" ]] && continue
    [[ -z ${rank[$target]+set} ]] && continue  # not one of ours (a system or a test header)
    if (( rank[$target] >= rank[$own] )); then
      echo "${file#"$root"/}:$lineno: $own may not include $target (${rest#*:})" >&2
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done
if (( status == 0 )); then echo "check-layers: every include goes to a lower layer"; fi
exit $status
