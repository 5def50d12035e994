#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or of another folder of its own
# layer. The layers, lowest first (folders on one line share a layer and do not include each other):
#   platform, itself in layers:
#     platform/core
#     platform/data platform/audio platform/physics platform/input
#     platform/ui
#     platform/packages
#     platform/render
#     the desktop backends (the gl/ and sdl/ folders of the platform), which only app may include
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
  [platform/core]=0
  [platform/data]=1 [platform/audio]=1 [platform/physics]=1 [platform/input]=1
  [platform/ui]=2
  [platform/packages]=3
  [platform/render]=4
  [platform/desktop]=5
  [persistence]=10 [services]=10
  [items]=11
  [ads]=12
  [gameplay]=13
  [interaction]=14 [stations]=14 [world]=14
  [frontend]=15
  [content]=16
  [app]=17
)

# Sets `unit` to the layer folder of PATH (relative to the source root, a file's or an included
# header's): its top folder, and in the platform its sub-folder, the desktop backends being one.
unit_of() {
  local path=$1
  unit=${path%%/*}
  [[ $unit == platform && $path == platform/*/* ]] || return 0
  local rest=${path#platform/}
  unit=platform/${rest%%/*}
  rest=${rest#*/}
  if [[ $rest == */* && ( ${rest%%/*} == gl || ${rest%%/*} == sdl ) ]]; then unit=platform/desktop; fi
}

status=0
for dir in "$root"/*/ "$root"/platform/*/; do
  [[ -d $dir ]] || continue
  folder=${dir#"$root"/}
  folder=${folder%/}
  [[ $folder == platform ]] && continue
  if [[ -z ${rank[$folder]+set} ]]; then
    echo "check-layers: src/$folder has no layer; add it to scripts/check-layers.sh" >&2
    status=1
  fi
done

while IFS= read -r line; do
  file=${line%%:*}
  file=${file#"$root"/}
  rest=${line#*:}
  lineno=${rest%%:*}
  [[ ${rest#*:} =~ \"([^\"]+)\" ]] || continue
  header=${BASH_REMATCH[1]}
  [[ $header == */* ]] || continue
  unit_of "$file"
  own=$unit
  unit_of "$header"
  target=$unit
  [[ $target == "$own" ]] && continue
  [[ -z ${rank[$own]+set} ]] && continue       # reported above
  [[ -z ${rank[$target]+set} ]] && continue    # not one of ours (a system or a test header)
  if (( rank[$target] >= rank[$own] )); then
    echo "$file:$lineno: $own may not include $target (${rest#*:})" >&2
    status=1
  elif [[ $target == platform/desktop && $own != app ]]; then
    echo "$file:$lineno: $own may not include the desktop backends, which only app uses (${rest#*:})" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root" --include='*.h' --include='*.cpp' || true)
if (( status == 0 )); then echo "check-layers: every include goes to a lower layer"; fi
exit $status
